#include "session/list_marker.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace lexi {

std::filesystem::path OpenListMarker::MarkFile(const std::filesystem::path& file) const {
  std::error_code ec;
  std::filesystem::path canonical = std::filesystem::weakly_canonical(file, ec);
  if (ec) canonical = std::filesystem::absolute(file, ec);
  // FNV-1a of the full path: one short, stable name per list file.
  uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : canonical.string()) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  char name[48];
  std::snprintf(name, sizeof name, "lexiforge-open-%016llx.lock",
                static_cast<unsigned long long>(hash));
  return folder_ / name;
}

bool OpenListMarker::Mark(const std::filesystem::path& file) {
  const std::filesystem::path lock = MarkFile(file);
  if (fd_ >= 0 && lock == marked_) return false;
  Clear();
  if (folder_.empty()) return false;
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;  // no mark then; the list itself is unaffected
  // Nobody else holds it when the exclusive lock can be had; then all of
  // us hold it shared, so each later program sees the others.
  const bool elsewhere = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (::flock(fd, LOCK_SH) != 0) {
    ::close(fd);
    return elsewhere;
  }
  fd_ = fd;
  marked_ = lock;
  return elsewhere;
}

void OpenListMarker::Clear() {
  if (fd_ < 0) return;
  // The last program to let go removes the file.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    std::error_code ec;
    std::filesystem::remove(marked_, ec);
  }
  ::close(fd_);
  fd_ = -1;
  marked_.clear();
}

}  // namespace lexi
