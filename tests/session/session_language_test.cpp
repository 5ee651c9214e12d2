// The list's language: each list file brings its own back when opened, and
// the printed texts and the Instructions page follow it.
#include "session_fixture.h"
#include "settings/printed_texts.h"

namespace lexi::testing {
namespace {

class ListLanguageTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    for (const char* script : {"greek", "hebrew"}) {
      WriteText(Docs() / (std::string(script) + ".wlc"),
                ReadText(std::string(LEXI_TEST_DATA) + "/wordlist/scripts/" + script + ".wlc"));
    }
    StartSession();
    Activate();
  }
  std::filesystem::path List(const char* script) const {
    return Docs() / (std::string(script) + ".wlc");
  }
};

TEST_F(ListLanguageTest, ReopeningAListBringsItsLanguageBack) {
  ASSERT_TRUE(session->OpenWordList(List("greek")));
  EXPECT_EQ(session->texts.Language, "en") << "a list with no language takes the one in use";
  session->SetSpellLanguage("el_GR");
  EXPECT_EQ(session->PrintedLanguage(), "el");
  EXPECT_EQ(session->texts[27], ShippedInstructionTexts("el")[27]);
  EXPECT_EQ(session->instGrid.Cells[27], session->texts[27]) << "the Instructions page follows";

  ASSERT_TRUE(session->OpenWordList(List("hebrew")));
  EXPECT_EQ(session->SpellLanguage(), "el_GR") << "a list with none takes the current choice";
  session->SetSpellLanguage("he_IL");
  ASSERT_TRUE(session->OpenWordList(List("greek")));
  EXPECT_EQ(session->SpellLanguage(), "el_GR");
  EXPECT_EQ(session->texts.Language, "el");
  EXPECT_EQ(view->languageChanges, 1);
  session->NewWordList();
  EXPECT_EQ(session->SpellLanguage(), "el_GR") << "a new list takes the current choice";

  // The next run starts with the last choice and still knows each list's.
  ShutDown();
  StartSession();
  Activate();
  EXPECT_EQ(session->SpellLanguage(), "el_GR");
  EXPECT_EQ(session->texts.Language, "el");
  ASSERT_TRUE(session->OpenWordList(List("hebrew")));
  EXPECT_EQ(session->SpellLanguage(), "he_IL");
  EXPECT_EQ(session->texts.Language, "he");
  EXPECT_NE(Ini().find("[ListLanguages]"), std::string::npos);
}

// Edits on the Instructions page belong to the list's language: the French
// ones leave the English ones alone, and each comes back with its language.
TEST_F(ListLanguageTest, EditedTextsAreKeptForEachLanguage) {
  session->SetSpellLanguage("fr_FR");
  // The printed language follows the choice even without its dictionary.
  EXPECT_EQ(session->PrintedLanguage(), "fr");
  session->instGrid.Cells[2] = "CASE BONUS";
  ASSERT_TRUE(session->SaveInstructions());
  EXPECT_EQ(session->texts[2], "CASE BONUS");
  EXPECT_NE(Ini().find("[Instructions.fr]\nInst02=CASE BONUS\n"), std::string::npos) << Ini();
  EXPECT_NE(Ini().find("Inst02=FREE\n"), std::string::npos) << "English untouched";

  session->SetSpellLanguage("en_US");
  EXPECT_EQ(session->texts[2], "FREE");
  EXPECT_EQ(session->instGrid.Cells[2], "FREE");
  session->instGrid.Cells[3] = "SQUARE";
  ASSERT_TRUE(session->SaveInstructions());
  session->SetSpellLanguage("fr_FR");
  EXPECT_EQ(session->texts[2], "CASE BONUS");
  EXPECT_EQ(session->texts[3], ShippedInstructionTexts("fr")[3]);
  EXPECT_NE(Ini().find("Inst03=SQUARE\n"), std::string::npos);
  EXPECT_EQ(Ini().find("[Instructions.fr]\nInst02=CASE BONUS\nInst03"), std::string::npos);
}

}  // namespace
}  // namespace lexi::testing
