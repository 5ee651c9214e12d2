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
// temporary file beside its target (a short name, ".lxf-" and six
// characters, so any name the file system accepts can be written) and
// flushed to disk; Commit renames them over their targets. A replaced file
// keeps its permissions, and a symbolic link is written through: the file it
// points to is replaced and the link stays. Whatever is not committed is
// removed, so a failure leaves no temporary file and every old file as it
// was.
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
    std::filesystem::path temp;
    std::filesystem::path backup;  // a second link to the old file while committing
    bool existed = false;          // the target was there when its rename came
  };
  std::vector<Staged> staged_;
};

// One file through a FileSetWriter: a failure never leaves a half-written
// file and never loses the old one.
FileOutcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Test seam: the steps of an atomic write at which a fault can be injected.
enum class WriteStep { Open, Write, Sync, Rename };

// When set, called before each step with the file's target; a non-zero
// result makes that step fail with that errno value. Tests only.
using WriteFaultHook = std::function<int(WriteStep step, const std::filesystem::path& target)>;
void SetWriteFaultHook(WriteFaultHook hook);

}  // namespace lexi
