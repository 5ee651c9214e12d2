/*
 * Checks the CSV field helpers. FindFieldEnd finds where the first field of a line ends.
 * DecodeCsvField and EncodeCsvField turn one field's text to and from its written form.
 * ParseCsvRow uses them to split a line into a word and a clue. The round-trip test pairs every
 * sample text with every other, so any text that EncodeCsvField writes must come back unchanged
 * through ParseCsvRow.
 */
#include "wordlist/csv_field.h"

#include <gtest/gtest.h>

namespace lexi {
namespace {

// The expected value is the index just past the closing comma, so "ox,beast" gives 3 and
// "\"a,b\",c" gives 6. A result of 0 means no comma ends the field, either because the line has
// none or because it lies inside quotes.
TEST(FindFieldEnd, FindsTheCommaThatEndsTheFirstField) {
  const struct {
    const char* line;
    size_t end;
  } cases[] = {
      {"", 0},
      {"ox", 0},
      {"ox,beast", 3},
      {",beast", 1},
      {"\"a,b\"", 0},  // the comma is inside the quotes
      {"\"a,b\",c", 6},
      {"\"a\"\"b\",c", 7},  // a doubled quote does not close the field
      {"\"a\"\"\",b", 6},   // a quote doubled just before the closing one
      {"\"a\"x,c", 5},      // text after the closing quote runs to the comma
      {"\"unclosed, field", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(FindFieldEnd(c.line), c.end) << c.line;
}

// Blanks are trimmed both outside and inside the quotes, an opening quote with no match is
// dropped, and each doubled quote becomes one.
TEST(CsvField, DecodesTrimmedQuotedAndDoubledQuotes) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"  cat \t", "cat"},
      {"\"a small pet\"", "a small pet"},
      {"\"  padded  \"", "padded"},
      {"\"a\"\"b\"", "a\"b"},
      {"\"\"\"\"", "\""},
      {"\"", ""},
      {"say \"\"hi\"\"", "say \"hi\""},  // pairs are undone even without enclosing quotes
      {"\"no end", "no end"},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeCsvField(c.in), c.out) << c.in;
}

// In these cases quotes are added when the text holds a blank, a quote or a comma, and
// angle-bracket markup passes through as it is.
TEST(CsvField, EncodesQuotesBlanksAndCommas) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"cat", "cat"},
      {"a small pet", "\"a small pet\""},
      {"a\"b", "\"a\"\"b\""},
      {"a,b", "\"a,b\""},
      {"H<sub>2</sub>O", "H<sub>2</sub>O"},
  };
  for (const auto& c : cases) EXPECT_EQ(EncodeCsvField(c.in), c.out) << c.in;
}

TEST(CsvField, EncodedFieldsReadBackAsRows) {
  const char* texts[] = {"cat",   "a small pet", "a,b",    "\"", "\"\"", "he said \"no\", twice",
                         "end\"", ",",           "caf\xE9"};
  for (const char* word : texts) {
    for (const char* clue : texts) {
      const std::string line = EncodeCsvField(word) + "," + EncodeCsvField(clue);
      const CsvRow row = ParseCsvRow(line);
      EXPECT_EQ(row.word, word) << line;
      EXPECT_EQ(row.clue, clue) << line;
    }
  }
}

// Only the first two fields count. A third field is ignored, a missing clue reads as empty, and
// blanks around each field are trimmed.
TEST(CsvField, ParsesLinesIntoWordAndClue) {
  const struct {
    const char* line;
    const char* word;
    const char* clue;
  } cases[] = {
      {"ox", "ox", ""},
      {"ox,beast,animal", "ox", "beast"},
      {"ox,", "ox", ""},
      {"  ox  ,  beast  ", "ox", "beast"},
      {"\"a, b\",\"c, d\",e", "a, b", "c, d"},
      {",only clue", "", "only clue"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    const CsvRow row = ParseCsvRow(c.line);
    EXPECT_EQ(row.word, c.word) << c.line;
    EXPECT_EQ(row.clue, c.clue) << c.line;
  }
}

}  // namespace
}  // namespace lexi
