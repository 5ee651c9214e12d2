// Everyday text helpers over UTF-8 in normal form C: case mapping, length in
// user-perceived characters and trimming. The Unicode work itself (ICU) is in
// unicode_text.h.
#pragma once

#include <string>
#include <string_view>

#include "text/unicode_text.h"

namespace lexi {

// Simple, locale-independent case mapping (see ToUpper/ToLower): for text
// Windows-1252 can hold the result is the one the program always gave.
inline std::string UpperCase(std::string_view text) { return ToUpper(text); }
inline std::string LowerCase(std::string_view text) { return ToLower(text); }

// Case mapping of the letters A-Z and a-z only (file extensions, keys).
std::string AsciiUpperCase(std::string_view text);
std::string AsciiLowerCase(std::string_view text);

// Removes blanks and control characters (bytes 0 to 32) from both ends,
// from the start or from the end. Bytes of UTF-8 sequences are all above
// 127, so a character is never cut.
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// Removes trailing blanks only (not other control characters).
std::string TrimEndBlanks(std::string_view text);

// Length in user-perceived characters (grapheme clusters).
inline int CharCount(std::string_view text) { return GraphemeCount(text); }

// True when the text is 1 to 64 ASCII letters, digits, '_' or '-': a name
// that can go into a file name without reaching anywhere else.
bool IsPlainName(std::string_view text);

}  // namespace lexi
