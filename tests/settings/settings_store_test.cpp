/*
 * Tests the settings store. It covers reading the settings file into Settings and InstructionTexts
 * and writing it back in place, the adjustments made on read and on write, clamping to the
 * controls' ranges, and getting or setting one key as text. Values are mostly compared through
 * GetSettingByKey, so each key is checked in the text form the file uses, with margins in
 * hundredths of an inch. The SettingsFile fixture gives each test its own folder and writes files
 * with WriteFileAtomically. Reference file images such as defaults.ini and foreign.ini are read
 * from the LEXI_SETTINGS_DATA folder.
 */
#include "settings/settings_store.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

#include "settings/ini_file.h"
#include "text/file_io.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

// If the file cannot be read, this records a test failure and returns whatever was read, possibly
// nothing.
std::string Slurp(const fs::path& path) {
  std::string bytes, error;
  EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
  return bytes;
}

std::string Data(const char* name) {
  return Slurp(fs::path(LEXI_SETTINGS_DATA) / name);
}

// Splits on the given separator. A last piece without a separator is kept, but a trailing
// separator adds no empty piece: "a\r\nb" gives {"a","b"} and "a\r\n" gives {"a"}.
std::vector<std::string> Lines(const std::string& bytes, const std::string& newline) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t at; (at = bytes.find(newline, start)) != std::string::npos;
       start = at + newline.size()) {
    lines.push_back(bytes.substr(start, at - start));
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

// Returns one key in the text form it would be written in; an unknown key counts as a test
// failure.
std::string Get(const Settings& s, const InstructionTexts& t, const std::string& key) {
  std::string value, error;
  EXPECT_TRUE(GetSettingByKey(s, t, key, value, error)) << error;
  return value;
}

// Uses the default instruction texts, which is enough for keys that are not instructions.
std::string Get(const Settings& s, const std::string& key) {
  return Get(s, DefaultInstructionTexts(), key);
}

// Parses text without touching a file; the instruction texts read along the way are discarded.
Settings ReadFrom(const std::string& text) {
  Settings s;
  InstructionTexts t;
  ReadSettingsFromText(text, s, t);
  return s;
}

class SettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name is part of the folder name, so the tests of one run never share a folder.
    dir_ = fs::temp_directory_path() /
           ("lexi_settings_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    file_ = dir_ / "ORVANE.INI";
  }
  void TearDown() override { fs::remove_all(dir_); }
  void Put(const std::string& bytes) { ASSERT_TRUE(WriteFileAtomically(file_, bytes).ok); }

  fs::path dir_;
  fs::path file_;
  Settings settings_;
  InstructionTexts texts_;
};

TEST_F(SettingsFile, NoFileGivesTheDefaultsAndLeavesACompleteFile) {
  // With no file present the read still succeeds and fills every default.
  const SettingsOutcome read = ReadSettings(file_, settings_, texts_);
  ASSERT_TRUE(read.ok) << read.message;
  EXPECT_DOUBLE_EQ(settings_.TopMargin, 0.5);
  EXPECT_DOUBLE_EQ(settings_.Gutter, 0.2);
  EXPECT_EQ(settings_.GraphicExt, ".BMP");
  EXPECT_EQ(settings_.FLastAct, 1);
  // PrnReview's default of 1 clears PrnCheck during the read adjustments, as the cases in
  // AppliesTheReadAdjustments show.
  EXPECT_EQ(settings_.PrnCheck, 0);  // PrnReview defaults to 1
  EXPECT_EQ(texts_[4], "CARD NO:");
  // The default text of entry 4 and its title differ only in the final punctuation.
  EXPECT_EQ(InstructionTitle(4), "CARD NO.");

  const SettingsOutcome written = WriteSettings(file_, settings_, texts_);
  ASSERT_TRUE(written.ok) << written.message;
  // Every key, in file order and section, with its default.
  EXPECT_EQ(Slurp(file_), Data("defaults.ini"));
  EXPECT_EQ(SettingsKeyList().size(), 160u);
}

TEST(SettingsRead, AppliesTheReadAdjustments) {
  // Each case reads one small file and checks the value after the read adjustments. Some
  // out-of-range values jump to a fixed value: MagicSize 7 or 2 becomes 3, and SudFontSize 7
  // becomes 12 while WSCFontSize 8 stays. Others are capped: ActBlank 80 becomes 50 and TextLine
  // 200 becomes 120. Grids are lowered to 36 by 20 first, so a start column of 37 against the
  // lowered 36 becomes 1, while 36 is kept.
  struct Case {
    const char* file;
    const char* key;
    const char* expected;
  } cases[] = {
      {"[Activity]\nMagicSize=7\n", "MagicSize", "3"},
      {"[Activity]\nMagicSize=2\n", "MagicSize", "3"},
      {"[Activity]\nMagicSize=5\n", "MagicSize", "5"},
      {"[Activity]\nFlashClear=1\n", "FlashClear", "0"},
      {"[Activity]\nActBlank=80\n", "ActBlank", "50"},
      {"[Activity]\nActMult=51\n", "ActMult", "50"},
      {"[Activity]\nActMatch=49\n", "ActMatch", "49"},
      {"[Activity]\nCWPClueCol=9\n", "CWPClueCol", "4"},
      {"[Activity]\nWSTotalCols=50\nWSTotalRows=30\n", "WSTotalCols", "36"},
      {"[Activity]\nWSTotalCols=50\nWSTotalRows=30\n", "WSTotalRows", "20"},
      {"[Activity]\nCWPTotalCols=99\nCWPTotalRows=99\n", "CWPTotalCols", "36"},
      {"[Activity]\nCWPTotalCols=99\nCWPTotalRows=99\n", "CWPTotalRows", "20"},
      // The start cell is checked against the lowered grid.
      {"[Activity]\nWSTotalCols=50\nWSStartCol=36\n", "WSStartCol", "36"},
      {"[Activity]\nWSTotalCols=50\nWSStartCol=37\n", "WSStartCol", "1"},
      {"[Activity]\nWSTotalRows=10\nWSStartRow=11\n", "WSStartRow", "1"},
      {"[Activity]\nCWPTotalCols=10\nCWPStartCol=11\n", "CWPStartCol", "1"},
      {"[Activity]\nCWPTotalRows=10\nCWPStartRow=10\n", "CWPStartRow", "10"},
      {"[Activity]\nTextLine=200\n", "TextLine", "120"},
      {"[Activity]\nTextLine=39\n", "TextLine", "40"},
      {"[General]\nWLFontSize=6\n", "WLFontSize", "12"},
      {"[General]\nWLFontSize=72\n", "WLFontSize", "72"},
      {"[Activity]\nSudFontSize=7\n", "SudFontSize", "12"},
      {"[Activity]\nWSCFontSize=8\n", "WSCFontSize", "8"},
      {"[Printer]\nPrnReview=1\nPrnCheck=1\n", "PrnCheck", "0"},
      {"[Printer]\nPrnReview=0\nPrnCheck=1\n", "PrnCheck", "1"},
      {"[General]\nFLastAct=0\n", "FLastAct", "1"},
      {"[General]\nFLastAct=13\n", "FLastAct", "13"},
      {"[General]\nGraphicExt=JPG\n", "GraphicExt", ".BMP"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get(ReadFrom(c.file), c.key), c.expected) << c.file;
  }
}

TEST(SettingsRead, StripsBlanksAndEnclosingQuotesAndToleratesGarbage) {
  // Blanks around a value are dropped. A value that both starts and ends with a quote loses only
  // that pair, so the blanks inside survive, and an unpaired quote stays. Numbers may carry a
  // sign; anything else, including fractions, hex, two numbers or a value too large for an int,
  // gives the default 1.
  struct Case {
    const char* line;  // in [Heading] or [Activity]
    const char* key;
    const char* expected;
  } cases[] = {
      {"TopLeft=  Room 12  ", "TopLeft", "Room 12"},
      {"TopLeft=\"  Room 12 \"", "TopLeft", "  Room 12 "},
      {"TopLeft= \"Room\" 12\"", "TopLeft", "Room\" 12"},
      {"TopLeft=\"Room 12", "TopLeft", "\"Room 12"},
      {"TopLeft=\"\"", "TopLeft", ""},
      {"TopLeft=", "TopLeft", ""},
      {"topleft=lower-case key", "TopLeft", "lower-case key"},
      {"WhichHeading= \"1\" ", "WhichHeading", "1"},
      {"WhichHeading=-1", "WhichHeading", "-1"},
      {"WhichHeading=+1", "WhichHeading", "1"},
      // Not numbers: the default.
      {"HeadSpacing=12abc", "HeadSpacing", "1"},
      {"HeadSpacing=abc", "HeadSpacing", "1"},
      {"HeadSpacing=", "HeadSpacing", "1"},
      {"HeadSpacing=1.5", "HeadSpacing", "1"},
      {"HeadSpacing=0x10", "HeadSpacing", "1"},
      {"HeadSpacing=+-3", "HeadSpacing", "1"},
      {"HeadSpacing=99999999999", "HeadSpacing", "1"},
      {"HeadSpacing=1 2", "HeadSpacing", "1"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get(ReadFrom(std::string("[Heading]\n") + c.line + "\n"), c.key), c.expected)
        << c.line;
  }
  // A Windows-1252 file, a UTF-8 one and one with a byte order mark.
  EXPECT_EQ(ReadFrom("[Preferences]\nTeacherName=Mme Cl\xE9ment\n").TeacherName, "Mme Cl\u00E9ment");
  EXPECT_EQ(ReadFrom("[Preferences]\nTeacherName=Mme Cl\xC3\xA9ment\n").TeacherName,
            "Mme Cl\u00E9ment");
  EXPECT_EQ(ReadFrom("\xEF\xBB\xBF[Preferences]\nTeacherName=\xCE\xA9\n").TeacherName, "\u03A9");
  // Binary junk reads as defaults without harm.
  std::string junk;
  // Four kilobytes of varied bytes, then broken section headers and lines with no key. Appending a
  // string literal stops at its \0, so WhichForm=2 never reaches the text and WhichForm keeps its
  // default of 1.
  for (int i = 0; i < 4096; ++i) junk += static_cast<char>((i * 7919) % 256);
  junk += "\n[Activity\n=\n[]\n=5\n[Activity]\n\0WhichForm=2\n";
  EXPECT_EQ(ReadFrom(junk).WhichForm, 1);
}

TEST(SettingsRead, MarginsAreHundredthsOfAnInch) {
  // The file holds hundredths and memory holds inches: 75 gives 0.75, 5 gives 0.05, and the
  // non-number gives the default 0.5.
  const Settings s = ReadFrom("[Printer]\nTopMargin=75\nGutter=5\nLeftMargin=abc\n");
  EXPECT_DOUBLE_EQ(s.TopMargin, 0.75);
  EXPECT_DOUBLE_EQ(s.Gutter, 0.05);
  EXPECT_DOUBLE_EQ(s.LeftMargin, 0.5);
  EXPECT_EQ(Get(s, "TopMargin"), "75");

  struct Case {
    double inches;
    int hundredths;
  } cases[] = {{0.333, 33}, {0.29, 29}, {0.125, 12},   {0.375, 38}, {0.625, 62},
               {0.875, 88}, {1.0, 100}, {-0.125, -12}, {7.0, 700},  {1e300, INT_MAX}};
  for (const Case& c : cases) EXPECT_EQ(InchesToHundredths(c.inches), c.hundredths) << c.inches;
}

TEST_F(SettingsFile, WritesTheFixedKeysAndTheWriteAdjustments) {
  Put("[Preferences]\nProgName=OTHER\nCopyright=someone\nVersion=4.10\nBuild=77\n");
  ASSERT_TRUE(ReadSettings(file_, settings_, texts_).ok);
  settings_.GraphicExt = "JPG";
  settings_.WSTotalCols = 10;
  settings_.WSStartCol = 12;
  settings_.WSStartRow = 5;
  settings_.CWPTotalRows = 4;
  settings_.CWPStartRow = 5;
  settings_.TopMargin = 0.333;
  settings_.FormLocation = 0;
  // The last four arguments are the window's current width, height, top and left, as the later
  // checks of MFWidth, MFHeight, MFTop and MFLeft show.
  const SettingsOutcome saved = SaveAllSettings(file_, settings_, texts_, 1024, 700, 40, 30);
  ASSERT_TRUE(saved.ok) << saved.message;

  IniDocument doc(Slurp(file_));
  auto value = [&](const char* section, const char* key) {
    std::string v;
    EXPECT_TRUE(doc.Get(section, key, v)) << key;
    return v;
  };
  EXPECT_EQ(value("Preferences", "ProgName"), "LEXIFORGE");
  EXPECT_EQ(value("Preferences", "Copyright"), kCopyrightNotice);
  EXPECT_EQ(value("Preferences", "Version"), "5.00");
  EXPECT_EQ(value("Preferences", "Build"), "0");
  EXPECT_EQ(value("General", "GraphicExt"), ".BMP");
  // The write adjustments reset to 1 any start cell that lies past its grid: column 12 against 10
  // columns and CWP row 5 against 4 rows. Row 5 fits and is kept, and 0.333 inches is written as
  // 33.
  EXPECT_EQ(value("Activity", "WSStartCol"), "1");
  EXPECT_EQ(value("Activity", "WSStartRow"), "5");
  EXPECT_EQ(value("Activity", "CWPStartRow"), "1");
  EXPECT_EQ(value("Printer", "TopMargin"), "33");
  // With FormLocation 0 the file gets the standard window, memory the real one.
  EXPECT_EQ(value("Preferences", "MFTop"), "10");
  EXPECT_EQ(value("Preferences", "MFLeft"), "10");
  EXPECT_EQ(value("Preferences", "MFHeight"), "580");
  EXPECT_EQ(value("Preferences", "MFWidth"), "795");
  // Memory takes the four numbers passed to SaveAllSettings, even though the file got the standard
  // ones.
  EXPECT_EQ(settings_.MFWidth, 1024);
  EXPECT_EQ(settings_.MFHeight, 700);
  EXPECT_EQ(settings_.MFTop, 40);
  EXPECT_EQ(settings_.MFLeft, 30);
  // The adjustments that belong to memory are taken over.
  EXPECT_EQ(settings_.GraphicExt, ".BMP");
  EXPECT_EQ(settings_.WSStartCol, 1);
  EXPECT_EQ(settings_.CWPStartRow, 1);

  settings_.FormLocation = 1;
  // With FormLocation 1, the window numbers passed in are written as they are.
  ASSERT_TRUE(SaveAllSettings(file_, settings_, texts_, 900, 600, 20, 15).ok);
  doc = IniDocument(Slurp(file_));
  EXPECT_EQ(value("Preferences", "MFWidth"), "900");
  EXPECT_EQ(value("Preferences", "MFHeight"), "600");
  EXPECT_EQ(value("Preferences", "MFTop"), "20");
  EXPECT_EQ(value("Preferences", "MFLeft"), "15");
}

TEST_F(SettingsFile, EachKeyIsWrittenFromItsOwnValue) {
  // Keys next to each other with equal defaults are easy to mix up.
  settings_.FormLocation = 1;
  settings_.MFTop = 1;
  settings_.MFLeft = 2;
  settings_.MFHeight = 3;
  settings_.MFWidth = 4;
  settings_.FLangLeft = 5;
  settings_.FLangTop = 6;
  // These inches should appear in the file as the hundredths 7 to 11.
  settings_.TopMargin = 0.07;
  settings_.BottomMargin = 0.08;
  settings_.LeftMargin = 0.09;
  settings_.RightMargin = 0.10;
  settings_.Gutter = 0.11;
  settings_.WSStartCol = 12;
  settings_.WSStartRow = 13;
  settings_.CWPStartCol = 14;
  settings_.CWPStartRow = 15;
  settings_.ActBlank = 16;
  settings_.ActCrypto = 17;
  settings_.ActJuggle = 18;
  settings_.ActMatch = 19;
  settings_.ActMult = 21;
  settings_.WLDrive = "/home/anna/Documents/Orvane/";
  settings_.WLName1 = "planets";
  settings_.WLName2 = "moons";
  settings_.WSFontSize = 22;
  settings_.WSCFontSize = 23;
  settings_.CWPFontSize = 9;
  settings_.CWCFontSize = 10;
  texts_ = DefaultInstructionTexts();
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);
  const std::string text = Slurp(file_);
  for (const char* line :
       {"MFTop=1\n",         "MFLeft=2\n",       "MFHeight=3\n",
        "MFWidth=4\n",       "FLangLeft=5\n",    "FLangTop=6\n",
        "TopMargin=7\n",     "BottomMargin=8\n", "LeftMargin=9\n",
        "RightMargin=10\n",  "Gutter=11\n",      "WSStartCol=12\n",
        "WSStartRow=13\n",   "CWPStartCol=14\n", "CWPStartRow=15\n",
        "ActBlank=16\n",     "ActCrypto=17\n",   "ActJuggle=18\n",
        "ActMatch=19\n",     "ActMult=21\n",     "WLDrive=/home/anna/Documents/Orvane/\n",
        "WLName1=planets\n", "WLName2=moons\n",  "WSFontSize=22\n",
        "WSCFontSize=23\n",  "CWPFontSize=9\n",  "CWCFontSize=10\n"}) {
    // The leading "\n" ties each match to the start of a line, so one key cannot match inside a
    // longer one.
    EXPECT_NE(text.find(std::string("\n") + line), std::string::npos) << line;
  }
  Settings back;
  InstructionTexts backTexts;
  ASSERT_TRUE(ReadSettings(file_, back, backTexts).ok);
  // Reading applies the read adjustments, so the expected values are the written ones after those
  // same adjustments, compared for every key in the list.
  Settings expected = settings_;
  ApplyReadAdjustments(expected);
  for (const auto& [section, key] : SettingsKeyList()) {
    EXPECT_EQ(Get(back, backTexts, key), Get(expected, texts_, key)) << key;
  }
}

// Reading drops blanks at the ends and a pair of enclosing quotes, so such
// values must be written quoted; every other value stays as it is.
TEST_F(SettingsFile, TextValuesReadBackAsTheyWereWritten) {
  texts_ = DefaultInstructionTexts();
  settings_.TeacherName = "  Ms. Lane ";
  // Both of these would lose their quotes on reading if they were written bare.
  settings_.TopLeft = "\"Room 12\"";
  settings_.TopRight = "\"";
  settings_.BottomRight = "a \"b\" c";
  settings_.WSHidden = "\tTAB";
  texts_[3] = " indented";
  // Written bare, two quotes would read back as an empty entry.
  texts_[4] = "\"\"";
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);
  const std::string text = Slurp(file_);
  // The blanks at the ends force quotes around the value; the quotes inside BottomRight alone do
  // not.
  EXPECT_NE(text.find("\nTeacherName=\"  Ms. Lane \"\n"), std::string::npos);
  EXPECT_NE(text.find("\nBottomRight=a \"b\" c\n"), std::string::npos);

  Settings back;
  InstructionTexts backTexts;
  ASSERT_TRUE(ReadSettings(file_, back, backTexts).ok);
  EXPECT_EQ(back.TeacherName, settings_.TeacherName);
  EXPECT_EQ(back.TopLeft, settings_.TopLeft);
  EXPECT_EQ(back.TopRight, settings_.TopRight);
  EXPECT_EQ(back.BottomRight, settings_.BottomRight);
  EXPECT_EQ(back.WSHidden, settings_.WSHidden);
  EXPECT_EQ(backTexts[3], texts_[3]);
  EXPECT_EQ(backTexts[4], texts_[4]);
}

TEST_F(SettingsFile, CarriesOtherProgramsKeysByteForByteInPlace) {
  const std::string original = Data("foreign.ini");
  Put(original);
  ASSERT_TRUE(ReadSettings(file_, settings_, texts_).ok);
  EXPECT_EQ(settings_.TipNumber, 17);
  EXPECT_EQ(settings_.TeacherName, "Mrs. O\u00E9 Brien");
  EXPECT_DOUBLE_EQ(settings_.TopMargin, 0.75);
  // An entry that is present with no text reads as empty, not as its default.
  EXPECT_EQ(texts_[2], "");  // an emptied entry stays empty
  EXPECT_EQ(texts_[31], "");
  EXPECT_EQ(texts_[38], "Abajo");
  EXPECT_EQ(texts_[1], "BINGO");  // a missing one reads as its default
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);

  const std::string written = Slurp(file_);
  // The file keeps its CR LF line ends, added lines included.
  size_t bareNewlines = 0;
  for (size_t i = 0; i < written.size(); ++i) {
    // Counts LF bytes with no CR before them.
    if (written[i] == '\n' && (i == 0 || written[i - 1] != '\r')) ++bareNewlines;
  }
  EXPECT_EQ(bareNewlines, 0u);

  const auto before = Lines(original, "\r\n");
  const auto after = Lines(written, "\r\n");
  std::vector<std::string> ourKeys;
  for (const auto& [section, key] : SettingsKeyList()) ourKeys.push_back(key);
  // A line counts as ours if the text before '=' is one of our keys, if it is one of the three
  // section headers we may add, or if it is empty.
  auto isOurs = [&](const std::string& line) {
    const std::string name = line.substr(0, line.find('='));
    return std::find(ourKeys.begin(), ourKeys.end(), name) != ourKeys.end() ||
           line == "[General]" || line == "[Heading]" || line == "[Activity]" || line.empty();
  };
  // Every line that is not one of our keys survives unchanged and in order;
  // whatever was added in between is ours.
  size_t j = 0;
  // Walks the original lines in order while advancing j through the written lines. Every written
  // line skipped over must be ours, and every foreign line must be found in order.
  for (const std::string& line : before) {
    // Our keys that the fixture holds are checked below.
    const std::string trimmed = line.substr(std::min(line.find_first_not_of(' '), line.size()));
    // Instruction keys count as ours, except Inst41, which SetSettingByKey refuses as unknown and
    // which is therefore foreign.
    bool ours = trimmed.rfind("Inst", 0) == 0 && trimmed.rfind("Inst41", 0) != 0;
    for (const char* key : {"TopMargin", "TeacherName", "TipNumber", "MFTop"}) {
      ours = ours || trimmed.rfind(key, 0) == 0;
    }
    if (ours) continue;
    while (j < after.size() && after[j] != line) {
      EXPECT_TRUE(isOurs(after[j])) << "unexpected line: " << after[j];
      ++j;
    }
    ASSERT_LT(j, after.size()) << "lost line: " << line;
    ++j;
  }
  // Our keys that were there are replaced on their own lines.
  auto at = [&](const std::string& line) {
    return std::find(after.begin(), after.end(), line) - after.begin();
  };
  // Each key that was present is rewritten on the same line under its own header, not moved to the
  // end.
  EXPECT_EQ(at("TipNumber=17"), at("[Preferences]") + 1);
  EXPECT_EQ(at("TeacherName=Mrs. O\xE9 Brien"), at("[Preferences]") + 2);
  // MFTop is written as the standard 10 and stays right after the foreign line it followed.
  EXPECT_EQ(at("MFTop=10"), at("OtherProgFlag=yes") + 1);
  EXPECT_EQ(at("TopMargin=75"), at("[Printer]") + 1);
  EXPECT_EQ(at("Inst02="), at("[Instructions]") + 1);
  EXPECT_EQ(at("Inst31="), at("[Instructions]") + 2);
  EXPECT_EQ(at("Inst38=Abajo"), at("[Instructions]") + 3);
  EXPECT_LT(at("Inst41=kept too"), at("[Crossword]"));

  // Writing again changes nothing.
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);
  // A second write of the same values must give identical bytes.
  EXPECT_EQ(Slurp(file_), written);
}

TEST_F(SettingsFile, Windows1252WhileEveryValueFitsThenUtf8WithAMark) {
  // The foreign value holds bytes that are not valid UTF-8, which the store must carry through in
  // both encodings.
  Put("; other program\r\n[Other]\r\nName=Gr\xFC\xDF Gott\r\n");
  ASSERT_TRUE(ReadSettings(file_, settings_, texts_).ok);
  settings_.TeacherName = "Mme Cl\u00E9ment";
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);
  std::string bytes = Slurp(file_);
  // é fits in Windows-1252, so it is written as a single byte and the foreign line stays
  // unchanged.
  EXPECT_NE(bytes.find("TeacherName=Mme Cl\xE9ment\r\n"), std::string::npos);
  EXPECT_EQ(bytes.rfind("; other program\r\n[Other]\r\nName=Gr\xFC\xDF Gott\r\n", 0), 0u);

  // A Greek name does not fit: the whole file turns UTF-8 with a mark, the
  // other program's text kept as the same characters.
  settings_.TeacherName = "\u039A\u03B1\u03C1\u03B1\u03C2";
  texts_[5] = "\u0412\u0441\u0451";
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);
  bytes = Slurp(file_);
  // Switching to UTF-8 also converts the foreign text, so it keeps the same characters, and the
  // mark is placed before everything.
  EXPECT_EQ(bytes.rfind("\xEF\xBB\xBF; other program\r\n[Other]\r\nName=Gr\xC3\xBC\xC3\x9F Gott\r\n", 0), 0u);
  Settings back;
  InstructionTexts backTexts;
  ASSERT_TRUE(ReadSettings(file_, back, backTexts).ok);
  EXPECT_EQ(back.TeacherName, settings_.TeacherName);
  EXPECT_EQ(backTexts[5], texts_[5]);

  // Back to values that fit: Windows-1252 again, the mark gone.
  settings_.TeacherName = "Mme Cl\u00E9ment";
  texts_[5] = "x";
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);
  // Switching back converts the foreign text to single bytes again and drops the mark.
  EXPECT_EQ(Slurp(file_).rfind("; other program\r\n[Other]\r\nName=Gr\xFC\xDF Gott\r\n", 0), 0u) << Slurp(file_).substr(0, 120);
  ASSERT_TRUE(ReadSettings(file_, back, backTexts).ok);
  EXPECT_EQ(back.TeacherName, "Mme Cl\u00E9ment");
}

TEST_F(SettingsFile, AnEmptiedInstructionStaysEmpty) {
  texts_ = DefaultInstructionTexts();
  // Emptied entries are written with empty values, so reading them back does not bring in the
  // defaults.
  texts_[31] = "";
  texts_[2] = "";
  texts_[38] = "Abajo";
  ASSERT_TRUE(WriteSettings(file_, settings_, texts_).ok);
  InstructionTexts back;
  ASSERT_TRUE(ReadSettings(file_, settings_, back).ok);
  EXPECT_EQ(back[31], "");
  EXPECT_EQ(back[2], "");
  EXPECT_EQ(back[38], "Abajo");
  // An entry left alone keeps its default.
  EXPECT_EQ(back[3], "SPACE");
}

// Writes with a file size limit, so the new file cannot be completed even
// though we run with every permission.
SettingsOutcome WriteWithSizeLimit(const fs::path& file, Settings& s, const InstructionTexts& t,
                                   bool saveAll) {
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // With SIGXFSZ ignored, going past the limit makes the write fail with "File too large" instead
  // of ending the process.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit tight = old;
  // 64 bytes is far below the size of a file that holds every key.
  tight.rlim_cur = 64;
  setrlimit(RLIMIT_FSIZE, &tight);
  SettingsOutcome out =
      saveAll ? SaveAllSettings(file, s, t, 1000, 800, 5, 6) : WriteSettings(file, s, t);
  // The old limit and signal handler are restored before returning, so the tests that follow can
  // write freely.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  return out;
}

TEST_F(SettingsFile, AFailedWriteKeepsTheOldFileAndTheValuesInMemory) {
  const std::string old = "[Other]\r\nA=1\r\n";
  Put(old);
  ASSERT_TRUE(ReadSettings(file_, settings_, texts_).ok);
  // These values would be changed by the write adjustments, and FormLocation 1 lets
  // SaveAllSettings overwrite the window numbers; a failed write must apply neither.
  settings_.GraphicExt = "PNG";
  settings_.WSTotalCols = 5;
  settings_.WSStartCol = 9;
  settings_.FormLocation = 1;
  const Settings before = settings_;

  for (bool saveAll : {false, true}) {
    const SettingsOutcome out = WriteWithSizeLimit(file_, settings_, texts_, saveAll);
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.message.find("File too large"), std::string::npos) << out.message;
    EXPECT_EQ(Slurp(file_), old);
    EXPECT_EQ(settings_.GraphicExt, "PNG");
    EXPECT_EQ(settings_.WSStartCol, 9);
    EXPECT_EQ(settings_.MFWidth, before.MFWidth);
    EXPECT_EQ(settings_.MFLeft, before.MFLeft);
  }
  // Only the settings file remains, so the failed attempts left no temporary file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);

  // A folder where the file should be: the reason is given, nothing is lost.
  fs::remove(file_);
  // A folder now stands at the file's path, so the write cannot replace it.
  fs::create_directory(file_);
  const SettingsOutcome out = WriteSettings(file_, settings_, texts_);
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find("Is a directory"), std::string::npos) << out.message;
  EXPECT_TRUE(fs::is_directory(file_));
  EXPECT_EQ(settings_.GraphicExt, "PNG");
}

TEST_F(SettingsFile, AnUnreadableFileGivesDefaultsAndSaysWhy) {
  fs::create_directory(file_);
  // The read fails, yet settings and texts still hold their defaults, as the next two checks
  // confirm.
  const SettingsOutcome out = ReadSettings(file_, settings_, texts_);
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find("Is a directory"), std::string::npos) << out.message;
  EXPECT_EQ(settings_.WSTotalCols, 20);
  EXPECT_EQ(texts_[1], "BINGO");
}

TEST(SettingsClamp, BringsGarbageIntoTheControlsRanges) {
  Settings s = ReadFrom(
      "[General]\nFLastAct=99\nWLFontSize=900\nJPegQuality=0\n"
      "[Printer]\nTopMargin=-300\nBottomMargin=5000\nLeftMargin=0\nRightMargin=800\n"
      "Gutter=-1\n"
      "[Heading]\nHeadSpacing=7\n"
      "[Activity]\nWhichForm=9\nBingoPage=0\nBingoForms=-4\nBingoLine=99\nBingoFontSize=100\n"
      "ActCrypto=-5\nActMatch=1\nActMult=0\nActExtra=9\nCryptoHelp=-1\nBlankHelp=5\n"
      "JuggleHelp=3\nMagicHelp=3\nFlashType=0\nFlashRows=99\nMagicClueCnt=0\n"
      "WSTotalCols=0\nWSTotalRows=-3\nWSStartCol=-2\nWSStartRow=0\nWSForms=1000\n"
      "WSReverse=-1\nCWPClueCol=-7\nWSHidden=" +
      std::string(60, 'Q') + "\nCWPTotalCols=-9\nSudLevel=77\n");
  ClampToControlRanges(s);
  // Values outside a control's range are brought back inside it: TopMargin -300 becomes 30,
  // BottomMargin 5000 becomes 900, WSForms 1000 becomes 40, FLastAct 99 becomes 1, and WSHidden is
  // cut to 40 characters. The keys of other programs are left untouched.
  struct Case {
    const char* key;
    std::string expected;
  } cases[] = {
      {"FLastAct", "1"},
      {"WLFontSize", "24"},
      {"JPegQuality", "30"},
      {"TopMargin", "30"},
      {"BottomMargin", "900"},
      {"LeftMargin", "30"},
      {"RightMargin", "700"},
      {"Gutter", "10"},
      {"HeadSpacing", "1"},
      {"WhichForm", "3"},
      {"BingoPage", "1"},
      {"BingoForms", "1"},
      {"BingoLine", "4"},
      {"BingoFontSize", "24"},
      {"ActCrypto", "1"},
      {"ActMatch", "2"},
      {"ActMult", "4"},
      {"ActExtra", "4"},
      {"CryptoHelp", "0"},
      {"BlankHelp", "1"},
      {"JuggleHelp", "2"},
      {"MagicHelp", "2"},
      {"FlashType", "1"},
      {"FlashRows", "8"},
      {"MagicClueCnt", "1"},
      {"WSTotalCols", "3"},
      {"WSTotalRows", "3"},
      {"WSStartCol", "1"},
      {"WSStartRow", "1"},
      {"WSForms", "40"},
      {"WSReverse", "0"},
      {"CWPClueCol", "1"},
      {"WSHidden", std::string(40, 'Q')},
      // Keys of the other programs are carried as they are.
      {"CWPTotalCols", "-9"},
      {"SudLevel", "77"},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(s, c.key), c.expected) << c.key;

  // Values already in range are left alone.
  Settings defaults;
  // The defaults after the read adjustments are what a read would give, which makes them the
  // baseline for clamping.
  ApplyReadAdjustments(defaults);
  Settings clamped = defaults;
  ClampToControlRanges(clamped);
  for (const auto& [section, key] : SettingsKeyList()) {
    if (std::string(key) == "MagicClueCnt") continue;  // its default 0 is below the control's 1
    EXPECT_EQ(Get(clamped, key), Get(defaults, key)) << key;
  }
  EXPECT_EQ(clamped.MagicClueCnt, 1);
}

TEST(SettingsClamp, TheHiddenPhraseKeepsFortyWholeLetters) {
  std::string greek;
  for (int i = 0; i < 41; ++i) greek += "\xCE\xB1";  // α, two bytes each
  std::string marked;
  for (int i = 0; i < 41; ++i) marked += "e\xCC\x81";  // e + combining acute
  for (const std::string& phrase : {greek, marked}) {
    Settings s;
    s.WSHidden = phrase;
    ClampToControlRanges(s);
    // Each phrase is 41 equal characters: 2 bytes for α, and 3 bytes for e with its combining
    // accent. Keeping 40 leaves 80 and 120 bytes, so no accent is split from its letter.
    EXPECT_EQ(s.WSHidden, phrase.substr(0, phrase.size() / 41 * 40));
  }
}

TEST(SettingsByKey, SetsAndGetsOneKeyFromText) {
  Settings s;
  InstructionTexts t = DefaultInstructionTexts();
  std::string error;
  // Setting takes the file's text form: blanks trimmed, quotes dropped, margins in hundredths, and
  // instruction keys as InstNN in any case.
  struct Ok {
    const char* key;
    const char* value;
    const char* reads;
  } oks[] = {
      {"WSTotalCols", "30", "30"},    {"wstotalrows", " 12 ", "12"},
      {"TopMargin", "75", "75"},      {"TeacherName", "\"Mr. Lee\"", "Mr. Lee"},
      {"Inst02", "GRATIS", "GRATIS"}, {"inst31", "Find the phrase.", "Find the phrase."},
      {"WSHidden", "", ""},           {"WhichForm", "-2", "-2"},
  };
  for (const Ok& c : oks) {
    EXPECT_TRUE(SetSettingByKey(s, t, c.key, c.value, error)) << c.key << ": " << error;
    EXPECT_EQ(Get(s, t, c.key), c.reads) << c.key;
  }
  EXPECT_EQ(s.WSTotalCols, 30);
  EXPECT_DOUBLE_EQ(s.TopMargin, 0.75);
  EXPECT_EQ(t[2], "GRATIS");
  // Version reads "5.00" even though it was never set.
  EXPECT_EQ(Get(s, t, "Version"), "5.00");

  // Inst00, Inst41, a one-digit number and a three-digit number are all unknown keys. The fixed
  // keys, numbers with a tail, decimal margins and multi-line text are refused, each with a
  // message.
  struct Bad {
    const char* key;
    const char* value;
    const char* says;
  } bads[] = {
      {"NoSuchKey", "1", "Unknown setting \"NoSuchKey\""},
      {"Inst41", "x", "Unknown setting"},
      {"Inst00", "x", "Unknown setting"},
      {"Inst5", "x", "Unknown setting"},
      {"Inst005", "x", "Unknown setting"},
      {"WhichForm", "abc", "WhichForm takes a whole number"},
      {"WhichForm", "2x", "whole number"},
      {"TopMargin", "0.75", "hundredths of an inch"},
      {"ProgName", "OTHER", "set by the program"},
      {"TeacherName", "two\nlines", "single line"},
  };
  // A refused set must leave every value as it was.
  const Settings before = s;
  for (const Bad& c : bads) {
    error.clear();
    EXPECT_FALSE(SetSettingByKey(s, t, c.key, c.value, error)) << c.key;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  EXPECT_EQ(s.WhichForm, before.WhichForm);
  EXPECT_DOUBLE_EQ(s.TopMargin, before.TopMargin);
  EXPECT_EQ(s.TeacherName, before.TeacherName);

  std::string value;
  EXPECT_FALSE(GetSettingByKey(s, t, "Nope", value, error));
  EXPECT_NE(error.find("Unknown setting"), std::string::npos);
}

}  // namespace
}  // namespace lexi
