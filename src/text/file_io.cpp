#include "text/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

// Temporary files and second links of old files, and journals of file sets
// being committed: the prefix and six letters or digits, short so that they
// can sit beside a target whose own name is as long as the file system
// allows.
constexpr std::string_view kTempPrefix = ".lxf-";
constexpr std::string_view kJournalPrefix = ".lxj-";
constexpr size_t kNameChars = 6;
constexpr std::string_view kJournalHeader = "lexiforge file set 1\n";
constexpr std::string_view kJournalEnd = "end";

fs::path TemporaryName(const fs::path& folder, std::string_view prefix) {
  static constexpr char kChars[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  thread_local std::mt19937 engine{std::random_device{}()};
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
  std::string name(prefix);
  for (size_t i = 0; i < kNameChars; ++i) name += kChars[pick(engine)];
  return folder / name;
}

bool HasOurName(const std::string& name, std::string_view prefix) {
  if (name.size() != prefix.size() + kNameChars || name.compare(0, prefix.size(), prefix) != 0) {
    return false;
  }
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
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

// "dev:ino" of a file, to know it again.
std::string Identity(const struct stat& st) {
  return std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino);
}
std::string IdentityOf(const fs::path& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0 ? Identity(st) : std::string();
}
bool IsFileOf(int fd, const fs::path& path) {
  struct stat open {};
  const std::string name = IdentityOf(path);
  return ::fstat(fd, &open) == 0 && !name.empty() && name == Identity(open);
}

// A lock that lasts while its program runs: it goes with the last
// descriptor of the file, also when the program is killed.
bool Lock(int fd) { return ::flock(fd, LOCK_EX | LOCK_NB) == 0; }

// A new file named prefix and six characters in folder, open and locked.
// A tidy-up in another program may remove the name between its creation
// and its lock; then another name is taken.
int CreateLockedFile(const fs::path& folder, std::string_view prefix, mode_t mode, fs::path& path,
                     int& err) {
  for (int tries = 0; tries < 100; ++tries) {
    path = TemporaryName(folder, prefix);
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      err = errno;
      return -1;
    }
    if (Lock(fd) && IsFileOf(fd, path)) return fd;
    ::close(fd);
  }
  err = EEXIST;
  return -1;
}

// A temporary file without a name, in folder, locked; -1 where the system
// or the file system has none.
int CreateUnnamedFile(const fs::path& folder, const fs::path& named) {
#ifdef O_TMPFILE
  // The name is given through /proc when the file is complete.
  static const bool procFds = ::access("/proc/self/fd", X_OK) == 0;
  if (!procFds || InjectedFault(WriteStep::Unnamed, named) != 0) return -1;
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  if (fd >= 0) Lock(fd);
  return fd;
#else
  (void)folder;
  (void)named;
  return -1;
#endif
}

// Gives an unnamed temporary file a name beside its target.
bool NameUnnamedFile(int fd, const fs::path& folder, fs::path& path, int& err) {
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  for (int tries = 0; tries < 100; ++tries) {
    path = TemporaryName(folder, kTempPrefix);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      return true;
    }
    if (errno != EEXIST) break;
  }
  err = errno;
  path.clear();
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// ---- journals ----
//
// A header line, then fields each ended by a NUL: "back" or "forward" (what
// the next tidy-up does with a set cut short), then per file its target,
// temporary file and second link of the old file (empty when none), each
// with its identity, the paths relative to the journal's folder; "end"
// last. A journal without its end was cut short before any rename.

struct JournalEntry {
  fs::path target, temp, backup;
  std::string targetWas, tempIs, backupIs;  // identities
};

bool ParseJournal(std::string_view bytes, const fs::path& folder, bool& back,
                  std::vector<JournalEntry>& entries) {
  if (bytes.substr(0, kJournalHeader.size()) != kJournalHeader) return false;
  bytes.remove_prefix(kJournalHeader.size());
  std::vector<std::string_view> fields;
  while (!bytes.empty()) {
    const size_t end = bytes.find('\0');
    if (end == std::string_view::npos) return false;
    fields.push_back(bytes.substr(0, end));
    bytes.remove_prefix(end + 1);
  }
  if (fields.size() < 2 || fields.back() != kJournalEnd || (fields.size() - 2) % 5 != 0) {
    return false;
  }
  back = fields[0] == "back";
  const auto pathOf = [&](std::string_view f) {
    return f.empty() ? fs::path() : folder / fs::path(std::string(f));
  };
  for (size_t i = 1; i + 5 <= fields.size() - 1; i += 5) {
    JournalEntry e;
    e.target = pathOf(fields[i]);
    e.temp = pathOf(fields[i + 1]);
    e.tempIs = fields[i + 2];
    e.backup = pathOf(fields[i + 3]);
    e.backupIs = fields[i + 4];
    entries.push_back(std::move(e));
  }
  return true;
}

// Undoes (back) or finishes a set's renames. Every step checks that the
// file it moves is still the one the journal names, so doing it twice (a
// kill during the tidy-up) does no harm.
void ReplayJournal(bool back, const std::vector<JournalEntry>& entries) {
  for (const JournalEntry& e : entries) {
    const bool tempThere = !e.tempIs.empty() && IdentityOf(e.temp) == e.tempIs;
    const bool backupThere = !e.backupIs.empty() && IdentityOf(e.backup) == e.backupIs;
    if (back) {
      if (tempThere) ::unlink(e.temp.c_str());
      if (backupThere) {
        // Onto the same file (its rename never came) a rename does nothing.
        if (std::rename(e.backup.c_str(), e.target.c_str()) == 0 &&
            IdentityOf(e.backup) == e.backupIs) {
          ::unlink(e.backup.c_str());
        }
      } else if (e.backupIs.empty() && IdentityOf(e.target) == e.tempIs) {
        ::unlink(e.target.c_str());  // a new file of the set
      }
    } else {
      if (tempThere && std::rename(e.temp.c_str(), e.target.c_str()) != 0) {
        ::unlink(e.temp.c_str());
      }
      if (backupThere) ::unlink(e.backup.c_str());
    }
  }
}

// Why the file at target (named as the caller gave it) is not one to
// replace; exists and old describe it.
FileOutcome TargetProblem(const fs::path& named, const fs::path& target, bool& exists,
                          struct stat& old) {
  exists = ::stat(target.c_str(), &old) == 0;
  if (!exists) return {};
  if (S_ISDIR(old.st_mode)) return Failure(named, EISDIR);
  // A device or a pipe is not a file to replace: a rename would put a plain
  // file in its place.
  if (!S_ISREG(old.st_mode)) return {false, named.string() + ": not a regular file"};
  // The rename needs only the folder's permission; the file's own is what
  // the user meant.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0 &&
      (errno == EACCES || errno == EPERM || errno == EROFS)) {
    return {false, named.string() + " is read-only"};
  }
  return {};
}

// Opens a file a tidy-up may act on: a regular file of ours that no running
// program holds locked. -1 otherwise.
int OpenUnlocked(const fs::path& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return -1;
  if (!Lock(fd) || !IsFileOf(fd, path)) {
    ::close(fd);
    return -1;
  }
  return fd;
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

void TidyFolder(const fs::path& folder) {
  std::vector<fs::path> journals, temps;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), last; !ec && it != last; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (HasOurName(name, kJournalPrefix)) journals.push_back(it->path());
    if (HasOurName(name, kTempPrefix)) temps.push_back(it->path());
  }
  // The journals first: a set cut short needs its temporary files and the
  // second links of its old files.
  bool live = false;
  for (const fs::path& journal : journals) {
    const int fd = OpenUnlocked(journal);
    if (fd < 0) {
      live = live || fs::exists(journal, ec);
      continue;
    }
    std::string bytes, error;
    bool back = true;
    std::vector<JournalEntry> entries;
    if (ReadWholeFile(journal, bytes, error) && ParseJournal(bytes, FolderOf(journal), back, entries)) {
      ReplayJournal(back, entries);
      SyncFolder(folder);
    }
    ::unlink(journal.c_str());
    ::close(fd);
  }
  // While a set is being committed its second links are not locked: they
  // wait for a later tidy-up. (A journal is made before them, and these
  // names were listed before the journals were looked at.)
  if (live) return;
  for (const fs::path& temp : temps) {
    const int fd = OpenUnlocked(temp);
    if (fd < 0) continue;
    ::unlink(temp.c_str());
    ::close(fd);
  }
}

FileSetWriter::~FileSetWriter() { Discard(); }

FileOutcome FileSetWriter::Stage(const fs::path& path, std::string_view bytes) {
  Staged s;
  s.named = path;
  int err = 0;
  if (!ResolveLinks(path, s.target, err)) return Failure(path, err);
  struct stat old {};
  bool exists = false;
  if (FileOutcome problem = TargetProblem(path, s.target, exists, old); !problem.ok) {
    return problem;
  }

  if ((err = InjectedFault(WriteStep::Open, path)) != 0) return Failure(path, err);
  const fs::path folder = FolderOf(s.target);
  if (std::find(tidied_.begin(), tidied_.end(), folder) == tidied_.end()) {
    TidyFolder(folder);
    tidied_.push_back(folder);
  }
  s.fd = CreateUnnamedFile(folder, path);
  if (s.fd < 0) s.fd = CreateLockedFile(folder, kTempPrefix, 0666, s.temp, err);
  if (s.fd < 0) return Failure(path, err);
  // A replaced file keeps its permissions; a new one gets the umask's.
  if (exists) ::fchmod(s.fd, old.st_mode & 07777);

  const auto fail = [&](int e) {
    ::close(s.fd);
    if (!s.temp.empty()) ::unlink(s.temp.c_str());
    return Failure(path, e);
  };
  if ((err = InjectedFault(WriteStep::Write, path)) != 0) return fail(err);
  if (!WriteAll(s.fd, bytes)) return fail(errno);
  if ((err = InjectedFault(WriteStep::Sync, path)) != 0) return fail(err);
  if (::fsync(s.fd) != 0) return fail(errno);
  // Kept open: the lock says the file is in use until it is renamed.
  staged_.push_back(std::move(s));
  return {};
}

FileOutcome FileSetWriter::NameTemporaryFiles() {
  for (Staged& s : staged_) {
    int err = 0;
    if (s.temp.empty() && !NameUnnamedFile(s.fd, FolderOf(s.target), s.temp, err)) {
      return Failure(s.named, err);
    }
  }
  return {};
}

FileOutcome FileSetWriter::OpenJournal() {
  const fs::path folder = FolderOf(staged_.front().target);
  int err = 0;
  journalFd_ = CreateLockedFile(folder, kJournalPrefix, 0600, journal_, err);
  if (journalFd_ < 0) return Failure(staged_.front().named, err);
  return {};
}

void FileSetWriter::CloseJournal() {
  if (journalFd_ < 0) return;
  ::unlink(journal_.c_str());
  ::close(journalFd_);
  journalFd_ = -1;
  journal_.clear();
}

FileOutcome FileSetWriter::Commit() {
  if (staged_.empty()) return {};
  const bool set = staged_.size() > 1;
  // A set is committed under a journal, made before anything it names.
  FileOutcome out = set ? OpenJournal() : FileOutcome{};
  if (out.ok) out = NameTemporaryFiles();
  if (out.ok && set) {
    // A second link to each old file, so that a failed rename part way can
    // put the earlier ones back, and so can the tidy-up after a kill.
    bool allKept = true;
    for (auto& s : staged_) {
      struct stat st {};
      if (::lstat(s.target.c_str(), &st) != 0) continue;
      for (int tries = 0; tries < 100 && s.backup.empty(); ++tries) {
        fs::path backup = TemporaryName(FolderOf(s.target), kTempPrefix);
        if (::link(s.target.c_str(), backup.c_str()) == 0) {
          s.backup = std::move(backup);
        } else if (errno != EEXIST) {
          break;
        }
      }
      allKept = allKept && !s.backup.empty();
    }
    const fs::path journalFolder = fs::absolute(FolderOf(journal_));
    const auto relative = [&](const fs::path& p) {
      return p.empty() ? std::string() : fs::absolute(p).lexically_relative(journalFolder).string();
    };
    std::string text(kJournalHeader);
    const auto field = [&](const std::string& f) { text.append(f).push_back('\0'); };
    field(allKept ? "back" : "forward");
    for (const auto& s : staged_) {
      struct stat st {};
      field(relative(s.target));
      field(relative(s.temp));
      field(::fstat(s.fd, &st) == 0 ? Identity(st) : std::string());
      field(relative(s.backup));
      field(s.backup.empty() ? std::string() : IdentityOf(s.backup));
    }
    field(std::string(kJournalEnd));
    if (!WriteAll(journalFd_, text) || ::fsync(journalFd_) != 0) out = Failure(journal_, errno);
    std::set<fs::path> folders;
    for (auto& s : staged_) folders.insert(FolderOf(s.target));
    for (const auto& folder : folders) SyncFolder(folder);
  }
  if (!out.ok) {
    Discard();
    return out;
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
  for (const auto& folder : folders) SyncFolder(folder);
  Discard();  // removes the second links, then the journal
  return {};
}

void FileSetWriter::Discard() {
  for (auto& s : staged_) {
    if (!s.temp.empty()) ::unlink(s.temp.c_str());
    if (!s.backup.empty()) ::unlink(s.backup.c_str());
    if (s.fd >= 0) ::close(s.fd);
  }
  staged_.clear();
  CloseJournal();
}

FileOutcome CheckWritable(const fs::path& path) {
  fs::path target;
  int err = 0;
  if (!ResolveLinks(path, target, err)) return Failure(path, err);
  struct stat old {};
  bool exists = false;
  if (FileOutcome problem = TargetProblem(path, target, exists, old); !problem.ok) return problem;
  const fs::path folder = FolderOf(target);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return Failure(path, errno);
  if (!S_ISDIR(st.st_mode)) return Failure(path, ENOTDIR);
  if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    return Failure(path, errno);
  }
  return {};
}

FileOutcome WriteFileAtomically(const fs::path& path, std::string_view bytes) {
  FileSetWriter writer;
  FileOutcome out = writer.Stage(path, bytes);
  if (!out.ok) return out;
  return writer.Commit();
}

}  // namespace lexi
