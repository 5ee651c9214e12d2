/*
 * Checks how reading direction is taken from the first strong character, and which CJK clusters
 * allow a line break around them or must stay on the line of the cluster before.
 */
#include "text/text_direction.h"

#include <gtest/gtest.h>

namespace lexi {
namespace {

// Digits and punctuation are neutral and skipped, so "12. שלום abc" reads right to left. Text with
// no strong character, including empty text and invalid bytes, is Neutral.
TEST(TextDirection, TheFirstStrongCharacterDecides) {
  using D = ReadingDirection;
  struct Case {
    const char* text;
    D direction;
  };
  for (const Case& c : {Case{"rock", D::LeftToRight}, Case{"Ελληνικά", D::LeftToRight},
                        Case{"日本語", D::LeftToRight}, Case{"שלום", D::RightToLeft},
                        Case{"مرحبا", D::RightToLeft}, Case{"12. שלום abc", D::RightToLeft},
                        Case{"(3) rock שלום", D::LeftToRight}, Case{"12. -", D::Neutral},
                        Case{"", D::Neutral}, Case{"\xE9\xFF", D::Neutral}}) {
    EXPECT_EQ(FirstStrongDirection(c.text), c.direction) << c.text;
    EXPECT_EQ(IsRightToLeft(c.text), c.direction == D::RightToLeft) << c.text;
  }
}

// Kanji and kana allow a break on either side; closing marks, small kana and the long-vowel mark
// must not start a line.
TEST(TextDirection, LinesOfIdeographsBreakBetweenCharactersButNotBeforeClosingMarks) {
  for (const char* c : {"日", "本", "の", "テ", "한"}) {
    // Hangul is written with blanks between words, so it breaks at blanks only.
    EXPECT_EQ(BreaksAroundCluster(c), std::string_view(c) != "한") << c;
  }
  for (const char* c : {"a", " ", "Ω", "א", ""}) EXPECT_FALSE(BreaksAroundCluster(c)) << c;
  for (const char* c : {"。", "、", "」", "ょ", "ー", ")", "!"}) EXPECT_TRUE(StaysWithPrevious(c)) << c;
  for (const char* c : {"日", "「", "a", ""}) EXPECT_FALSE(StaysWithPrevious(c)) << c;
}

}  // namespace
}  // namespace lexi
