/*
 * Tests the program-state section of the settings file. WriteProgramState and ReadProgramState are
 * checked as a round trip through a file on disk. ProgramStateFromText parses text directly, and
 * SetProgramStateByKey and IsProgramStateKey check single keys given as text. The tests pin down
 * three things: keys stay out of the file until they are chosen, damaged values fall back to their
 * defaults, and writing leaves the rest of a shared file untouched, including its line ends and
 * the settings' own sections. Each file-based test makes its own folder under the temp directory
 * and removes it at the end.
 */
#include "settings/program_state.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "settings/settings_store.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode so CR LF pairs come back unchanged for byte searches; a file that cannot be
// opened gives an empty string.
std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A dictionary nobody chose is not written, so the system's language keeps
// deciding at the next start.
TEST(ProgramState, AnUnchosenSpellLanguageIsNotWritten) {
  // The process id and a prefix unique to each test keep runs and tests from sharing one folder.
  const fs::path dir = fs::temp_directory_path() / ("lexi_state_u" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path ini = dir / "ORVANE.INI";
  ProgramState state;
  // PreviewSize makes the state differ from the defaults, while SpellLanguageChosen stays false.
  state.PreviewSize = 1;
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  EXPECT_EQ(Read(ini).find("SpellLanguage"), std::string::npos);
  // With the key absent, the language reads back as "en_US" and the chosen flag stays off.
  const ProgramState read = ReadProgramState(ini);
  EXPECT_FALSE(read.SpellLanguageChosen);
  EXPECT_EQ(read.SpellLanguage, "en_US");
  fs::remove_all(dir);
}

TEST(ProgramState, ItsSectionIsWrittenInPlaceAndReadBack) {
  const fs::path dir = fs::temp_directory_path() / ("lexi_state_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path ini = dir / "ORVANE.INI";
  // Another program's keys and our settings, with Windows line ends.
  const std::string before = "[Preferences]\r\nShowTips=0\r\n[Crossword]\r\nGrid=15 ; theirs\r\n";
  // Written in binary so the \r\n pairs reach the disk as they are; after the write, the first
  // before.size() bytes must still match byte for byte.
  std::ofstream(ini, std::ios::binary) << before;

  ProgramState state;
  // The second name has a blank at each end, and the round trip must keep both blanks.
  state.RecentFiles = {"/home/t/Unit 4.wlc", " /home/t/blank at both ends.wlc "};
  state.PreviewSize = 2;
  state.SpellLanguage = "el_GR";
  state.SpellLanguageChosen = true;
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  const std::string after = Read(ini);
  EXPECT_EQ(after.substr(0, before.size()), before) << "the rest of the file stays as it was";
  // The section is added after the existing text, using the file's CR LF line ends, and the recent
  // entries are numbered from 1 and written quoted.
  EXPECT_NE(after.find("[Lexiforge]\r\nRecent1=\"/home/t/Unit 4.wlc\"\r\n"), std::string::npos);

  const ProgramState read = ReadProgramState(ini);
  EXPECT_EQ(read.RecentFiles, state.RecentFiles);
  EXPECT_EQ(read.PreviewSize, 2);
  EXPECT_EQ(read.SpellLanguage, "el_GR");
  EXPECT_TRUE(read.SpellLanguageChosen);

  // A shorter list leaves no old entry behind; the settings never see the section.
  state.RecentFiles = {"/home/t/only.wlc"};
  // The list drops from two entries to one; reading back must not bring back an old Recent2.
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  EXPECT_EQ(ReadProgramState(ini).RecentFiles, state.RecentFiles);
  // The settings are read and written through the same file, and afterwards ReadProgramState must
  // still find the section unchanged.
  Settings settings;
  InstructionTexts texts;
  ASSERT_TRUE(ReadSettings(ini, settings, texts).ok);
  ASSERT_TRUE(WriteSettings(ini, settings, texts).ok);
  EXPECT_EQ(ReadProgramState(ini).RecentFiles, state.RecentFiles) << "settings keep the section";
  fs::remove_all(dir);
}

TEST(ProgramState, ThePrintStyleIsKeptOnlyOnceChosenAndReadWithinItsRange) {
  // Never chosen: the section is written without the style keys, as before.
  ProgramState state;
  const fs::path dir = fs::temp_directory_path() / ("lexi_style_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path ini = dir / "ORVANE.INI";
  // A default state must leave no PrintStyle key in the file.
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  EXPECT_EQ(Read(ini).find("PrintStyle"), std::string::npos);

  std::string error;
  // Key names match regardless of case, and keys outside this section such as TopMargin are
  // refused.
  EXPECT_TRUE(IsProgramStateKey("printstyle"));
  EXPECT_TRUE(IsProgramStateKey("SpellLanguage"));
  EXPECT_FALSE(IsProgramStateKey("TopMargin"));
  // The value's blanks are trimmed, and "2" is expected to give kDyslexiaPrint.
  EXPECT_TRUE(SetProgramStateByKey(state, "PRINTSTYLE", " 2 ", error)) << error;
  EXPECT_TRUE(SetProgramStateByKey(state, "LowerCaseLetters", "1", error)) << error;
  // Each of these values is refused: out of range, negative, not a number, empty or fractional;
  // every message must name the key.
  for (const char* bad : {"3", "-1", "x", "", "1.5"}) {
    EXPECT_FALSE(SetProgramStateByKey(state, "PrintStyle", bad, error)) << bad;
    EXPECT_NE(error.find("PrintStyle"), std::string::npos);
  }
  // KeyOnOwnPage refuses 2, and Recent1 cannot be set by key even though it lives in this section.
  EXPECT_FALSE(SetProgramStateByKey(state, "KeyOnOwnPage", "2", error));
  EXPECT_FALSE(SetProgramStateByKey(state, "Recent1", "/a", error));
  // The refused calls left alone the style set by the first successful call.
  EXPECT_EQ(state.PrintStyle, kDyslexiaPrint);

  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  ProgramState read = ReadProgramState(ini);
  EXPECT_EQ(read.PrintStyle, kDyslexiaPrint);
  EXPECT_EQ(read.LowerCaseLetters, 1);
  EXPECT_EQ(read.KeyOnOwnPage, 0);
  // Back to Standard: the keys stay, holding 0.
  state.PrintStyle = kStandardPrint;
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  // Once a style has been chosen, going back to the standard style writes PrintStyle=0 rather than
  // dropping the key.
  EXPECT_NE(Read(ini).find("PrintStyle=0"), std::string::npos);
  fs::remove_all(dir);

  // A damaged file reads as Standard.
  read = ProgramStateFromText("[Lexiforge]\nPrintStyle=7\nLowerCaseLetters=yes\nKeyOnOwnPage=1\n");
  EXPECT_EQ(read.PrintStyle, kStandardPrint);
  EXPECT_EQ(read.LowerCaseLetters, 0);
  EXPECT_EQ(read.KeyOnOwnPage, 1);
}

TEST(ProgramState, TheRecentListKeepsEightNewestFirstWithoutRepeats) {
  ProgramState state;
  // Ten additions against a cap of eight push out /l/1 and /l/2, which leaves /l/10 first and /l/3
  // last.
  for (int i = 1; i <= 10; ++i) EXPECT_TRUE(AddRecentFile(state, "/l/" + std::to_string(i)));
  ASSERT_EQ(state.RecentFiles.size(), 8u);
  EXPECT_EQ(state.RecentFiles.front(), "/l/10");
  EXPECT_EQ(state.RecentFiles.back(), "/l/3");
  // A name already in the list moves to the front instead of being added again, so the size stays
  // 8.
  EXPECT_TRUE(AddRecentFile(state, "/l/5"));
  EXPECT_EQ(state.RecentFiles.front(), "/l/5");
  EXPECT_EQ(state.RecentFiles.size(), 8u);
  // A name the file cannot hold on one line is not kept (nor half of it).
  EXPECT_FALSE(AddRecentFile(state, "/l/two\nlines.wlc"));
  EXPECT_FALSE(AddRecentFile(state, ""));
  EXPECT_TRUE(RemoveRecentFile(state, "/l/5"));
  // The name is already gone, so the second removal returns false.
  EXPECT_FALSE(RemoveRecentFile(state, "/l/5"));
  EXPECT_EQ(state.RecentFiles.size(), 7u);
}

TEST(ProgramState, DamagedValuesReadAsDefaults) {
  // PreviewSize 7 is out of range and reads as 0. The empty Recent1 and the repeated Recent3 are
  // dropped, and Recent9 is past the eight kept, so only /a.wlc remains.
  const ProgramState state = ProgramStateFromText(
      "[Lexiforge]\nPreviewSize=7\nRecent1=\nRecent2=/a.wlc\nRecent3=/a.wlc\nRecent9=/z.wlc\n"
      "SpellLanguage=../../etc/passwd\n");
  EXPECT_EQ(state.PreviewSize, 0);
  EXPECT_EQ(state.SpellLanguage, "en_US") << "only a plain name can name a dictionary file";
  EXPECT_EQ(state.RecentFiles, std::vector<std::string>{"/a.wlc"});
  // A file that does not exist reads as defaults and does not fail.
  EXPECT_EQ(ReadProgramState("/no/such/folder/ORVANE.INI").RecentFiles.size(), 0u);
}

TEST(ProgramState, WebPageOptionsAreReadWrittenAndSetByKey) {
  ProgramState state = ProgramStateFromText("[Lexiforge]\nHtmlShowSolution=0\nHtmlIgnoreAccents=1\n");
  EXPECT_EQ(state.HtmlShowSolution, 0);
  EXPECT_EQ(state.HtmlIgnoreAccents, 1);
  // 7 is neither 0 nor 1, so the default of 1 stands.
  EXPECT_EQ(ProgramStateFromText("[Lexiforge]\nHtmlShowSolution=7\n").HtmlShowSolution, 1)
      << "a damaged value keeps the default";

  struct Case {
    const char* key;
    const char* value;
    bool ok;
  };
  // A refused value must leave a message and an accepted one must leave the error empty; HtmlTimer
  // is not a key of this section.
  const Case cases[] = {{"HtmlShowSolution", "1", true}, {"HtmlIgnoreAccents", "0", true},
                        {"SpellLanguage", "he_IL", true}, {"HtmlShowSolution", "yes", false},
                        {"HtmlIgnoreAccents", "2", false}, {"SpellLanguage", "../x", false},
                        {"HtmlTimer", "1", false}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_EQ(SetProgramStateByKey(state, c.key, c.value, error), c.ok) << c.key << "=" << c.value;
    EXPECT_EQ(error.empty(), c.ok) << c.key;
  }
  // Only accepted values are kept: "yes" and "2" leave the earlier 1 and 0 in place.
  EXPECT_EQ(state.HtmlShowSolution, 1);
  EXPECT_EQ(state.HtmlIgnoreAccents, 0);
  EXPECT_EQ(state.SpellLanguage, "he_IL");
}

// The window's language: written once chosen, read back, set by --set, and a
// value that is no language code (a path, a script) reads as the system's.
TEST(ProgramState, TheProgramLanguageIsAKeptLanguageCode) {
  const fs::path dir = fs::temp_directory_path() / ("lexi_lang_" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path ini = dir / "ORVANE.INI";
  ProgramState state;
  // A default state does not write ProgramLanguage at all.
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  EXPECT_EQ(Read(ini).find("ProgramLanguage"), std::string::npos) << "unchosen: not written";

  std::string error;
  const struct {
    const char* value;
    bool ok;
  } cases[] = {{"fr", true},     {"he", true},      {"pt_BR", true}, {"", true},
               {"FR", false},    {"french", false}, {"f", false},    {"fr-FR", false},
               {"fr_br", false}, {"../x", false},   {"fr\n", false}};
  for (const auto& c : cases) {
    error.clear();
    // Each case starts from a fresh state holding "de", so a refused value can be seen to leave
    // the old one.
    ProgramState probe;
    probe.ProgramLanguage = "de";
    EXPECT_EQ(SetProgramStateByKey(probe, "ProgramLanguage", c.value, error), c.ok) << c.value;
    EXPECT_EQ(probe.ProgramLanguage, c.ok ? c.value : "de") << c.value;
    EXPECT_EQ(error.empty(), c.ok) << c.value;
  }
  EXPECT_TRUE(IsProgramStateKey("ProgramLanguage"));

  ASSERT_TRUE(SetProgramStateByKey(state, "ProgramLanguage", "ar", error));
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  EXPECT_EQ(ReadProgramState(ini).ProgramLanguage, "ar");
  // Back to the system's: the key stays, empty.
  state.ProgramLanguage.clear();
  ASSERT_TRUE(WriteProgramState(ini, state).ok);
  // After clearing, the key is still present with an empty value, and the old "ar" is gone.
  EXPECT_NE(Read(ini).find("ProgramLanguage="), std::string::npos);
  EXPECT_EQ(Read(ini).find("ProgramLanguage=ar"), std::string::npos);
  EXPECT_EQ(ReadProgramState(ini).ProgramLanguage, "");
  fs::remove_all(dir);

  // A path is not a language code, so it reads as empty, the system's language.
  EXPECT_EQ(ProgramStateFromText("[Lexiforge]\nProgramLanguage=../../etc\n").ProgramLanguage, "");
}

}  // namespace
}  // namespace lexi
