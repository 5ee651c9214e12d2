// Crash copies of the word list being edited. While a list has unsaved
// changes the program keeps a copy of it in the settings folder, written
// atomically; it goes when the list is saved or deliberately discarded. A
// copy still there at the next start was left by a crash or a kill.
//
// Each running program has a copy of its own, named with its process id and
// a random part, and holds a lock (flock) on a companion lock file for as
// long as it runs. The system drops the lock when the process ends, however
// it ends, so a copy whose lock can be taken belongs to no running program:
// a second program never takes a live copy for a crash's.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "text/file_io.h"
#include "wordlist/word_list.h"

namespace lexi {

// A copy left by a program that is no longer running.
struct CrashCopy {
  std::filesystem::path file;
  std::time_t time = 0;  // when it was last written
  WordList list;         // rows, topic, extra information, file identity
};

// The text of a copy and back. The format is the program's own: one entry a
// line, every byte kept (control characters, tabs and '%' escaped as %XX).
std::string FormatCrashCopy(const WordList& list);
bool ParseCrashCopy(std::string_view text, WordList& list);

class Autosave {
 public:
  // Copies live in folder (the settings folder).
  explicit Autosave(std::filesystem::path folder);
  // Lets go of this program's lock and its lock file; its copy, if there
  // still is one, stays for the next start.
  ~Autosave();
  Autosave(const Autosave&) = delete;
  Autosave& operator=(const Autosave&) = delete;

  // Claims this program's own copy name and locks it. False (with the
  // reason) when the folder cannot be used.
  bool Start(std::string& error);

  // Writes this program's copy of the list atomically. Skips the write when
  // the copy already holds exactly this list.
  FileOutcome Write(const WordList& list);
  // Removes this program's copy.
  void Remove();
  bool HasCopy() const { return !lastWritten_.empty(); }
  const std::filesystem::path& CopyFile() const { return copy_; }

  // The newest copy of a program that is no longer running, locked for
  // this program until Release; copies passed over with Release(false) are
  // not offered again by this program. Nothing when there is none.
  std::optional<CrashCopy> ClaimCrashCopy();
  // Ends the claim: remove deletes the copy (restored or discarded), else it
  // stays for a later start.
  void Release(bool remove);

 private:
  void RemoveStaleLocks();

  std::filesystem::path folder_;
  std::filesystem::path copy_;
  std::filesystem::path lock_;
  int lockFd_ = -1;
  std::string lastWritten_;

  std::filesystem::path claimed_;
  std::filesystem::path claimedLock_;
  int claimedFd_ = -1;
  std::vector<std::filesystem::path> passedOver_;
};

}  // namespace lexi
