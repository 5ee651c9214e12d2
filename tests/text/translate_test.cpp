/*
 * Checks the translation hook and the filling of markers: English plurals when no translator is
 * set, the translator's own output once one is, and %N markers filled one value at a time or all
 * at once.
 */
#include "text/translate.h"

#include <gtest/gtest.h>

#include <string>

namespace lexi {
namespace {

// Without a translator, %n takes the number and "(s)" becomes "s" unless n is 1, so 0 is plural.
// With a translator, %n is still filled but "(s)" is left as is. Clearing the translator at the
// end keeps this global state from reaching other tests.
TEST(Translate, EnglishWithoutTranslatorAndTheInstalledOneOtherwise) {
  SetTranslator(nullptr);
  EXPECT_EQ(Translate("Ctx", "%n word(s) placed", nullptr, 5), "5 words placed");
  EXPECT_EQ(Translate("Ctx", "%n word(s) placed", nullptr, 1), "1 word placed");
  EXPECT_EQ(Translate("Ctx", "%n word(s) placed", nullptr, 0), "0 words placed");
  EXPECT_EQ(Translate("Ctx", "Open"), "Open");

  SetTranslator([](const char* context, const char* source, const char*, int n) {
    return std::string(context) + ":" + source + (n == 1 ? " (one)" : "");
  });
  EXPECT_EQ(Translate("Ctx", "Open"), "Ctx:Open");
  EXPECT_EQ(Translate("Ctx", "%n word(s)", nullptr, 1), "Ctx:1 word(s) (one)");
  SetTranslator(nullptr);
}

// Arg fills every copy of the lowest marker present. In "%10 then %9", %9 is filled first and %10
// is read as ten, not %1 then 0. A % without digits stays, and a value with no marker left is
// dropped.
TEST(Translate, ArgFillsTheLowestMarkerSoTranslationsMayReorder) {
  struct Case {
    const char* text;
    const char* first;
    const char* second;
    const char* expected;
  };
  const Case cases[] = {
      {"%1 of %2", "3", "5", "3 of 5"},
      {"%2 : %1", "3", "5", "5 : 3"},
      {"%1 and %1", "a", "b", "a and a"},  // no %2: the second value is dropped
      {"100% of %1", "x", "y", "100% of x"},
      {"%10 then %9", "nine", "ten", "ten then nine"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Arg(Arg(c.text, std::string(c.first)), std::string(c.second)), c.expected)
        << c.text;
  EXPECT_EQ(Arg("%1 words", 12LL), "12 words");
}

// Values are filled in one pass: a name holding a marker of its own stays
// as typed, and the translator may put the markers in any order.
TEST(TranslateArgs, FillsEveryMarkerOnceInAnyOrder) {
  struct Case {
    const char* text;
    std::string expected;
  };
  const Case cases[] = {
      {"%1 and %2", "a%2 and b"},        {"%2 before %1", "b before a%2"}, {"%1, %1", "a%2, a%2"},
      {"%3 stays: %1", "%3 stays: a%2"}, {"100% %1", "100% a%2"},
  };
  // %3 has no value and stays as typed.
  for (const Case& c : cases) EXPECT_EQ(Args(c.text, {"a%2", "b"}), c.expected) << c.text;
}

}  // namespace
}  // namespace lexi
