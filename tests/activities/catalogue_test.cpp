/*
 * Checks the activity catalogue and the integer option table against fixed expectations. The first
 * test walks one row per activity and compares every lookup (by type, by command name, by menu
 * position) and every caption against it. Later tests cover unknown types, name instructions, the
 * per-type max-words and help-letter controls, and option defaults and clamping. Each option check
 * goes through FindActivityOption, so a key renamed in one table but not the other fails here.
 */
#include "activities/catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "activities/activity_options.h"
#include "settings/instruction_texts.h"

namespace lexi {
namespace {

// Rows are listed in menu order, so the position in this array must match the index in
// Activities(); adding an activity means inserting its row at its menu position.
TEST(Catalogue, EveryActivityWithItsTexts) {
  struct Row {
    int type;
    const char* command;
    const char* name;
    const char* menu;
    const char* tool;
    const char* hint;
    const char* title;
    const char* code;
    int help;
    const char* fontKey;
    int inst;
    ActivityFamily family;
  } rows[] = {
      {1, "bingo", "Bingo", "&Bingo Cards", "Bin", "Bingo Cards", " - Bingo - ", "-BN", 4010,
       "BingoFontSize", 1, ActivityFamily::kCards},
      {2, "crypto", "Crypto List", "&Crypto Lists", "Cry", "Crypto Lists", " - Crypto List - ",
       "-CR", 4020, "ActFontSize", 5, ActivityFamily::kList},
      {3, "fill-in", "Fill-In-Blank", "&Fill-in-the-Blanks", "Fill", "Fill-in-the-Blank Quiz",
       " - Fill-in-the-Blank - ", "-FL", 4030, "MatchFontSize", 10, ActivityFamily::kList},
      {4, "flash", "Flash Cards", "Flas&h Cards", "Fla", "Flash Cards", " - Flash Cards - ", "-FC",
       4040, "FlashFontSize", 12, ActivityFamily::kCards},
      {6, "juggle", "Juggle Letters", "&Juggle Letters", "Jug", "Juggle Letters",
       " - Juggle Letters - ", "-JG", 4050, "ActFontSize", 13, ActivityFamily::kList},
      {9, "magic", "Magic Squares", "&Magic Squares", "Mag", "Magic Squares", " - Magic Square - ",
       "-MG", 4060, "MagicFontSize", 15, ActivityFamily::kList},
      {10, "matching", "Matching Quiz", "M&atching Quiz", "Mat", "Matching Quiz",
       " - Matching Quiz - ", "-MA", 4070, "MatchFontSize", 19, ActivityFamily::kList},
      {11, "multiple-choice", "Multiple Choice", "M&ultiple Choice", "Mult", "Multiple Choice Quiz",
       " - Multiple Choice Quiz - ", "-MC", 4080, "MultFontSize", 23, ActivityFamily::kList},
      {13, "search-clues", "Word Search With Clues", "&Search / Clues", "Wsc",
       "Words Search with Clues", " - Search With Clues - ", "-SC", 4090, "WSCFontSize", 27,
       ActivityFamily::kWordSearch},
      {14, "search-first-letter", "Word Search First Letter", "Search / First &Letter", "Wsf",
       "Word Search - First Letter", " - Search First Letter - ", "-SF", 4090, "WSCFontSize", 27,
       ActivityFamily::kWordSearch},
      {15, "search-words", "Word Search", "Search / &Words", "Wsw", "Word Search with Words",
       " - Word Search - ", "-SW", 4090, "WSCFontSize", 27, ActivityFamily::kWordSearch},
  };
  // The count check comes first so that an activity missing from this table is reported even when
  // every listed row passes.
  ASSERT_EQ(Activities().size(), std::size(rows));
  size_t order = 0;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.command);
    const ActivityInfo* a = FindActivityByCommandName(r.command);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, FindActivity(r.type));
    EXPECT_EQ(a, &Activities()[order++]) << "menu order";
    EXPECT_EQ(a->Name, r.name);
    EXPECT_EQ(ActivityTypeName(r.type), r.name);
    EXPECT_EQ(a->MenuCaption, r.menu);
    EXPECT_EQ(a->ToolCaption, r.tool);
    EXPECT_EQ(a->ToolHint, r.hint);
    EXPECT_EQ(a->TitlePart, r.title);
    EXPECT_EQ(a->ExportCode, r.code);
    EXPECT_EQ(HelpContextFor(r.type), r.help);
    EXPECT_EQ(a->FontSizeKey, r.fontKey);
    EXPECT_EQ(a->NameInstruction, r.inst);
    EXPECT_EQ(FamilyOf(r.type), r.family);
    EXPECT_EQ(IsWordSearchType(r.type), r.family == ActivityFamily::kWordSearch);
    // Cards activities count as list-build types here: only the word search family is excluded.
    EXPECT_EQ(IsListBuildType(r.type), r.family != ActivityFamily::kWordSearch);
    // The member belongs to the key: the same setting as the options table names.
    const ActivityOption* option = FindActivityOption(a->FontSizeKey);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->Member, a->FontSize);
  }
  // Separators fall after the last cards-style entry before Juggle and after Multiple Choice,
  // splitting the menu into three groups.
  EXPECT_TRUE(FindActivity(kFlashCards)->SeparatorAfter);
  EXPECT_TRUE(FindActivity(kMultipleChoice)->SeparatorAfter);
  // Command-name lookup ignores letter case: "Search-Words" finds the entry whose command is
  // "search-words".
  EXPECT_EQ(FindActivityByCommandName("Search-Words"), FindActivity(kSearchWords));
}

// The name table is wider than the catalogue: some type numbers have names but no activity, and
// gaps have neither.
TEST(Catalogue, NameTableAndUnknownTypes) {
  EXPECT_EQ(ActivityTypeName(0), "Choose Activity");
  // These numbers sit between catalogued types; they must give an empty name, no activity and no
  // family.
  for (int unused : {5, 7, 8, 12, 16}) {
    EXPECT_EQ(ActivityTypeName(unused), "");
    EXPECT_EQ(FindActivity(unused), nullptr);
    EXPECT_EQ(FamilyOf(unused), ActivityFamily::kNone);
  }
  EXPECT_EQ(ActivityTypeName(17), "Kriss Kross With Clues");
  EXPECT_EQ(ActivityTypeName(19), "Kriss Kross - Words");
  EXPECT_EQ(ActivityTypeName(21), "Sudoku");
  // Type 21 has a name but FindActivity returns nullptr, so a name alone does not mean the type
  // can be built.
  EXPECT_EQ(FindActivity(21), nullptr) << "nothing here builds the other programs' activities";
  EXPECT_EQ(ActivityTypeName(-1), "");
  EXPECT_EQ(ActivityTypeName(22), "");
  // Every name in the table, including the placeholder for type 0, fits in 24 bytes.
  for (int t = 0; t < kActivityNameCount; ++t) EXPECT_LE(ActivityTypeName(t).size(), 24u);
  EXPECT_EQ(HelpContextFor(kNoActivity), 4000);
  EXPECT_EQ(FindActivityByCommandName("wordsearch"), nullptr);
  EXPECT_EQ(FindActivityByCommandName(""), nullptr);
}

// The three word search types share instruction 27, whose default text is the generic "Word
// Search".
TEST(Catalogue, NameInstructionsAreTheActivityTitles) {
  const InstructionTexts texts = DefaultInstructionTexts();
  EXPECT_EQ(texts[FindActivity(kCryptoList)->NameInstruction], "Crypto List");
  EXPECT_EQ(texts[FindActivity(kMatching)->NameInstruction], "Matching Quiz");
  EXPECT_EQ(texts[FindActivity(kSearchFirstLetter)->NameInstruction], "Word Search");
}

// Bingo and Flash Cards get Min and Max 0 with an empty key, meaning they have no max-words
// control; types without help letters get Max 0 and an empty key.
TEST(Catalogue, MaxWordsAndHelpControlsPerType) {
  struct Row {
    int type;
    int min, max;
    const char* key;
    int helpMax;
    const char* helpKey;
  } rows[] = {
      {kCryptoList, 1, 50, "ActCrypto", 3, "CryptoHelp"},
      {kFillIn, 1, 50, "ActBlank", 1, "BlankHelp"},
      {kJuggle, 1, 50, "ActJuggle", 2, "JuggleHelp"},
      {kMagicSquares, 3, 5, "MagicSize", 2, "MagicHelp"},
      {kMatching, 2, 50, "ActMatch", 0, ""},
      {kMultipleChoice, 4, 50, "ActMult", 0, ""},
      {kBingo, 0, 0, "", 0, ""},
      {kFlashCards, 0, 0, "", 0, ""},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.type);
    const MaxWordsControl c = MaxWordsControlFor(r.type);
    EXPECT_EQ(c.Min, r.min);
    EXPECT_EQ(c.Max, r.max);
    EXPECT_EQ(c.Key, r.key);
    // Option may be null, so the key-to-member match is only checked when the control names a
    // member.
    if (c.Option) {
      EXPECT_EQ(FindActivityOption(c.Key)->Member, c.Option);
    }
    const HelpLettersControl h = HelpLettersControlFor(r.type);
    EXPECT_EQ(h.Max, r.helpMax);
    EXPECT_EQ(h.Key, r.helpKey);
    if (h.Option) {
      EXPECT_EQ(FindActivityOption(h.Key)->Member, h.Option);
    }
  }
}

// Default-constructed Settings is the reference; each option's Default must equal the member it
// points to, read through the pointer-to-member.
TEST(ActivityOptions, DefaultsAgreeWithTheSettingsRecord) {
  const Settings defaults;
  std::set<std::string_view> keys;
  for (const ActivityOption& o : ActivityOptions()) {
    SCOPED_TRACE(std::string(o.Key));
    EXPECT_TRUE(keys.insert(o.Key).second) << "listed twice";
    EXPECT_EQ(defaults.*o.Member, o.Default);
    EXPECT_LE(o.Min, o.Max);
    EXPECT_EQ(FindActivityOption(o.Key), &o);
  }
  // The exact count catches an option added to or dropped from the table without this test being
  // updated.
  EXPECT_EQ(keys.size(), 46u);
  EXPECT_EQ(FindActivityOption("HeadSpacing")->Section, "Heading");
  EXPECT_EQ(FindActivityOption("FLastAct")->Section, "General");
  // Keys holding text are absent from this table, so the lookup returns nullptr rather than a
  // default.
  EXPECT_EQ(FindActivityOption("WSHidden"), nullptr) << "text, not an integer option";
}

// ClampOption pulls a value into the option's Min..Max: MagicSize has range 3 to 5, so 7 becomes
// 5, 0 becomes 3 and 4 stays.
TEST(ActivityOptions, ClampToTheControlRange) {
  const ActivityOption& size = *FindActivityOption("MagicSize");
  EXPECT_EQ(ClampOption(size, 7), 5);
  EXPECT_EQ(ClampOption(size, 0), 3);
  EXPECT_EQ(ClampOption(size, 4), 4);
  EXPECT_EQ(ClampOption(*FindActivityOption("WSTotalCols"), 40), 36);
  // ActMult's minimum of 4 matches the Min of 4 that MaxWordsControlFor gives Multiple Choice, so
  // 2 is raised to 4.
  EXPECT_EQ(ClampOption(*FindActivityOption("ActMult"), 2), 4);
}

}  // namespace
}  // namespace lexi
