#include "text/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace lexi {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("lexi_fileio_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  fs::path dir_;
};

TEST_F(FileIo, WritesAndReadsBack) {
  const auto path = dir_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "one\r\ntwo\r\n").ok);
  std::string bytes, error;
  ASSERT_TRUE(ReadWholeFile(path, bytes, error));
  EXPECT_EQ(bytes, "one\r\ntwo\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, AFailedWriteKeepsTheOldFileAndGivesTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  const auto path = dir_ / "keep.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
  fs::permissions(dir_, fs::perms::owner_write, fs::perm_options::remove);
  const auto out = WriteFileAtomically(path, "new");
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.error.find("Permission denied"), std::string::npos) << out.error;
  std::string bytes, error;
  ASSERT_TRUE(ReadWholeFile(path, bytes, error));
  EXPECT_EQ(bytes, "old");
}

TEST_F(FileIo, AFailedRenameLeavesNoTemporaryFileBehind) {
  const auto target = dir_ / "occupied";
  fs::create_directories(target / "inside");
  const auto out = WriteFileAtomically(target, "x");
  EXPECT_FALSE(out.ok);
  EXPECT_FALSE(out.error.empty());
  EXPECT_TRUE(fs::is_directory(target / "inside"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, MissingFolderIsReported) {
  const auto out = WriteFileAtomically(dir_ / "no" / "such.txt", "x");
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.error.find("No such file"), std::string::npos) << out.error;
  std::string bytes, error;
  EXPECT_FALSE(ReadWholeFile(dir_ / "absent", bytes, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace lexi
