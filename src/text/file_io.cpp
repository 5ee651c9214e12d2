#include "text/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <set>

namespace lexi {
namespace fs = std::filesystem;

namespace {

WriteFaultHook& FaultHook() {
  static WriteFaultHook hook;
  return hook;
}

int InjectedFault(WriteStep step, const fs::path& target) {
  const WriteFaultHook& hook = FaultHook();
  return hook ? hook(step, target) : 0;
}

std::string SystemReason(const fs::path& path, int err) {
  return path.string() + ": " + std::strerror(err);
}

FileOutcome Failure(const fs::path& path, int err) { return {false, SystemReason(path, err)}; }

// ".lxf-" and six letters or digits: short, so that a temporary file can sit
// beside a target whose own name is as long as the file system allows.
fs::path TemporaryName(const fs::path& folder) {
  static constexpr char kChars[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
  std::string name = ".lxf-";
  for (int i = 0; i < 6; ++i) name += kChars[pick(engine)];
  return folder / name;
}

fs::path FolderOf(const fs::path& file) {
  fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// The file a path finally names: symbolic links are followed, so that
// writing replaces the file a link points to and keeps the link.
bool ResolveLinks(const fs::path& path, fs::path& resolved, int& err) {
  resolved = path;
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(resolved.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return true;
    if (hops == 40) {
      err = ELOOP;
      return false;
    }
    std::error_code ec;
    const fs::path next = fs::read_symlink(resolved, ec);
    if (ec) {
      err = ec.value();
      return false;
    }
    resolved = next.is_absolute() ? next : FolderOf(resolved) / next;
  }
}

void SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);  // some file systems cannot; the rename itself is done
  ::close(fd);
}

}  // namespace

void SetWriteFaultHook(WriteFaultHook hook) { FaultHook() = std::move(hook); }

bool ReadWholeFile(const fs::path& path, std::string& bytes, std::string& error) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    error = SystemReason(path, errno);
    return false;
  }
  struct stat st {};
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    bytes.reserve(static_cast<size_t>(st.st_size));
  }
  // Read until the end of the stream: the size of a pipe is not known.
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      bytes.append(buffer, static_cast<size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = SystemReason(path, errno);
      ::close(fd);
      bytes.clear();
      return false;
    }
  }
  ::close(fd);
  return true;
}

FileSetWriter::~FileSetWriter() { Discard(); }

FileOutcome FileSetWriter::Stage(const fs::path& path, std::string_view bytes) {
  Staged s;
  s.named = path;
  int err = 0;
  if (!ResolveLinks(path, s.target, err)) return Failure(path, err);
  struct stat old {};
  const bool exists = ::stat(s.target.c_str(), &old) == 0;
  if (exists && S_ISDIR(old.st_mode)) return Failure(path, EISDIR);
  // A device or a pipe is not a file to replace: a rename would put a plain
  // file in its place.
  if (exists && !S_ISREG(old.st_mode)) return {false, path.string() + ": not a regular file"};

  if ((err = InjectedFault(WriteStep::Open, path)) != 0) return Failure(path, err);
  const fs::path folder = FolderOf(s.target);
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < 100; ++tries) {
    s.temp = TemporaryName(folder);
    fd = ::open(s.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) return Failure(path, errno);
  }
  if (fd < 0) return Failure(path, EEXIST);
  // A replaced file keeps its permissions; a new one gets the umask's.
  if (exists) ::fchmod(fd, old.st_mode & 07777);

  const auto fail = [&](int e) {
    ::close(fd);
    ::unlink(s.temp.c_str());
    return Failure(path, e);
  };
  if ((err = InjectedFault(WriteStep::Write, path)) != 0) return fail(err);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(errno);
    }
    done += static_cast<size_t>(n);
  }
  if ((err = InjectedFault(WriteStep::Sync, path)) != 0) return fail(err);
  if (::fsync(fd) != 0) return fail(errno);
  if (::close(fd) != 0) {
    const int e = errno;
    ::unlink(s.temp.c_str());
    return Failure(path, e);
  }
  staged_.push_back(std::move(s));
  return {};
}

FileOutcome FileSetWriter::Commit() {
  // With more than one file, keep a second link to each old file so that a
  // failed rename part way can put the earlier ones back.
  if (staged_.size() > 1) {
    for (auto& s : staged_) {
      struct stat st {};
      if (::lstat(s.target.c_str(), &st) != 0) continue;
      fs::path backup = TemporaryName(FolderOf(s.target));
      if (::link(s.target.c_str(), backup.c_str()) == 0) s.backup = std::move(backup);
    }
  }
  for (size_t i = 0; i < staged_.size(); ++i) {
    Staged& s = staged_[i];
    struct stat st {};
    s.existed = ::lstat(s.target.c_str(), &st) == 0;
    int err = InjectedFault(WriteStep::Rename, s.named);
    if (err == 0 && std::rename(s.temp.c_str(), s.target.c_str()) != 0) err = errno;
    if (err != 0) {
      for (size_t j = 0; j < i; ++j) {
        Staged& done = staged_[j];
        if (!done.backup.empty()) {
          if (std::rename(done.backup.c_str(), done.target.c_str()) == 0) done.backup.clear();
        } else if (!done.existed) {
          ::unlink(done.target.c_str());
        }
        // An old file without a second link (a file system without hard
        // links) cannot be put back; it keeps its new bytes.
      }
      const fs::path failed = s.named;
      Discard();
      return Failure(failed, err);
    }
    s.temp.clear();
  }
  std::set<fs::path> folders;
  for (auto& s : staged_) folders.insert(FolderOf(s.target));
  Discard();  // removes the backups
  for (const auto& folder : folders) SyncFolder(folder);
  return {};
}

void FileSetWriter::Discard() {
  for (auto& s : staged_) {
    if (!s.temp.empty()) ::unlink(s.temp.c_str());
    if (!s.backup.empty()) ::unlink(s.backup.c_str());
  }
  staged_.clear();
}

FileOutcome WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  FileSetWriter writer;
  FileOutcome out = writer.Stage(path, bytes);
  if (!out.ok) return out;
  return writer.Commit();
}

}  // namespace lexi
