/*
 * Keeps one crash copy per running program and finds the copies of programs that are no longer
 * running. A word list becomes line-based text with %XX escapes, and the parser reads it back.
 * Each copy has a companion lock file that its program holds with flock. Start must succeed before
 * Write stores anything. ClaimCrashCopy keeps the found copy's lock open until Release, and
 * passedOver_ keeps copies that were let go from being offered again by this program.
 */
#include "session/autosave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>

#include "text/translate.h"

namespace lexi {
namespace fs = std::filesystem;

namespace {

// Both the copy and its lock file share this prefix and differ only in extension, so LockFileOf
// and RemoveStaleLocks can turn one name into the other.
constexpr std::string_view kPrefix = "lexiforge-autosave-";
constexpr std::string_view kCopyExtension = ".lxa";
constexpr std::string_view kLockExtension = ".lock";
// The copy's first line; ParseCrashCopy rejects any text that does not start with exactly this
// line.
constexpr std::string_view kHeader = "LEXIFORGE CRASH COPY 1";

// Tab (0x09) and newline (0x0A) are below 0x20, so the field and line separators never appear
// inside a value; '%' is escaped so that every '%' in the output starts an escape.
bool NeedsEscape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '%'; }

// A tab becomes "%09" and '%' becomes "%25"; bytes from 0x80 up are kept as they are, so UTF-8
// passes through unchanged.
std::string Escape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if (NeedsEscape(c)) {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    } else {
      out += ch;
    }
  }
  return out;
}

// Only uppercase digits are accepted, as Escape writes them; "%0a" therefore makes Unescape fail.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Unescape(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // A '%' needs two more characters: for "a%4" (size 3) at i = 1, 3 >= 3 rejects it.
    if (i + 2 >= text.size()) return false;
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) return false;
    out += static_cast<char>(high * 16 + low);
    i += 2;
  }
  return true;
}

// Empty parts are kept, and the result always has at least one element, so parts[0] can be read.
// "a\n" gives "a" and "", and the parser skips that last empty line.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == text.npos ? text.npos : at - start));
    if (at == text.npos) return parts;
    start = at + 1;
  }
}

std::string RandomPart() {
  static constexpr char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::mt19937 engine{std::random_device{}()};
  // sizeof kChars counts the terminating zero (37), so the largest index is 35, the '9'.
  std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof kChars) - 2);
  std::string part;
  for (int i = 0; i < 6; ++i) part += kChars[pick(engine)];
  return part;
}

fs::path LockFileOf(const fs::path& copy) {
  fs::path lock = copy;
  lock.replace_extension(kLockExtension);
  return lock;
}

// An open lock file locked for this program, or -1 when another running
// program holds it (or it cannot be opened).
int TryLock(const fs::path& lock) {
  const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -1;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

bool IsCopyName(const fs::path& file) {
  const std::string name = file.filename().string();
  // The name must start with the prefix and end in the copy extension.
  return name.rfind(kPrefix, 0) == 0 && file.extension() == kCopyExtension;
}

}  // namespace

std::string FormatCrashCopy(const WordList& list) {
  std::string text(kHeader);
  text += '\n';
  const auto field = [&text](std::string_view key, std::string_view value) {
    text += key;
    text += '\t';
    text += Escape(value);
    text += '\n';
  };
  field("drive", list.WLDrive);
  field("name", list.WLName1);
  field("ext", list.WordListExt);
  field("topic", list.Topic);
  field("extra", list.ExtraInfo);
  // Row 0 is never written. Rows are capped by WordCount and by the shorter vector less its slot
  // 0: WordCount 5, 4 words and 10 clues give min(5, 3) = 3 rows.
  const int rows = std::max(
      0, std::min(list.WordCount, static_cast<int>(std::min(list.Words.size(), list.Clues.size())) - 1));
  for (int i = 1; i <= rows; ++i) {
    text += "row\t";
    text += Escape(list.Words[static_cast<size_t>(i)]);
    text += '\t';
    text += Escape(list.Clues[static_cast<size_t>(i)]);
    text += '\n';
  }
  return text;
}

bool ParseCrashCopy(std::string_view text, WordList& list) {
  const auto lines = Split(text, '\n');
  if (lines.empty() || lines[0] != kHeader) return false;
  // The list is built in a local and moved out only on success, so a failed parse leaves the
  // caller's list untouched.
  WordList out;
  out.Words.assign(1, std::string());
  out.Clues.assign(1, std::string());
  for (size_t n = 1; n < lines.size(); ++n) {
    if (lines[n].empty()) continue;
    const auto parts = Split(lines[n], '\t');
    std::string a, b;
    // A "row" line with any other number of fields goes on to the key checks and is rejected
    // there.
    if (parts[0] == "row" && parts.size() == 3) {
      if (!Unescape(parts[1], a) || !Unescape(parts[2], b)) return false;
      out.Words.push_back(std::move(a));
      out.Clues.push_back(std::move(b));
      continue;
    }
    // An unknown key or a wrong field count rejects the whole copy; a repeated key keeps its last
    // value.
    if (parts.size() != 2 || !Unescape(parts[1], a)) return false;
    if (parts[0] == "drive") out.WLDrive = std::move(a);
    else if (parts[0] == "name") out.WLName1 = std::move(a);
    else if (parts[0] == "ext") out.WordListExt = std::move(a);
    else if (parts[0] == "topic") out.Topic = std::move(a);
    else if (parts[0] == "extra") out.ExtraInfo = std::move(a);
    else return false;
  }
  // Slot 0 is the empty placeholder, so the count is the number of row lines.
  out.WordCount = static_cast<int>(out.Words.size()) - 1;
  list = std::move(out);
  return true;
}

Autosave::Autosave(fs::path folder) : folder_(std::move(folder)) {}

Autosave::~Autosave() {
  // A claimed copy is let go without deleting it, so it stays for a later start.
  if (claimedFd_ >= 0) Release(false);
  if (lockFd_ >= 0) {
    ::unlink(lock_.c_str());
    ::close(lockFd_);
  }
}

bool Autosave::Start(std::string& error) {
  if (lockFd_ >= 0) return true;
  // For example "lexiforge-autosave-4321-a1b2c3": the process id plus six random characters.
  const std::string id = std::string(kPrefix) + std::to_string(::getpid()) + "-" + RandomPart();
  copy_ = folder_ / (id + std::string(kCopyExtension));
  lock_ = folder_ / (id + std::string(kLockExtension));
  // Locked before it gets its name, so no other program ever sees this lock
  // file unlocked while this one runs.
  const fs::path unnamed = folder_ / ("." + id + std::string(kLockExtension));
  lockFd_ = TryLock(unnamed);
  // If the rename fails, the hidden lock file is removed and Start reports failure.
  if (lockFd_ >= 0 && std::rename(unnamed.c_str(), lock_.c_str()) != 0) {
    ::unlink(unnamed.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
  }
  if (lockFd_ < 0) {
    error = lock_.string() + ": the copy of unsaved work cannot be kept here";
    return false;
  }
  // This runs only after this program's own lock is held.
  RemoveStaleLocks();
  return true;
}

void Autosave::RemoveStaleLocks() {
  // A program killed before it had anything to copy leaves only its lock
  // file behind.
  std::error_code ec;
  std::vector<fs::path> stale;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path file = it->path();
    const std::string name = file.filename().string();
    if (name.rfind(kPrefix, 0) != 0 || file.extension() != kLockExtension || file == lock_) continue;
    fs::path copy = file;
    copy.replace_extension(kCopyExtension);
    // A lock file with no copy is stale if its lock can be taken; locks that still have copies are
    // left for ClaimCrashCopy. Removal happens after the scan, so the directory is not changed
    // while it is iterated.
    if (!fs::exists(copy, ec)) stale.push_back(file);
  }
  for (const auto& lock : stale) {
    const int fd = TryLock(lock);
    if (fd < 0) continue;  // its program runs
    ::unlink(lock.c_str());
    ::close(fd);
  }
}

FileOutcome Autosave::Write(const WordList& list) {
  if (lockFd_ < 0)
    return {false, Translate("Session", "The copy of unsaved work has no place to go.")};
  std::string text = FormatCrashCopy(list);
  // Writing is skipped when the text equals the last successful write.
  if (text == lastWritten_) return {};
  FileOutcome out = WriteFileAtomically(copy_, text);
  // Only a successful write is remembered, so a failed one is tried again on the next call.
  if (out.ok) lastWritten_ = std::move(text);
  return out;
}

void Autosave::Remove() {
  if (!copy_.empty()) ::unlink(copy_.c_str());
  // Clearing makes HasCopy false and forces the next Write to write even the same list again.
  lastWritten_.clear();
}

std::optional<CrashCopy> Autosave::ClaimCrashCopy() {
  // Any earlier claim is given up here and added to passedOver_.
  if (claimedFd_ >= 0) Release(false);
  struct Found {
    fs::path file;
    std::time_t time;
  };
  std::vector<Found> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path file = it->path();
    if (!IsCopyName(file) || file == copy_) continue;
    if (std::find(passedOver_.begin(), passedOver_.end(), file) != passedOver_.end()) continue;
    struct stat st {};
    // Only regular files are considered, and their modification times order them.
    if (::stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.push_back({file, st.st_mtime});
  }
  std::sort(found.begin(), found.end(),
            [](const Found& a, const Found& b) { return a.time > b.time; });
  for (const Found& f : found) {
    const fs::path lock = LockFileOf(f.file);
    // TryLock creates a missing lock file, so a copy without one can still be claimed.
    const int fd = TryLock(lock);
    if (fd < 0) continue;  // its program is running
    std::string bytes, error;
    CrashCopy copy;
    if (!ReadWholeFile(f.file, bytes, error) || !ParseCrashCopy(bytes, copy.list)) {
      // Not one of ours after all, or damaged: leave it be.
      ::close(fd);
      passedOver_.push_back(f.file);
      continue;
    }
    copy.file = f.file;
    copy.time = f.time;
    claimed_ = f.file;
    claimedLock_ = lock;
    // The descriptor stays open so that the claim holds the lock until Release.
    claimedFd_ = fd;
    return copy;
  }
  return std::nullopt;
}

void Autosave::Release(bool remove) {
  if (claimedFd_ < 0) return;
  // Deleting removes both the copy and its lock file; otherwise the copy is added to passedOver_
  // so it is not offered again by this program.
  if (remove) {
    ::unlink(claimed_.c_str());
    ::unlink(claimedLock_.c_str());
  } else {
    passedOver_.push_back(claimed_);
  }
  ::close(claimedFd_);
  claimedFd_ = -1;
  claimed_.clear();
  claimedLock_.clear();
}

}  // namespace lexi
