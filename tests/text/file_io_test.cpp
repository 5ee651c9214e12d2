/*
 * Tests WriteFileAtomically, FileSetWriter, ReadWholeFile and CheckWritable against a real
 * temporary folder. SetWriteFaultHook installs a callback that runs at each WriteStep with the
 * target path. A nonzero errno from the callback makes that step fail with that error; the tests
 * also use the callback to raise SIGKILL or to block at a step. Tests that kill a save or run two
 * saves at once fork a child for the save, then inspect from the parent what the folder holds. The
 * fixture's TearDown clears the hook and restores owner permissions so that later tests and folder
 * removal are not affected.
 */
#include "text/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <thread>

namespace lexi {
namespace {

namespace fs = std::filesystem;

class FileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    // The name depends only on the process id, so tests in one run reuse the path; TearDown
    // removes the folder after each test.
    dir_ = fs::temp_directory_path() / ("lexi_fileio_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // A hook left installed would inject faults into every later write in the process.
    SetWriteFaultHook(nullptr);
    // Puts back the owner write bit that a test may have removed, without which remove_all could
    // not delete the folder's contents.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  std::string Read(const fs::path& path) {
    std::string bytes, error;
    EXPECT_TRUE(ReadWholeFile(path, bytes, error)) << error;
    return bytes;
  }
  size_t FilesInFolder() {
    // Counts every entry, hidden temporary files included; that is how the tests detect leftovers.
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  // Names in the folder that start with prefix.
  size_t Named(const std::string& prefix) {
    size_t n = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      // rfind with position 0 is a starts-with test; the bool adds 0 or 1.
      n += entry.path().filename().string().rfind(prefix, 0) == 0;
    }
    return n;
  }
  // Runs work in a child process; true when the child was killed (by
  // SIGKILL), false when it ended by itself.
  static bool KilledInChild(const std::function<void()>& work) {
    // The child leaves with _exit, skipping the test framework's teardown. Reaching the end
    // therefore means it was not killed, and the result is false.
    const pid_t child = ::fork();
    if (child == 0) {
      work();
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  }
  fs::path dir_;
};

// The mode is masked to the permission and special bits; st is zeroed, so a failed stat yields 0.
mode_t ModeOf(const fs::path& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 07777;
}

// Each case first writes "old" with no hook, then fails only its own step. The error must be the
// path, ": " and the system message for that errno, with exactly one file left, so no temporary
// survives.
TEST_F(FileIo, AFaultAtAnyStepKeepsTheOldFileLeavesNoTemporaryAndGivesTheReason) {
  const struct {
    WriteStep step;
    int err;
    const char* reason;
  } cases[] = {
      {WriteStep::Open, EACCES, "Permission denied"},
      {WriteStep::Write, ENOSPC, "No space left on device"},
      {WriteStep::Sync, EIO, "Input/output error"},
      {WriteStep::Rename, EXDEV, "Invalid cross-device link"},
  };
  const auto path = dir_ / "list.wlc";
  for (const auto& c : cases) {
    SetWriteFaultHook(nullptr);
    ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
    SetWriteFaultHook([&](WriteStep step, const fs::path&) { return step == c.step ? c.err : 0; });
    const FileOutcome out = WriteFileAtomically(path, "new");
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.error, path.string() + ": " + c.reason);
    EXPECT_EQ(Read(path), "old") << c.reason;
    EXPECT_EQ(FilesInFolder(), 1u) << c.reason;
  }
}

TEST_F(FileIo, AReplacedFileKeepsItsModeAndANewOneFollowsTheUmask) {
  const auto path = dir_ / "private.wlc";
  ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
  ::chmod(path.c_str(), 0600);
  ASSERT_TRUE(WriteFileAtomically(path, "new").ok);
  EXPECT_EQ(ModeOf(path), 0600u);
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(WriteFileAtomically(path, "newer").ok);
  EXPECT_EQ(ModeOf(path), 0640u);

  // A new file gets 0666 without the umask bits: 0666 & ~022 = 0644. The previous umask is
  // restored at once so later tests are unaffected.
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(WriteFileAtomically(dir_ / "fresh", "x").ok);
  ::umask(mask);
  EXPECT_EQ(ModeOf(dir_ / "fresh"), 0644u);
}

TEST_F(FileIo, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directories(dir_ / "real");
  const auto target = dir_ / "real" / "list.wlc";
  ASSERT_TRUE(WriteFileAtomically(target, "old").ok);
  fs::create_symlink("real/list.wlc", dir_ / "link.wlc");  // relative, as users make them
  // link2.wlc points to link.wlc, which holds a relative path resolved from its own folder, so the
  // write must follow both links to real/list.wlc.
  fs::create_symlink(dir_ / "link.wlc", dir_ / "link2.wlc");

  ASSERT_TRUE(WriteFileAtomically(dir_ / "link2.wlc", "new").ok);
  EXPECT_TRUE(fs::is_symlink(dir_ / "link.wlc"));
  EXPECT_TRUE(fs::is_symlink(dir_ / "link2.wlc"));
  EXPECT_EQ(Read(target), "new");
  // The temporary file went into the target's folder and is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_ / "real"), fs::directory_iterator()), 1);

  // A link to a file not there yet creates it.
  fs::create_symlink("real/later.wlc", dir_ / "later.wlc");
  // The link points to a file that does not exist yet; the write creates that file at the link's
  // target and leaves the link in place.
  ASSERT_TRUE(WriteFileAtomically(dir_ / "later.wlc", "x").ok);
  EXPECT_TRUE(fs::is_symlink(dir_ / "later.wlc"));
  EXPECT_EQ(Read(dir_ / "real" / "later.wlc"), "x");
}

TEST_F(FileIo, ADeviceOrAPipeIsNeverReplacedByAFile) {
  const auto fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const FileOutcome out = WriteFileAtomically(fifo, "x");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.error, fifo.string() + ": not a regular file");
  EXPECT_TRUE(fs::is_fifo(fifo));
  // Writing to the FIFO fails with "not a regular file", and /dev/null is refused as well; both
  // nodes keep their type.
  EXPECT_FALSE(WriteFileAtomically("/dev/null", "x").ok);
  EXPECT_TRUE(fs::is_character_file("/dev/null"));
}

TEST_F(FileIo, TheLongestNameTheFileSystemTakesCanBeWritten) {
  const long maxName = ::pathconf(dir_.c_str(), _PC_NAME_MAX);
  ASSERT_GT(maxName, 20);
  // The name is exactly _PC_NAME_MAX bytes, e.g. 255 gives 251 'n's plus ".wlc"; the check above
  // keeps the subtraction from underflowing.
  const auto path = dir_ / (std::string(static_cast<size_t>(maxName) - 4, 'n') + ".wlc");
  const FileOutcome out = WriteFileAtomically(path, "x");
  ASSERT_TRUE(out.ok) << out.error;
  EXPECT_EQ(Read(path), "x");
  EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(FileIo, ReadsAPipeToItsEnd) {
  const auto fifo = dir_ / "pipe";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string sent = "Topic\r\n" + std::string(200'000, 'w') + "\r\n";
  // The writer sends 200,009 bytes in flushed 1000-byte pieces, so the reader sees many short
  // reads and must keep reading until the writer closes. fopen blocks until ReadWholeFile opens
  // the pipe on this thread.
  std::thread writer([&] {
    FILE* f = std::fopen(fifo.c_str(), "wb");
    for (size_t i = 0; i < sent.size(); i += 1000) {
      std::fwrite(sent.data() + i, 1, std::min<size_t>(1000, sent.size() - i), f);
      std::fflush(f);
    }
    std::fclose(f);
  });
  std::string bytes, error;
  const bool ok = ReadWholeFile(fifo, bytes, error);
  writer.join();
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(bytes, sent);
}

TEST_F(FileIo, AFileSetIsWrittenWholeOrNotAtAll) {
  const fs::path pages[] = {dir_ / "p-1.bmp", dir_ / "p-2.bmp", dir_ / "p-3.bmp"};
  for (const auto& page : pages) ASSERT_TRUE(WriteFileAtomically(page, "old").ok);
  // pages[1] no longer exists, so a failed set must remove page 2 rather than restore it.
  fs::remove(pages[1]);  // page 2 is new this time

  // With Write the third page fails while staging. With Rename it fails during Commit, after the
  // first two pages are already in place, so Commit must undo those renames.
  for (WriteStep failing : {WriteStep::Write, WriteStep::Rename}) {
    // The third page fails: at staging, or at its rename after the first two
    // were already in place.
    SetWriteFaultHook([&](WriteStep step, const fs::path& target) {
      return step == failing && target == pages[2] ? ENOSPC : 0;
    });
    FileOutcome out;
    {
      FileSetWriter set;
      for (const auto& page : pages) {
        out = set.Stage(page, "new");
        if (!out.ok) break;
      }
      if (out.ok) out = set.Commit();
    }
    EXPECT_FALSE(out.ok);
    EXPECT_EQ(out.error, pages[2].string() + ": No space left on device");
    EXPECT_EQ(Read(pages[0]), "old");
    EXPECT_FALSE(fs::exists(pages[1]));
    EXPECT_EQ(Read(pages[2]), "old");
    // The two files are the old p-1 and p-3; p-2 and every temporary file are gone.
    EXPECT_EQ(FilesInFolder(), 2u);
  }

  SetWriteFaultHook(nullptr);
  FileSetWriter set;
  for (const auto& page : pages) ASSERT_TRUE(set.Stage(page, "new").ok);
  EXPECT_EQ(Read(pages[0]), "old");  // nothing is replaced before the commit
  ASSERT_TRUE(set.Commit().ok);
  for (const auto& page : pages) EXPECT_EQ(Read(page), "new");
  EXPECT_EQ(FilesInFolder(), 3u);

  {
    FileSetWriter dropped;
    ASSERT_TRUE(dropped.Stage(pages[0], "never").ok);
  }  // not committed: nothing changes, nothing is left
  EXPECT_EQ(Read(pages[0]), "new");
  EXPECT_EQ(FilesInFolder(), 3u);
}

// A kill -9 in the middle of a save: the unnamed temporary file vanishes
// with the program; a named one (a file system without unnamed files, or a
// kill between its naming and its rename) is removed by the next write into
// the folder. The old file is there throughout.
TEST_F(FileIo, AKilledSaveLeavesNoTemporaryFileForLong) {
  const auto path = dir_ / "list.wlc";
  // 4 << 20 is 4,194,304 bytes.
  const std::string big(4 << 20, 'w');
  const struct {
    WriteStep killedAt;
    // EOPNOTSUPP at the Unnamed step forces a named temporary file.
    bool named;       // no unnamed temporary file
    // An unnamed file killed at Sync leaves 0 files; it has a name by the Rename step, so a kill
    // there leaves 1.
    size_t leftOver;  // files the kill leaves beside the list
  } cases[] = {
      {WriteStep::Sync, false, 0},
      {WriteStep::Rename, false, 1},
      {WriteStep::Sync, true, 1},
      {WriteStep::Rename, true, 1},
  };
  for (const auto& c : cases) {
    // Each case starts from an empty folder so that leftovers from the previous kill do not change
    // the counts.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
    ASSERT_TRUE(KilledInChild([&] {
      SetWriteFaultHook([&](WriteStep step, const fs::path&) {
        // The process dies inside the step, before the hook can return.
        if (step == c.killedAt) ::raise(SIGKILL);
        return step == WriteStep::Unnamed && c.named ? EOPNOTSUPP : 0;
      });
      WriteFileAtomically(path, big);
    }));
    const std::string label = std::to_string(static_cast<int>(c.killedAt)) + (c.named ? " named" : "");
    EXPECT_EQ(Read(path), "old") << label;
    EXPECT_EQ(FilesInFolder(), 1 + c.leftOver) << label;
    // Any later write into the folder must remove the leftover; the folder then holds only the
    // list and other.wlc, with no ".lx" names.
    ASSERT_TRUE(WriteFileAtomically(dir_ / "other.wlc", "x").ok);
    EXPECT_EQ(FilesInFolder(), 2u) << label;
    EXPECT_EQ(Named(".lx"), 0u) << label;
  }
}

// A save in another running program is in the middle of its rename when
// this one writes into the same folder: its temporary file is left alone,
// and its save completes.
TEST_F(FileIo, AnotherRunningProgramsTemporaryFileIsLeftAlone) {
  for (const bool named : {false, true}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      // The child announces through ready that it has reached Rename, then blocks until go
      // delivers a byte.
      SetWriteFaultHook([&](WriteStep step, const fs::path&) {
        if (step == WriteStep::Rename) {
          char byte = 1;
          (void)!::write(ready[1], &byte, 1);
          (void)!::read(go[0], &byte, 1);
        }
        return step == WriteStep::Unnamed && named ? EOPNOTSUPP : 0;
      });
      ::_exit(WriteFileAtomically(dir_ / "theirs.wlc", "theirs").ok ? 0 : 1);
    }
    char byte = 0;
    // Blocks until the child is inside its rename step, when its ".lxf-" file exists in both
    // cases.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(Named(".lxf-"), 1u);
    // This save must not delete the other program's temporary file, even though it looks like a
    // leftover.
    ASSERT_TRUE(WriteFileAtomically(dir_ / "mine.wlc", "mine").ok);
    EXPECT_EQ(Named(".lxf-"), 1u) << "the other program's file was taken";
    ASSERT_EQ(::write(go[1], &byte, 1), 1);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit status 0 means the child's save succeeded once it was released.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Read(dir_ / "theirs.wlc"), "theirs");
    EXPECT_EQ(FilesInFolder(), 2u);
    // Each iteration makes new pipes, so all four ends are closed here.
    for (int fd : {ready[0], ready[1], go[0], go[1]}) ::close(fd);
  }
}

// A kill between the renames of a set of pages: the next write into the
// folder puts every old page back (a page new to the set goes again), so
// the set is never part old and part new, and nothing is left over.
TEST_F(FileIo, ASetCutShortByAKillIsMadeWholeByTheNextWrite) {
  const fs::path pages[] = {dir_ / "p-1.bmp", dir_ / "p-2.bmp", dir_ / "p-3.bmp"};
  // killedAt is the index of the page whose rename kills the child; in both cases page 1 has
  // already been replaced.
  for (const size_t killedAt : {size_t{1}, size_t{2}}) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_TRUE(WriteFileAtomically(pages[0], "old 1").ok);
    ASSERT_TRUE(WriteFileAtomically(pages[2], "old 3").ok);  // page 2 is new this time
    ASSERT_TRUE(KilledInChild([&] {
      SetWriteFaultHook([&](WriteStep step, const fs::path& target) {
        if (step == WriteStep::Rename && target == pages[killedAt]) ::raise(SIGKILL);
        return 0;
      });
      FileSetWriter set;
      for (const auto& page : pages) set.Stage(page, "new");
      set.Commit();
    }));
    EXPECT_EQ(Read(pages[0]), "new") << "the kill came after the first rename";
    // The kill leaves a file whose name starts with ".lxj-"; the next write into the folder uses
    // it to restore the set.
    EXPECT_EQ(Named(".lxj-"), 1u);

    ASSERT_TRUE(WriteFileAtomically(dir_ / "other.txt", "x").ok);
    EXPECT_EQ(Read(pages[0]), "old 1") << killedAt;
    EXPECT_FALSE(fs::exists(pages[1])) << killedAt;
    EXPECT_EQ(Read(pages[2]), "old 3") << killedAt;
    // The three files are old p-1, old p-3 and other.txt; a page 2 renamed before the kill is
    // removed.
    EXPECT_EQ(FilesInFolder(), 3u) << killedAt;
  }
}

TEST_F(FileIo, AReadOnlyFileIsNotReplaced) {
  // Root ignores file permissions, so the write would succeed.
  if (::geteuid() == 0) GTEST_SKIP() << "root may write any file (tests/e2e runs this as a user)";
  const auto path = dir_ / "locked.wlc";
  ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
  ::chmod(path.c_str(), 0444);
  const FileOutcome out = WriteFileAtomically(path, "new");
  EXPECT_FALSE(out.ok);
  EXPECT_EQ(out.error, path.string() + " is read-only");
  EXPECT_EQ(Read(path), "old");
  EXPECT_EQ(FilesInFolder(), 1u);
  EXPECT_EQ(CheckWritable(path).error, path.string() + " is read-only");
}

TEST_F(FileIo, WritesAndReadsBack) {
  const auto path = dir_ / "a.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "one\r\ntwo\r\n").ok);
  std::string bytes, error;
  ASSERT_TRUE(ReadWholeFile(path, bytes, error));
  EXPECT_EQ(bytes, "one\r\ntwo\r\n");
  // The bytes come back unchanged, CR LF included, and no temporary file remains.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileIo, AFailedWriteKeepsTheOldFileAndGivesTheReason) {
  if (::geteuid() == 0) GTEST_SKIP() << "root ignores folder permissions";
  const auto path = dir_ / "keep.txt";
  ASSERT_TRUE(WriteFileAtomically(path, "old").ok);
  // Without write permission on the folder no temporary file can be made there, so the save fails
  // before the old file is touched.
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
  // A non-empty folder at the target makes the final rename fail; the folder must survive, and the
  // temporary file must be removed.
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
  // A failed read must also fill in the error.
  EXPECT_FALSE(ReadWholeFile(dir_ / "absent", bytes, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace lexi
