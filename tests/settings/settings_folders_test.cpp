/*
 * Tests SetUpSettingsFolders, which takes a documents folder and a configuration folder, fills a
 * SettingsFolders with a word-list folder, a settings folder and the settings file path, and
 * creates both folders along with any missing parents. The fixture gives each test a fresh folder
 * under the temp directory, named by process id, and deletes it afterwards. The tests cover
 * creating from scratch, running again over existing folders, a name that is blocked, and an
 * unknown documents folder.
 */
#include "settings/settings_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

namespace lexi {
namespace {

namespace fs = std::filesystem;

class Folders : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lexi_folders_" + std::to_string(::getpid()));
    // Clears anything left by an earlier run that had the same process id.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(Folders, CreatesBothFoldersWithMissingParents) {
  SettingsFolders folders;
  const FoldersOutcome out =
      SetUpSettingsFolders(dir_ / "home/Documents", dir_ / "home/.config", folders);
  ASSERT_TRUE(out.ok) << out.message;
  // Both folder paths end with a separator, and comparing their string forms checks that too.
  EXPECT_EQ(folders.DefaultWordListFolder.string(), (dir_ / "home/Documents/Orvane/").string());
  EXPECT_EQ(folders.SettingsFolder.string(), (dir_ / "home/.config/Orvane/").string());
  EXPECT_EQ(folders.SettingsFile.string(), (dir_ / "home/.config/Orvane/ORVANE.INI").string());
  EXPECT_TRUE(fs::is_directory(folders.DefaultWordListFolder));
  EXPECT_TRUE(fs::is_directory(folders.SettingsFolder));
  // Existing folders are fine.
  EXPECT_TRUE(SetUpSettingsFolders(dir_ / "home/Documents", dir_ / "home/.config", folders).ok);
}

TEST_F(Folders, ReportsAFolderThatCannotBeCreated) {
  fs::create_directories(dir_ / "config");
  // A plain file with the folder's name makes creating that folder fail.
  std::ofstream(dir_ / "config/Orvane") << "a file in the way";
  SettingsFolders folders;
  FoldersOutcome out = SetUpSettingsFolders(dir_ / "docs", dir_ / "config", folders);
  EXPECT_FALSE(out.ok);
  // The message includes the full path of the folder that could not be made.
  EXPECT_NE(out.message.find((dir_ / "config/Orvane/").string()), std::string::npos) << out.message;
  EXPECT_TRUE(fs::is_directory(dir_ / "docs/Orvane"));  // the other one is still made

  // An empty documents path fails with its own message and leaves DefaultWordListFolder empty, yet
  // the settings file path is still filled in.
  out = SetUpSettingsFolders("", dir_ / "cfg", folders);
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find("documents folder is not known"), std::string::npos);
  EXPECT_TRUE(folders.DefaultWordListFolder.empty());
  EXPECT_EQ(folders.SettingsFile.filename(), "ORVANE.INI");
}

}  // namespace
}  // namespace lexi
