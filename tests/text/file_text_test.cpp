#include "text/file_text.h"

#include <gtest/gtest.h>

#include <string>

#include "text/unicode_text.h"

namespace lexi {
namespace {

TEST(FileText, ReadingTellsTheEncodingByTheMarkThenByValidUtf8) {
  struct Case {
    const char* bytes;
    bool windows1252Only;
    const char* text;
    bool utf8;
    int replaced;
  };
  const Case cases[] = {
      {"plain", false, "plain", false, 0},
      {"caf\xE9 \x80", false, "caf\u00E9 \u20AC", false, 0},      // Windows-1252
      {"caf\xC3\xA9", false, "caf\u00E9", true, 0},               // UTF-8 without a mark
      {"caf\xC3\xA9", true, "caf\u00C3\u00A9", false, 0},         // the older format: 1252
      {"\xEF\xBB\xBF\xCE\xA9mega", true, "\u03A9mega", true, 0},  // a mark is UTF-8 always
      {"\xEF\xBB\xBF" "cafe\xCC\x81", false, "caf\u00E9", true, 0},  // brought to form C
      {"\xEF\xBB\xBF" "a\xFF" "b", false, "a\uFFFD" "b", true, 1},   // a broken sequence
      {"\xEF\xBB\xBF", false, "", true, 0},
  };
  for (const auto& c : cases) {
    const FileText r = DecodeFileText(c.bytes, c.windows1252Only);
    EXPECT_EQ(r.text, c.text) << c.bytes;
    EXPECT_EQ(r.utf8, c.utf8) << c.bytes;
    EXPECT_EQ(r.replaced, c.replaced) << c.bytes;
  }
}

TEST(FileText, WritingKeepsWindows1252WheneverItHoldsTheTextUnambiguously) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"caf\u00E9 \u20AC \u0153", "caf\xE9 \x80 \x9C"},
      // Windows-1252 bytes that would pass for UTF-8, or for its mark.
      {"CAF\u00C9\u2019S", "\xEF\xBB\xBF" "CAF\u00C9\u2019S"},
      {"\u00C3\u00A9", "\xEF\xBB\xBF\u00C3\u00A9"},
      {"\u00EF\u00BB\u00BFx", "\xEF\xBB\xBF\u00EF\u00BB\u00BFx"},
      // Characters Windows-1252 lacks.
      {"\u03A9mega", "\xEF\xBB\xBF\u03A9mega"},
      {"\U0001F600", "\xEF\xBB\xBF\U0001F600"},
  };
  for (const auto& c : cases) {
    const std::string bytes = EncodeFileText(c.text);
    EXPECT_EQ(bytes, c.bytes) << c.text;
    EXPECT_EQ(DecodeFileText(bytes).text, c.text) << c.text;
  }
}

}  // namespace
}  // namespace lexi
