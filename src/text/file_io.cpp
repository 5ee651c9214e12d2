#include "text/file_io.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

namespace lexi {
namespace {

std::string SystemReason(const std::filesystem::path& path, int err) {
  return path.string() + ": " + std::strerror(err);
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = SystemReason(path, EISDIR);
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = SystemReason(path, errno ? errno : ENOENT);
    return false;
  }
  in.seekg(0, std::ios::end);
  const auto size = in.tellg();
  in.seekg(0, std::ios::beg);
  bytes.clear();
  if (size > 0) {
    bytes.resize(static_cast<size_t>(size));
    in.read(bytes.data(), size);
    if (!in) {
      error = SystemReason(path, errno ? errno : EIO);
      return false;
    }
  }
  return true;
}

FileOutcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  FileOutcome out;
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  std::random_device rd;
  const std::filesystem::path temp =
      folder / ("." + path.filename().string() + ".tmp" + std::to_string(rd() % 1000000));
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    out.ok = false;
    out.error = SystemReason(path, errno);
    return out;
  }
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int err = errno;
      ::close(fd);
      ::unlink(temp.c_str());
      out.ok = false;
      out.error = SystemReason(path, err);
      return out;
    }
    done += static_cast<size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    out.ok = false;
    out.error = SystemReason(path, err);
    return out;
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(temp.c_str());
    out.ok = false;
    out.error = SystemReason(path, err);
  }
  return out;
}

}  // namespace lexi
