// The single-byte tables the program used while its text was Windows-1252
// bytes, kept as the reference the Unicode functions must agree with.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace lexi::single_byte {

// text holds Windows-1252 bytes; unmappable counts each '?' written, whether for an ill-formed
// UTF-8 byte or for a code point with no byte.
struct Cp1252Result {
  std::string text;
  int unmappable = 0;
};

// Code points of the bytes 0x80 to 0x9F; the unassigned ones keep their
// C1 control value.
constexpr std::array<char32_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Picks the length by range. For example, 0xE9 is below 0x800, so it becomes 0xC0|(0xE9>>6)=0xC3
// and then 0x80|(0xE9&0x3F)=0xA9.
inline void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at text[i]; returns its length, or 0 when the
// bytes there are not a well-formed sequence.
inline size_t DecodeOne(std::string_view text, size_t i, char32_t& cp) {
  const auto b0 = static_cast<unsigned char>(text[i]);
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  }
  size_t len;
  char32_t min;
  // The lead byte's top bits give the sequence length, its payload bits, and the smallest code
  // point that length may carry.
  if ((b0 & 0xE0) == 0xC0) {
    len = 2, cp = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, cp = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, cp = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the text is ill-formed.
  if (i + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(text[i + k]);
    // Every following byte must have the form 10xxxxxx; its six low bits are shifted into cp.
    if ((b & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b & 0x3F);
  }
  // Rejects overlong forms (C0 AF gives 0x2F, which is below 0x80), values past 0x10FFFF and
  // surrogates.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

inline char32_t CodePointFromCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

// Returns 0 when no byte maps to the code point; a real NUL also gives 0, which is why
// IsCp1252Encodable tests cp == 0 first.
inline unsigned char Cp1252FromCodePoint(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (size_t k = 0; k < kHigh.size(); ++k) {
    if (kHigh[k] == cp) return static_cast<unsigned char>(0x80 + k);
  }
  return 0;
}

inline bool IsCp1252Encodable(char32_t cp) { return cp == 0 || Cp1252FromCodePoint(cp) != 0; }

inline std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  // Each byte at or above 0x80 grows to two or three UTF-8 bytes, so a little extra room is
  // reserved.
  out.reserve(text.size() + text.size() / 8);
  for (char c : text) AppendUtf8(out, CodePointFromCp1252(static_cast<unsigned char>(c)));
  return out;
}

inline Cp1252Result Utf8ToCp1252(std::string_view utf8) {
  Cp1252Result result;
  result.text.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    const size_t len = DecodeOne(utf8, i, cp);
    // An ill-formed sequence moves on by one byte only, so ED A0 80 (a surrogate) gives three '?'
    // and counts three.
    if (len == 0) {
      result.text.push_back('?');
      ++result.unmappable;
      ++i;
      continue;
    }
    i += len;
    if (!IsCp1252Encodable(cp)) {
      result.text.push_back('?');
      ++result.unmappable;
    } else {
      result.text.push_back(static_cast<char>(Cp1252FromCodePoint(cp)));
    }
  }
  return result;
}

// ASCII letters and 224 to 254 move down by 32, except 247 (÷); four upper-case forms sit in 0x80
// to 0x9F and need their own cases. 223 and 181 fall outside every range and stay.
inline char UpperChar(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
  if (c >= 224 && c <= 254 && c != 247) return static_cast<char>(c - 32);
  switch (c) {
    case 154: return static_cast<char>(138);  // š -> Š
    case 156: return static_cast<char>(140);  // œ -> Œ
    case 158: return static_cast<char>(142);  // ž -> Ž
    case 255: return static_cast<char>(159);  // ÿ -> Ÿ
    default: return ch;
  }
}

// Mirrors UpperChar: 192 to 222 move up by 32, except 215 (×).
inline char LowerChar(char ch) {
  const auto c = static_cast<unsigned char>(ch);
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
  if (c >= 192 && c <= 222 && c != 215) return static_cast<char>(c + 32);
  switch (c) {
    case 138: return static_cast<char>(154);
    case 140: return static_cast<char>(156);
    case 142: return static_cast<char>(158);
    case 159: return static_cast<char>(255);
    default: return ch;
  }
}

// Works byte by byte, so the output keeps the input's length.
inline std::string UpperCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperChar(c);
  return out;
}

inline std::string LowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerChar(c);
  return out;
}

}  // namespace lexi::single_byte
