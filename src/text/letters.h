// The letters the puzzles work with: a word's plain letters, the letters a
// word search hides, the scripts of a list, and the alphabets the word search
// fills its empty cells from and the crypto list codes within. Text is UTF-8
// in normal form C; a letter is one user-perceived character.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lexi {

// The word without the notation tags "<sub>", "</sub>", "<sup>" and
// "</sup>", wherever they stand: H<sub>2</sub>O gives H2O.
std::string PlainLetters(std::string_view word);

// The plain letters that go into a word search: blanks, punctuation (hyphens,
// apostrophes, dots, ...) and invisible format characters are dropped;
// letters, digits and symbols stay (LIGHT-YEAR gives LIGHTYEAR, CO<sub>2</sub>
// gives CO2, C++ stays C++).
std::string WordSearchLetters(std::string_view word);

// ---- scripts ----

struct ScriptShare {
  std::string script;  // ISO 15924 code: "Latn", "Grek", "Cyrl", "Hebr", "Hani", ...
  int letters = 0;     // letters of the words in that script
};

// The scripts the words' letters are written in, most letters first (ties in
// order of the code). Digits, punctuation and signs shared by all scripts do
// not count.
std::vector<ScriptShare> ScriptsOf(std::span<const std::string> words);

// The script with the most letters in the text, or "" when it has none.
std::string DominantScript(std::string_view text);

// ---- alphabets for puzzles ----

struct Alphabet {
  // Distinct letters in a fixed order (code point order), so that the same
  // random draws give the same puzzle.
  std::vector<std::string> letters;
  // Every word fits Windows-1252: the puzzle works exactly as it always has.
  bool latinAsToday = false;
};

// What a word search fills its empty cells from, given its (upper-cased)
// words:
// - words that all fit Windows-1252: the 21 consonants BCDFGHJKLMNPQRSTVWXYZ,
//   in that order;
// - Latin letters beyond: those consonants and the letters other than A-Z the
//   words use, so Ł or Ư in the grid does not betray a word;
// - one other script with an alphabet (Greek, Cyrillic, Hebrew, Arabic,
//   Armenian, Georgian, Thai, Devanagari, ...): the capital letters (or, for
//   scripts without case, the letters) of the alphabet of its main language,
//   vowels included, and the letters of that script the words use;
// - Chinese, Japanese and Korean writing, and lists mixing scripts: the
//   letters the words use.
// A list without any letter falls back to the other characters its words use.
Alphabet FillAlphabet(std::span<const std::string> words);

// The letters a crypto list codes, given its (upper-cased) words: the letters
// present in the words, each once. Words that all fit Windows-1252 code A-Z
// and the characters U+00C0-U+00DF, as always; other lists code every letter.
Alphabet CryptoAlphabet(std::span<const std::string> words);

}  // namespace lexi
