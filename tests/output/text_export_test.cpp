/*
 * Checks ExportActivityText, which writes an activity's text form to one file, and
 * ActivityClipboardText, which returns the same lines joined for the clipboard. The fixture gives
 * each test its own temporary directory and a two-word fill-in state. Files are compared with
 * BuildActivityText's lines, each ended by CR LF. The bytes are Windows-1252 when every character
 * fits and UTF-8 with a byte order mark otherwise. Both functions refuse card activities with a
 * message naming the activity and the target.
 */
#include <gtest/gtest.h>

#include "text/unicode_text.h"

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures.h"
#include "output/text_export.h"
#include "output/text_form.h"
#include "text/file_io.h"

namespace lexi {
namespace {

using testing::BaseSettings;
using testing::Items;
using testing::Topic;

namespace fs = std::filesystem;

class TextExport : public ::testing::Test {
 protected:
  void SetUp() override {
    // The run's random seed and the test name go into the directory name, so each test works in a
    // directory of its own; removing it first drops what an earlier run left.
    dir_ = fs::temp_directory_path() /
           ("lexi_text_export_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    state_.ActivityType = kFillIn;
    state_.ActivityWords = Items({"FOG", "RAIN"});
    // The second clue's accented letters fit Windows-1252, so the first writes come out in that
    // encoding.
    state_.ActivityClues = Items({"Low cloud", "Wet weather \u00E9t\u00E9"});
    state_.WordsUsed = 2;
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Read(const fs::path& path) {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    return bytes;
  }

  fs::path dir_;
  ActivityState state_;
  Settings settings_ = BaseSettings();
  InstructionTexts texts_ = DefaultInstructionTexts();
  WordList list_ = Topic("Weather");
};

TEST_F(TextExport, RefusesCardActivities) {
  const std::pair<int, const char*> cases[] = {
      {kBingo, "Bingo Cards can not be saved as a text file."},
      {kFlashCards, "Flash Cards can not be saved as a text file."},
  };
  for (const auto& [type, message] : cases) {
    state_.ActivityType = type;
    const auto out = ExportActivityText({dir_, "unit4", ExportFormat::Txt}, state_, settings_,
                                        texts_, list_);
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.message, message);
    // A refusal creates no file at all.
    EXPECT_TRUE(fs::is_empty(dir_));
  }
}

TEST_F(TextExport, WritesCrLfLinesInWindows1252WhenTheyFit) {
  settings_.WhichForm = 2;
  const auto out = ExportActivityText({dir_, "unit4", ExportFormat::Txt}, state_, settings_,
                                      texts_, list_);
  ASSERT_TRUE(out.ok) << out.message;
  EXPECT_EQ(out.path, dir_ / "unit4-FL-T.txt");
  std::string expected;
  // The expected bytes are the same built lines, each ended by CR LF, then encoded as
  // Windows-1252, so the accented clue appears as single bytes.
  for (const auto& line : BuildActivityText(state_, settings_, texts_, list_)) {
    expected += line + "\r\n";
  }
  expected = EncodeCp1252(expected).bytes;  // every character fits
  const std::string bytes = Read(out.path);
  EXPECT_EQ(bytes, expected);
  EXPECT_NE(bytes.find("Wet weather \xE9t\xE9\r\n"), std::string::npos);
  // Only the one file is written, with no temporary file left beside it.
  EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(dir_), {}).size(), 1u);

  // ActFileName 0: the base alone; an existing file is replaced.
  settings_.ActFileName = 0;
  std::string old(5000, 'x');
  // A longer file already sits at the plain name; the export must replace it whole, leaving none
  // of its x bytes after the new text.
  ASSERT_TRUE(WriteFileAtomically(dir_ / "unit4.txt", old).ok);
  const auto plain = ExportActivityText({dir_, "unit4", ExportFormat::Txt}, state_, settings_,
                                        texts_, list_);
  ASSERT_TRUE(plain.ok);
  EXPECT_EQ(Read(dir_ / "unit4.txt"), expected);

  // A clue Windows-1252 cannot hold: the file is UTF-8 with a byte order mark.
  state_.ActivityClues = Items({"Low cloud", "\u03BF\u03BC\u03AF\u03C7\u03BB\u03B7"});
  ASSERT_TRUE(ExportActivityText({dir_, "unit4", ExportFormat::Txt}, state_, settings_, texts_,
                                 list_).ok);
  const std::string utf8 = Read(dir_ / "unit4.txt");
  EXPECT_EQ(utf8.rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(utf8.find("2. \u03BF\u03BC\u03AF\u03C7\u03BB\u03B7\r\n"), std::string::npos);
}

TEST_F(TextExport, ReportsTheSystemReason) {
  const auto out = ExportActivityText({dir_ / "missing", "unit4", ExportFormat::Txt}, state_,
                                      settings_, texts_, list_);
  EXPECT_FALSE(out.ok);
  // The message carries the system's own text for the failed write, and the missing directory is
  // not created.
  EXPECT_NE(out.message.find("No such file or directory"), std::string::npos) << out.message;
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
}

TEST_F(TextExport, ClipboardText) {
  auto out = ActivityClipboardText(state_, settings_, texts_, list_);
  ASSERT_TRUE(out.hasText);
  EXPECT_TRUE(out.message.empty());
  const auto lines = BuildActivityText(state_, settings_, texts_, list_);
  EXPECT_EQ(out.text, JoinTextLines(lines));
  // JoinTextLines puts CR LF between lines and none after the last, and keeps empty lines.
  EXPECT_EQ(JoinTextLines({"a", "", "b"}), "a\r\n\r\nb");

  const std::pair<int, const char*> refusals[] = {
      {kBingo, "Bingo Cards can not be copied to the clipboard."},
      {kFlashCards, "Flash Cards can not be copied to the clipboard."},
  };
  for (const auto& [type, message] : refusals) {
    state_.ActivityType = type;
    out = ActivityClipboardText(state_, settings_, texts_, list_);
    EXPECT_FALSE(out.hasText);
    EXPECT_EQ(out.message, message);
  }

  // Nothing built: nothing happens, not even a message.
  state_.WordsUsed = 0;
  out = ActivityClipboardText(state_, settings_, texts_, list_);
  EXPECT_FALSE(out.hasText);
  EXPECT_TRUE(out.message.empty());
}

}  // namespace
}  // namespace lexi
