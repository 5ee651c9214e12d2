// Spell checking through the spell dialogue of the prompts, over a small
// dictionary of the test's own.
#include "session_fixture.h"

namespace lexi::testing {
namespace {

class SpellingTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    StartSession();
    // These two calls need the session that StartSession has just created. The user dictionary
    // sits under the test root, so words added with Add can be read back from that file.
    session->SetDictionaryFolders({LEXI_TEST_DATA "/session/dict"});
    session->SetUserDictionary(root / "user.dic");
    Activate();
  }
  // Answer builds one scripted reply for the spell dialogue. The replacement stays empty for
  // actions that take none, such as Add, Ignore or Cancel.
  static SpellDecision Answer(SpellAction action, std::string replacement = "") {
    return SpellDecision{action, std::move(replacement)};
  }
};

// Queries follow the text's order: the topic box first, then each row's word and then its clue.
// Here that gives "animls", "aple", "fruut" and then "smal".
TEST_F(SpellingTest, ChecksBoxesThenCellsAndAppliesTheAnswers) {
  session->grid.TopicBox = "Farm animls";
  Type(1, "aple", "a red fruut");
  Type(2, "cat", "a smal pet, a smal dog");
  // The answers are used in query order: Change for the topic box, Change for row 1's word, Add
  // for "fruut" and ChangeAll for the first "smal".
  prompts->spellAnswers = {Answer(SpellAction::Change, "animals"),
                           Answer(SpellAction::Change, "apple"),
                           Answer(SpellAction::Add),
                           Answer(SpellAction::ChangeAll, "small")};
  session->SpellCheckWordList();
  ASSERT_EQ(prompts->spellQueries.size(), 4u);
  EXPECT_EQ(prompts->spellQueries[0].word, "animls");
  EXPECT_EQ(prompts->spellQueries[1].word, "aple");
  EXPECT_EQ(prompts->spellQueries[1].suggestions.front(), "apple");
  EXPECT_EQ(prompts->spellQueries[2].word, "fruut");
  // Five misspellings give only four queries, because ChangeAll replaces the clue's second "smal"
  // without asking. The context is the whole clue, not just the word.
  EXPECT_EQ(prompts->spellQueries[3].context, "a smal pet, a smal dog");
  EXPECT_EQ(session->grid.TopicBox, "Farm animals");
  EXPECT_EQ(session->grid.Word(1), "apple");
  // Add leaves the word as typed; it only teaches the user dictionary, as the next check shows.
  EXPECT_EQ(session->grid.Clue(1), "a red fruut");
  EXPECT_EQ(session->grid.Clue(2), "a small pet, a small dog");  // changed once, applied twice
  EXPECT_NE(ReadText(root / "user.dic").find("fruut"), std::string::npos);
  EXPECT_EQ(prompts->log.back(), "info: Spell check complete.");
}

// Cancel on the first query ends the check: no second query, no completion message, and the word
// stays as typed.
TEST_F(SpellingTest, CancelStopsWithoutTheEndMessage) {
  Type(1, "aple", "zzz");
  prompts->spellAnswers = {Answer(SpellAction::Cancel)};
  session->SpellCheckWordList();
  EXPECT_EQ(prompts->spellQueries.size(), 1u);
  EXPECT_EQ(prompts->Count("info: Spell check complete."), 0);
  EXPECT_EQ(session->grid.Word(1), "aple");
}

TEST_F(SpellingTest, IgnoreAllPassesTheWordFromThenOn) {
  // "zorb" occurs three times, once in the word and twice in the clue. IgnoreAll on the first
  // query passes the other two without asking.
  Type(1, "zorb", "zorb zorb");
  prompts->spellAnswers = {Answer(SpellAction::IgnoreAll)};
  session->SpellCheckWordList();
  EXPECT_EQ(prompts->spellQueries.size(), 1u);
}

TEST_F(SpellingTest, InstructionTexts) {
  session->instGrid.Cells[2] = "FRE";
  // The single Ignore answers only the first query, and this test checks only that the first
  // flagged word is "BINGO", not the edited cell's text.
  prompts->spellAnswers = {Answer(SpellAction::Ignore)};
  session->SpellCheckInstructions();
  ASSERT_FALSE(prompts->spellQueries.empty());
  EXPECT_EQ(prompts->spellQueries[0].word, "BINGO");
}

TEST_F(SpellingTest, TheChosenDictionaryChecksAndIsKeptWithTheSettings) {
  // Only the dictionaries in the test's own folder are listed.
  EXPECT_EQ(session->SpellLanguages(), (std::vector<std::string>{"el_GR", "en_US"}));
  Type(1, "\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1", "\xCF\x83\xCE\xBA\xCF\x8D\xCE\xBB\xCF\x82");  // γάτα, σκύλς
  // With en_US in use, both the word and the clue are flagged, and each is answered with Ignore.
  prompts->spellAnswers = {Answer(SpellAction::Ignore), Answer(SpellAction::Ignore)};
  session->SpellCheckWordList();
  EXPECT_EQ(prompts->spellQueries.size(), 2u) << "English knows neither word";

  // Under el_GR only the clue is flagged. One Change fixes it, and the choice is written to the
  // settings file.
  session->SetSpellLanguage("el_GR");
  prompts->spellQueries.clear();
  prompts->spellAnswers = {Answer(SpellAction::Change, "\xCF\x83\xCE\xBA\xCF\x8D\xCE\xBB\xCE\xBF\xCF\x82")};
  session->SpellCheckWordList();
  ASSERT_EQ(prompts->spellQueries.size(), 1u);
  EXPECT_EQ(prompts->spellQueries[0].word, "\xCF\x83\xCE\xBA\xCF\x8D\xCE\xBB\xCF\x82");
  EXPECT_EQ(session->grid.Clue(1), "\xCF\x83\xCE\xBA\xCF\x8D\xCE\xBB\xCE\xBF\xCF\x82");  // σκύλος
  EXPECT_EQ(ReadProgramState(folders.SettingsFile).SpellLanguage, "el_GR");

  // A name that could reach outside the dictionary folders is never taken.
  session->SetSpellLanguage("../../etc/passwd");
  // A refused name leaves the previous choice in place rather than going back to a default.
  EXPECT_EQ(session->SpellLanguage(), "el_GR");
}

// Until the teacher picks a dictionary, the system's language decides when
// its dictionary is installed; a choice, once made, stays.
TEST_F(SpellingTest, TheDefaultDictionaryFollowsTheSystemLanguage) {
  struct Case {
    const char* locale;
    const char* language;
  };
  // Any locale whose language part is "el" maps to el_GR, whatever its region or encoding.
  // Anything else, including "C" and the empty string, gets en_US.
  const Case cases[] = {{"el_GR.UTF-8", "el_GR"}, {"el", "el_GR"}, {"el-CY", "el_GR"},
                        {"de_DE.UTF-8", "en_US"}, {"C", "en_US"}, {"", "en_US"}};
  for (const auto& c : cases) {
    session->SetSystemLocale(c.locale);
    EXPECT_EQ(session->SpellLanguage(), c.language) << c.locale;
  }
  session->SetSystemLocale("el_GR.UTF-8");
  Type(1, "\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1");  // γάτα, a Greek word
  session->SpellCheckWordList();
  EXPECT_TRUE(prompts->spellQueries.empty()) << "checked with the Greek dictionary";
  session->SetSpellLanguage("el_GR");  // what is in use already: no choice is kept
  // Choosing the language already in use does not count as a choice, so a later system locale
  // still decides.
  EXPECT_FALSE(ReadProgramState(folders.SettingsFile).SpellLanguageChosen);

  session->SetSpellLanguage("en_US");
  EXPECT_EQ(session->SpellLanguage(), "en_US") << "the teacher's choice wins";
  const ProgramState kept = ReadProgramState(folders.SettingsFile);
  EXPECT_TRUE(kept.SpellLanguageChosen);
  EXPECT_EQ(kept.SpellLanguage, "en_US");
}

TEST_F(SpellingTest, WithoutADictionaryItSaysSo) {
  // The session is rebuilt with only a folder that does not exist, so no dictionary can be found.
  // The check then shows one error and asks no spelling question.
  session.reset();
  StartSession();
  session->SetDictionaryFolders({root / "nowhere"});
  Activate();
  Type(1, "aple");
  session->SpellCheckWordList();
  EXPECT_EQ(prompts->Count("error: "), 1);
  EXPECT_TRUE(prompts->spellQueries.empty());
}

}  // namespace
}  // namespace lexi::testing
