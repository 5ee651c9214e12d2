// Whole-file reading and crash-safe writing.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lexi {

struct FileOutcome {
  bool ok = true;
  std::string error;  // the system's reason when !ok (UTF-8)
};

// Reads the whole file as bytes, to the end of the stream, so pipes and
// /dev/stdin read like files. On failure returns false and sets error.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Several files replaced together, all or none. Each file is written to a
// temporary file beside its target and flushed to disk; Commit renames them
// over their targets. A replaced file keeps its permissions, and a symbolic
// link is written through: the file it points to is replaced and the link
// stays. A target the user may not write is refused ("<path> is
// read-only"), as the rename would otherwise replace it. Whatever is not
// committed is removed, so a failure leaves no temporary file and every old
// file as it was.
//
// A kill leaves nothing half done for long. On Linux the temporary file has
// no name until it is complete (O_TMPFILE); it gets one (".lxf-" and six
// characters, short so that any name the file system accepts can be
// written) just before its rename. Where a file system has no unnamed files
// the temporary file is named from the start. Every temporary file is
// locked while its program runs, and the first write into a folder removes
// the unlocked ones, which a killed program left; another running
// program's files are never touched. A set of several files is committed
// under a journal (".lxj-" and six characters) that names every rename;
// when a kill cuts the renames short, the next write into that folder puts
// every old file back (or, where an old file could not be kept aside,
// finishes the renames), so a set is never left part old and part new.
class FileSetWriter {
 public:
  FileSetWriter() = default;
  ~FileSetWriter();
  FileSetWriter(const FileSetWriter&) = delete;
  FileSetWriter& operator=(const FileSetWriter&) = delete;

  // Writes the bytes destined for path to a temporary file; the target is
  // not touched. On failure nothing is left of this file.
  FileOutcome Stage(const std::filesystem::path& path, std::string_view bytes);

  // Renames every staged file over its target, in the order staged. When a
  // rename fails, the targets already replaced get their old files back
  // (or are removed when they were new), so either every target holds its
  // new bytes or every target is as it was.
  FileOutcome Commit();

  // Removes the staged files; the targets stay as they are.
  void Discard();

  size_t StagedCount() const { return staged_.size(); }

 private:
  struct Staged {
    std::filesystem::path named;   // as the caller gave it, for messages
    std::filesystem::path target;  // symbolic links resolved
    std::filesystem::path temp;    // empty while the temporary file has no name
    std::filesystem::path backup;  // a second link to the old file while committing
    int fd = -1;                   // the temporary file, open and locked
    bool existed = false;          // the target was there when its rename came
  };
  FileOutcome NameTemporaryFiles();
  FileOutcome OpenJournal();
  void CloseJournal();

  std::vector<Staged> staged_;
  std::vector<std::filesystem::path> tidied_;  // folders already tidied
  std::filesystem::path journal_;
  int journalFd_ = -1;
};

// Puts right what killed writers left in folder: finishes or undoes the
// file sets whose commit was cut short, and removes temporary files whose
// program is gone. Writing into a folder does this first; the program may
// also call it for a folder it is about to show.
void TidyFolder(const std::filesystem::path& folder);

// Why a file could not be written at path as a FileSetWriter writes it, or
// ok: its folder is missing or takes no new file, or what is there is a
// folder, not a regular file, or read-only ("<path> is read-only"). Writing
// checks again; this lets a long export fail before its pages are drawn.
FileOutcome CheckWritable(const std::filesystem::path& path);

// One file through a FileSetWriter: a failure never leaves a half-written
// file and never loses the old one.
FileOutcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Test seam: the steps of an atomic write at which a fault can be injected.
// Unnamed: a fault there makes the temporary file a named one from the
// start, as on a file system without O_TMPFILE.
enum class WriteStep { Open, Unnamed, Write, Sync, Rename };

// When set, called before each step with the file's target; a non-zero
// result makes that step fail with that errno value. Tests only.
using WriteFaultHook = std::function<int(WriteStep step, const std::filesystem::path& target)>;
void SetWriteFaultHook(WriteFaultHook hook);

}  // namespace lexi
