// Windows-1252 text: conversion to and from UTF-8, case mapping and trimming.
//
// Word list text is held as std::string of Windows-1252 bytes everywhere in
// the core; UTF-8 appears only at the edges (widgets, surfaces, file names).
#pragma once

#include <string>
#include <string_view>

namespace lexi {

// Converts Windows-1252 bytes to UTF-8. The five code points Windows-1252
// leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls
// of the same value, so every byte survives a round trip.
std::string Cp1252ToUtf8(std::string_view text);

struct Cp1252Result {
  std::string text;     // Windows-1252 bytes
  int unmappable = 0;   // characters replaced by '?'
};

// Converts UTF-8 to Windows-1252. A character Windows-1252 cannot hold and
// an invalid UTF-8 sequence each become '?' and are counted.
Cp1252Result Utf8ToCp1252(std::string_view utf8);

// True when the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

// True when the text is well-formed UTF-8 and holds at least one multi-byte
// sequence, i.e. it was almost certainly written as UTF-8 rather than as an
// 8-bit code page. Plain ASCII gives false.
bool LooksLikeUtf8(std::string_view text);

// True when the Unicode code point has a Windows-1252 byte.
bool IsCp1252Encodable(char32_t codePoint);

// The Windows-1252 byte of a code point, or 0 when there is none.
unsigned char Cp1252FromCodePoint(char32_t codePoint);

// The Unicode code point of a Windows-1252 byte.
char32_t CodePointFromCp1252(unsigned char byte);

// Case mapping over the whole Windows-1252 set: a-z, the accented letters
// 224-254 (except the division sign 247), and the pairs š/Š, œ/Œ, ž/Ž, ÿ/Ÿ.
char UpperChar(char c);
char LowerChar(char c);
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);

// Case mapping of the letters A-Z and a-z only.
std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);

// Removes blanks and control characters (bytes 0 to 32) from both ends,
// from the start or from the end.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Removes trailing blanks only (not other control characters).
std::string TrimEndBlanks(std::string_view text);

// Length in characters of Windows-1252 text (one byte each).
inline int CharCount(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace lexi
