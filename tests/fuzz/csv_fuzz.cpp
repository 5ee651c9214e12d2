// The comma-separated field rules: the field splitter and the decoder on an
// arbitrary line, and the codec's round trip: a word and a clue as the grid
// holds them (trimmed) are written as a .wlc row and read back unchanged.
// The input is split at its first NUL into the word and the clue.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "text/text.h"
#include "wordlist/csv_field.h"

namespace {

using lexi::fuzz::Check;
using lexi::fuzz::Shown;

void CheckSplitter(std::string_view line) {
  const size_t end = lexi::FindFieldEnd(line);
  Check(end == 0 || (end <= line.size() && line[end - 1] == ','),
        "FindFieldEnd does not point at a comma in \"" + Shown(line) + "\"");
  lexi::DecodeCsvField(line);
  lexi::ParseCsvRow(line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  CheckSplitter(input);

  const size_t nul = input.find('\0');
  const std::string word = lexi::Trim(input.substr(0, nul));
  const std::string clue =
      nul == std::string_view::npos ? std::string() : lexi::Trim(input.substr(nul + 1));
  // A row is one line of the file; line breaks never reach a field.
  if (word.find_first_of("\r\n") != std::string::npos ||
      clue.find_first_of("\r\n") != std::string::npos) {
    return 0;
  }
  // As the .wlc writer puts a row: the comma only when there is a clue.
  std::string line = lexi::EncodeCsvField(word);
  const std::string encodedClue = lexi::EncodeCsvField(clue);
  if (!encodedClue.empty()) line += "," + encodedClue;
  CheckSplitter(line);
  const lexi::CsvRow row = lexi::ParseCsvRow(line);
  Check(row.word == word && row.clue == clue,
        "the row \"" + Shown(word) + "\", \"" + Shown(clue) + "\" was written as \"" +
            Shown(line) + "\" and read back as \"" + Shown(row.word) + "\", \"" +
            Shown(row.clue) + "\"");
  return 0;
}
