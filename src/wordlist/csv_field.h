// The comma-separated field rules shared by the .wlc reader and writer, the
// import and the merge.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace lexi {

// The 1-based position of the comma (or the given separator) that ends the line's first field, or 0
// when there is none. A field starting with a double quote runs to its
// closing quote; doubled quotes inside it do not close it.
std::size_t FindFieldEnd(std::string_view line, char separator = ',');

// Trims, removes the enclosing double quotes and trims again, then turns
// every doubled quote into one.
std::string DecodeCsvField(std::string_view text);

// Doubles every double quote and encloses the result in double quotes when
// it holds a double quote, a blank or a comma.
std::string EncodeCsvField(std::string_view text);

struct CsvRow {
  std::string word;
  std::string clue;
};

// One .wlc or import line as a word and a clue; anything after a second
// separating comma (or separator) is ignored.
CsvRow ParseCsvRow(std::string_view line, char separator = ',');

// The separator of an imported file: ';' when every non-empty line has a
// semicolon outside double quotes and no comma outside quotes before it (a
// French or German spreadsheet's CSV), else ','.
char SniffCsvSeparator(std::span<const std::string_view> lines);

}  // namespace lexi
