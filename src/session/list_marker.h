// Which word lists are open in a running program. Each program marks the
// file of the list it shows by a shared lock (flock) on a small file in the
// settings folder named after the list's path; the system drops the lock
// when the program ends, however it ends, so a mark never outlives its
// program. A second program that opens the same list finds the first one's
// mark and says so.
#pragma once

#include <filesystem>

namespace lexi {

class OpenListMarker {
 public:
  explicit OpenListMarker(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~OpenListMarker() { Clear(); }
  OpenListMarker(const OpenListMarker&) = delete;
  OpenListMarker& operator=(const OpenListMarker&) = delete;

  // Marks file as open here (the previous mark goes). True when another
  // running program has it open too.
  bool Mark(const std::filesystem::path& file);
  // This program no longer shows a list from a file.
  void Clear();

  // The lock file that stands for file (for tests).
  std::filesystem::path MarkFile(const std::filesystem::path& file) const;

 private:
  std::filesystem::path folder_;
  std::filesystem::path marked_;
  int fd_ = -1;
};

}  // namespace lexi
