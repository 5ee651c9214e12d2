// Unicode text over UTF-8 std::string: validity and normal form C, user-
// perceived characters (grapheme clusters), case mapping, and the
// Windows-1252 codec for the file formats that need it. ICU does the work;
// no ICU type shows in this header.
//
// Text here is UTF-8 in normal form C. Functions that take text accept any
// bytes: an invalid UTF-8 sequence is never dropped silently. The grapheme
// and case functions carry it through unchanged, ToNfc replaces it by U+FFFD
// and counts it, EncodeCp1252 counts it as a misfit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexi {

// ---- validity and normal form C ----

struct NfcText {
  std::string text;  // well-formed UTF-8 in normal form C
  int replaced = 0;  // invalid UTF-8 sequences, each now one U+FFFD
};

// Text as it must be held: each invalid UTF-8 sequence (a maximal ill-formed
// run, as Unicode recommends) becomes U+FFFD and is counted, then the text
// is brought to normal form C.
NfcText ToNfc(std::string_view text);

// True when the text is well-formed UTF-8 already in normal form C.
bool IsNfc(std::string_view text);

// True when the bytes are well-formed UTF-8.
bool IsValidUtf8(std::string_view bytes);

// True when the bytes are well-formed UTF-8 holding at least one multi-byte
// sequence: almost certainly written as UTF-8 rather than in an 8-bit code
// page. Plain ASCII gives false.
bool LooksLikeUtf8(std::string_view bytes);

// True when every byte is below 0x80.
bool IsAscii(std::string_view text);

// ---- user-perceived characters ----
// A "character" or "letter" of the program is one extended grapheme cluster:
// e + combining acute, a Hangul syllable written as jamo, an Indic consonant
// with its vowel sign, a flag, an emoji with skin tone or joiners. Indexes
// count clusters from 0. Views point into the text passed in, so passing a
// temporary string (ToUpper(word)) is refused at compile time.

std::vector<std::string_view> Graphemes(std::string_view text);
int GraphemeCount(std::string_view text);

// The first n clusters of the text (all of it when it has fewer).
std::string_view FirstGraphemes(std::string_view text, int n);

// The cluster at index (from 0), or an empty view when there is none.
std::string_view GraphemeAt(std::string_view text, int index);

inline std::vector<std::string_view> Graphemes(const char* text) {
  return Graphemes(std::string_view(text));
}
inline std::string_view FirstGraphemes(const char* text, int n) {
  return FirstGraphemes(std::string_view(text), n);
}
inline std::string_view GraphemeAt(const char* text, int index) {
  return GraphemeAt(std::string_view(text), index);
}
std::vector<std::string_view> Graphemes(std::string&&) = delete;
std::string_view FirstGraphemes(std::string&&, int) = delete;
std::string_view GraphemeAt(std::string&&, int) = delete;

// ---- case mapping ----
// Simple (one code point to one code point) and independent of the locale,
// so a text keeps its number of characters. A character Windows-1252 can
// hold is never mapped to one it cannot hold (µ and ƒ stay as they are, ß
// has no simple upper case), which makes the result for Windows-1252 text
// exactly that of the program's single-byte case tables.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// The capitals of a letter puzzle (crypto list, juggle letters, word
// search): ToUpper, except that Greek is upper-cased as Greek print does,
// without its accents (ICU's Greek upper-casing: ά and Ά give Α, ΐ gives Ϊ),
// so an accented and a plain capital are one letter. Text without a Greek
// letter gives exactly ToUpper's result.
std::string ToPuzzleUpper(std::string_view text);
// Full lower case in the rules of a language, for text set in lower case for
// reading (not for comparing): Turkish and Azeri I becomes dotless ı and İ
// becomes i, a Greek Σ at the end of a word becomes ς. The language is an
// ICU locale name ("tr", "tr_TR", "el_GR"); an empty one uses the root rules.
std::string ToLowerIn(std::string_view text, const std::string& language);

// ---- Windows-1252 ----
// ICU's windows-1252 table, which gives the five bytes the code page leaves
// unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) the C1 controls of the same
// value, so every byte survives a round trip.

// Every byte has a character: decoding cannot fail.
std::string DecodeCp1252(std::string_view bytes);

struct Cp1252Encoding {
  std::string bytes;        // '?' stands for each character that did not fit
  int misfits = 0;          // code points without a byte, invalid UTF-8 included
  std::string firstMisfit;  // the user-perceived character holding the first
                            // one (U+FFFD for invalid UTF-8); empty when all fit
  char32_t firstMisfitCodePoint = 0;
  bool fits() const { return misfits == 0; }
};

Cp1252Encoding EncodeCp1252(std::string_view utf8);

// True when every character of the UTF-8 text has a Windows-1252 byte.
bool FitsCp1252(std::string_view utf8);

// ---- order ----

// The program's order of texts: character by character, a character
// Windows-1252 holds by its byte there, every other character after all of
// those by its code point; a text that is the start of another comes first.
// For Windows-1252 text this is the byte-by-byte order of its codes, so
// capitals sort before small letters and accented letters after both.
bool CodeOrderLess(std::string_view a, std::string_view b);

// ---- kinds of characters ----

enum class CharKind { Letter, Digit, Other };

// The kind of the character at text[pos] and its length in bytes (at least
// one; an ill-formed sequence is Other). Letters are the letters and marks of
// every script (a combining accent belongs to its word); digits are decimal
// digits. The circumflex accent U+02C6 stays a sign, as in Windows-1252.
CharKind CharKindAt(std::string_view text, size_t pos, size_t& length);

// The text starts with a combining mark (general category M): a mark that
// has no letter of its own before it.
bool StartsWithMark(std::string_view text);

// ---- other character sets ----
// For libraries that take text in a character set of their own (a Hunspell
// dictionary's SET). Both fail when ICU does not know the set; encoding
// also fails when a character has no place in it.
bool EncodeInCharset(std::string_view charset, std::string_view utf8, std::string& bytes);
bool DecodeFromCharset(std::string_view charset, std::string_view bytes, std::string& utf8);

}  // namespace lexi
