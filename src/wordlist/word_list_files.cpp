/*
 * Reads and writes the word list in three file forms: comma-separated .wlc text, the older quoted
 * .WL format in Windows-1252, and an HTML table; it also imports plain text and merges another
 * file's rows. Readers go through LoadText, which refuses non-text bytes with NotTextReason and
 * decodes to UTF-8, then through SplitLines and a format parser that fills Words and Clues with
 * entry 0 reserved. The .wlc and .WL writers work on a normalised copy, check it with WlcProblem
 * or LegacyProblem and check the encoded bytes again with NotTextReason before an atomic write.
 * Only a successful write replaces the caller's list and clears Modified. Loops over the list's
 * rows are bounded by RowsToWrite.
 */
#include "wordlist/word_list_files.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdio>
#include <cstring>
#include <unordered_set>

#include "text/file_io.h"
#include "text/file_text.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode_text.h"
#include "wordlist/csv_field.h"

namespace lexi {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Rows 1..n that really exist, whatever WordCount claims.
int RowsToWrite(const WordList& list) {
  // Takes the smaller vector size minus one, then the smaller of that and WordCount, with 0 as the
  // floor: sizes 5 and 5 with WordCount 10 give 4; empty vectors give -1, which is raised to 0.
  const int n = static_cast<int>(std::min(list.Words.size(), list.Clues.size())) - 1;
  return std::max(0, std::min(list.WordCount, n));
}

bool IsStrayControl(unsigned char c) {
  // Tab, line feed and carriage return count as text; every other byte below 0x20 and DEL count as
  // stray controls.
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7F;
}

// Reads a word list file as UTF-8 text; fails on a file that is
// plainly not text. A final Ctrl+Z end-of-file mark is dropped.
bool LoadText(const fs::path& path, std::string& text, int& unmappable, std::string& error,
              bool legacy = false) {
  std::string bytes;
  unmappable = 0;
  if (!ReadWholeFile(path, bytes, error)) return false;
  // The not-text check runs on the raw bytes, before the end-of-file marks are dropped and before
  // decoding.
  if (const std::string reason = NotTextReason(bytes); !reason.empty()) {
    error = path.string() + ": " + reason;
    return false;
  }
  while (!bytes.empty() && bytes.back() == '\x1A') bytes.pop_back();
  // Plain ASCII needs no decoding; most word lists are, and long ones should
  // not pay for a UTF-8 check and a copy.
  if (IsAscii(bytes)) {
    text = std::move(bytes);
  } else {
    // unmappable receives the number of characters the decoder replaced, for UnmappableNotice.
    text = DecodeWordListBytes(bytes, unmappable, legacy);
  }
  return true;
}

std::string MissingFileReason(const fs::path& path) {
  return path.string() + ": " + std::strerror(ENOENT);
}

WriteOutcome WriteText(const fs::path& path, std::string_view bytes) {
  WriteOutcome out;
  out.path = path;
  // Writes through WriteFileAtomically; written mirrors ok, and the error text becomes the
  // message.
  const FileOutcome written = WriteFileAtomically(path, bytes);
  out.ok = written.ok;
  out.written = written.ok;
  out.message = written.error;
  return out;
}

// A file the readers would refuse as not text is not written.
constexpr const char* kTooManyControls = QT_TRANSLATE_NOOP(
    "WordList", "The list holds control characters that a word list file cannot hold.");

// A refusal writes nothing: ok is false, and the message gives the reason together with the path
// the file would have had.
WriteOutcome Refused(const fs::path& path, std::string message) {
  WriteOutcome out;
  out.ok = false;
  out.path = path;
  out.message = std::move(message);
  return out;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

// A row's text in a message: its number and the start of its word.
std::string RowLabel(int row, std::string_view word) {
  std::string shown(FirstGraphemes(word, 40));
  if (shown.size() < word.size()) shown += "...";
  return Args(Translate("WordList", "row %1 (%2)"), {std::to_string(row), shown});
}

// "row 3 (a"b), row 9 (x) and 4 more": the first few rows named.
std::string RowList(const std::vector<std::string>& labels) {
  constexpr size_t kNamed = 3;
  std::string text;
  // Two labels give "a and b"; three give "a, b and c"; five give "a, b, c" followed by "and 2
  // more".
  for (size_t i = 0; i < labels.size() && i < kNamed; ++i) {
    if (i == 0) {
      text = labels[i];
    } else if (i + 1 == labels.size()) {
      text = Args(Translate("WordList", "%1 and %2"), {text, labels[i]});
    } else {
      text = Args(Translate("WordList", "%1, %2"), {text, labels[i]});
    }
  }
  if (labels.size() > kNamed) {
    const int more = static_cast<int>(labels.size() - kNamed);
    text = Args(Translate("WordList", "%1 and %n more", nullptr, more), {text});
  }
  return text;
}

// The row count on the first line of a legacy file: blanks skipped, an
// optional sign, digits; the rest of the line is ignored. False when there is
// no number or it does not fit 32 bits.
bool ParseLegacyCount(std::string_view line, int& count) {
  size_t i = 0;
  while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  // from_chars does not accept '+', so it is skipped here; from_chars reads a '-' itself, so " -3"
  // parses as -3.
  if (i < line.size() && line[i] == '+') ++i;
  const char* first = line.data() + i;
  const char* last = line.data() + line.size();
  const auto [ptr, ec] = std::from_chars(first, last, count);
  // Fails when no digit was read or the value is out of int range; text after the digits is
  // ignored, so " 12 rows" gives 12.
  return ec == std::errc() && ptr != first;
}

CsvRow ParseLegacyRow(std::string_view line) {
  CsvRow row;
  // A row reads "word""clue"; the word runs from after the opening quote to the next quote. Lines
  // shorter than 2 bytes give an empty row.
  if (line.size() < 2) return row;
  const size_t quote = line.find('"', 1);
  row.word = std::string(line.substr(1, quote == std::string_view::npos ? line.npos : quote - 1));
  if (quote == std::string_view::npos) return row;
  // Skips the word's closing quote and the clue's opening quote: for "cat""a pet" the word is cat
  // and the clue is a pet. A clue without a closing quote keeps the rest of the line.
  const size_t start = quote + 2;
  if (start >= line.size()) return row;
  const size_t end = line.find('"', start);
  row.clue =
      std::string(line.substr(start, end == std::string_view::npos ? line.npos : end - start));
  return row;
}

// ok is false only when the count line is absent or not a number; in that case topicRead stays
// false too.
struct LegacyRows {
  bool ok = true;
  std::string topic;
  bool topicRead = false;
  int count = 0;
  std::vector<CsvRow> rows;
};

LegacyRows ParseLegacyText(std::string_view text) {
  LegacyRows out;
  const auto lines = SplitLines(text);
  int count = 0;
  if (lines.empty() || !ParseLegacyCount(lines[0], count)) {
    out.ok = false;
    return out;
  }
  std::string_view topic = lines.size() > 1 ? lines[1] : std::string_view();
  if (!topic.empty() && topic.back() == '"') topic.remove_suffix(1);
  if (!topic.empty() && topic.front() == '"') topic.remove_prefix(1);
  out.topic = std::string(topic);
  out.topicRead = true;
  // The count is capped at kLegacyMaxRows. A count below 1 gives no rows, but the parse still
  // counts as good.
  out.count = std::min(count, kLegacyMaxRows);
  if (out.count < 1) {
    out.count = 0;
    return out;
  }
  out.rows.reserve(static_cast<size_t>(out.count));
  for (int k = 0; k < out.count; ++k) {
    const size_t index = static_cast<size_t>(k) + 2;
    out.rows.push_back(index < lines.size() ? ParseLegacyRow(lines[index]) : CsvRow{});
  }
  return out;
}

// Appends the rows whose word is not among the list's rows before the merge.
int AppendNewRows(WordList& list, std::vector<CsvRow>& rows) {
  // Only words present before the merge are known, so a word repeated inside the merged rows is
  // appended each time.
  const int before = RowsToWrite(list);
  std::unordered_set<std::string> known;
  known.reserve(static_cast<size_t>(before) * 2);
  for (int i = 1; i <= before; ++i) known.insert(list.Words[static_cast<size_t>(i)]);
  // A list emptied by New has no entry 0 yet; the rows must not land there.
  if (list.Words.empty()) list.Words.emplace_back();
  // Clues is brought to the size of Words so that appended rows stay paired by index.
  list.Clues.resize(list.Words.size());
  int added = 0;
  for (auto& row : rows) {
    if (known.count(row.word) != 0) continue;
    list.Words.push_back(std::move(row.word));
    list.Clues.push_back(std::move(row.clue));
    ++added;
  }
  // WordCount is taken from the vector size, so it counts every entry after 0; Modified is set
  // only when a row was added.
  list.WordCount = static_cast<int>(list.Words.size()) - 1;
  if (added > 0) list.Modified = true;
  return added;
}

std::string HtmlEscape(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  // Works byte by byte: the five escaped characters are ASCII, and every byte of a multi-byte
  // UTF-8 character is 0x80 or above, so such characters pass through unchanged.
  for (const char ch : utf8) {
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out += ch;
    }
  }
  return out;
}

std::string HtmlCell(const char* tag, std::string_view text) {
  return std::string("<") + tag + ">" + HtmlEscape(text) + "</" + tag + ">";
}

// The first character of the list that Windows-1252, the older format's only
// code page, cannot hold, named with where it stands; or "".
std::string LegacyMisfit(const WordList& list) {
  auto named = [](const Cp1252Encoding& e, const std::string& where) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(e.firstMisfitCodePoint));
    return Args(Translate("WordList",
                          "The character \"%1\" (%2) in %3 does not fit: the format "
                          "holds only Western European letters (Windows-1252)."),
                {e.firstMisfit, code, where});
  };
  // The topic is checked first, then each row's word before its clue; only the first misfit found
  // is named.
  if (const Cp1252Encoding e = EncodeCp1252(list.Topic); !e.fits()) {
    return named(e, Translate("WordList", "the topic"));
  }
  const int rows = RowsToWrite(list);
  for (int i = 1; i <= rows; ++i) {
    const auto& word = list.Words[static_cast<size_t>(i)];
    for (const std::string* entry : {&word, &list.Clues[static_cast<size_t>(i)]}) {
      // ASCII text always fits Windows-1252, so it is not encoded.
      if (IsAscii(*entry)) continue;
      if (const Cp1252Encoding e = EncodeCp1252(*entry); !e.fits()) {
        return named(e, RowLabel(i, word));
      }
    }
  }
  return {};
}

}  // namespace

std::string UnmappableNotice(int unmappable) {
  // A count of zero or below gives no notice.
  if (unmappable <= 0) return {};
  if (unmappable == 1) {
    return Translate("WordList", "1 character that was not valid UTF-8 was replaced by \"�\".");
  }
  return Translate("WordList", "%n characters that were not valid UTF-8 were replaced by \"�\".",
                   nullptr, unmappable);
}

std::string NotTextReason(std::string_view bytes) {
  // A UTF-16 byte-order mark in either byte order is refused before any other check.
  if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') ||
                            (bytes[0] == '\xFE' && bytes[1] == '\xFF'))) {
    return Translate("WordList",
                     "the file is UTF-16 text, which a word list cannot be (save it as UTF-8)");
  }
  if (bytes.find('\0') != bytes.npos)
    return Translate("WordList", "the file is not text (it holds NUL bytes)");
  size_t end = bytes.size();
  while (end > 0 && bytes[end - 1] == '\x1A') --end;  // the end-of-file mark
  size_t controls = 0;
  for (size_t i = 0; i < end; ++i) controls += IsStrayControl(static_cast<unsigned char>(bytes[i]));
  // Controls must both exceed kStrayControlAllowance and make up more than 1% of all bytes,
  // trailing marks included; in a 1000-byte file the 1% test alone needs at least 11.
  if (controls > static_cast<size_t>(kStrayControlAllowance) && controls * 100 > bytes.size()) {
    const int count = static_cast<int>(std::min<size_t>(controls, INT_MAX));
    return Translate("WordList", "the file is not text (it holds %n control characters)", nullptr,
                     count);
  }
  return {};
}

std::string DecodeWordListBytes(std::string_view bytes, int& unmappable, bool legacy) {
  FileText decoded = DecodeFileText(bytes, legacy);
  unmappable = decoded.replaced;
  return std::move(decoded.text);
}

// A line ends at \r, \n or \r\n. A final break adds no empty line, but blank lines in between are
// kept: "a\r\nb\n\nc\n" gives a, b, "", c.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  const size_t n = text.size();
  while (start < n) {
    size_t end = start;
    while (end < n && text[end] != '\r' && text[end] != '\n') ++end;
    lines.push_back(text.substr(start, end - start));
    if (end < n && text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ++end;
    start = end + 1;
  }
  return lines;
}

std::string FormatWlcText(const WordList& list) {
  const int rows = RowsToWrite(list);
  std::string out;
  out.reserve(static_cast<size_t>(rows) * 32 + 64);
  // An empty topic is written as "Topic", so the first line is never empty; ParseWlcText reads an
  // empty line as "Topic" in the same way.
  out += EncodeCsvField(list.Topic.empty() ? std::string_view("Topic") : list.Topic);
  const std::string extra = EncodeCsvField(list.ExtraInfo);
  // The comma is left out when the encoded field is empty, so a row without a clue is written as
  // the word alone.
  if (!extra.empty()) {
    out += ',';
    out += extra;
  }
  out += kCrLf;
  for (int i = 1; i <= rows; ++i) {
    out += EncodeCsvField(list.Words[static_cast<size_t>(i)]);
    const std::string clue = EncodeCsvField(list.Clues[static_cast<size_t>(i)]);
    if (!clue.empty()) {
      out += ',';
      out += clue;
    }
    out += kCrLf;
  }
  return out;
}

void ParseWlcText(WordList& list, std::string_view text) {
  list.WordCount = 0;
  list.Words.clear();
  list.Clues.clear();
  const auto lines = SplitLines(text);
  list.Words.reserve(lines.size());
  list.Clues.reserve(lines.size());
  for (const auto line : lines) {
    CsvRow row = ParseCsvRow(line.empty() ? std::string_view("Topic") : line);
    list.Words.push_back(std::move(row.word));
    list.Clues.push_back(std::move(row.clue));
  }
  // With no lines the list keeps no rows, WordCount stays 0 and the topic is untouched.
  if (list.Words.empty()) return;
  list.Topic = std::move(list.Words[0]);
  list.ExtraInfo = std::move(list.Clues[0]);
  list.Words[0].clear();
  list.Clues[0].clear();
  list.WordCount = static_cast<int>(list.Words.size()) - 1;
  list.Modified = false;
}

void NormaliseForSaving(WordList& list) {
  const int rows = RowsToWrite(list);
  std::vector<std::string> words(1), clues(1);
  words.reserve(static_cast<size_t>(rows) + 1);
  clues.reserve(static_cast<size_t>(rows) + 1);
  for (int i = 1; i <= rows; ++i) {
    std::string word = Trim(list.Words[static_cast<size_t>(i)]);
    // Rows with a blank word are dropped, which closes the gap in the same way as CommitGridEdits.
    if (word.empty()) continue;
    words.push_back(std::move(word));
    clues.push_back(Trim(list.Clues[static_cast<size_t>(i)]));
  }
  list.Words = std::move(words);
  list.Clues = std::move(clues);
  list.WordCount = static_cast<int>(list.Words.size()) - 1;
  list.Topic = Trim(list.Topic);
  // A blank topic becomes "Topic"; ExtraInfo is only trimmed.
  if (list.Topic.empty()) list.Topic = "Topic";
  list.ExtraInfo = Trim(list.ExtraInfo);
}

std::string WlcProblem(const WordList& list) {
  std::vector<std::string> broken;
  // The topic and the extra information share the file's first line, so a break in either one is
  // reported once, as the topic line.
  if (HasLineBreak(list.Topic) || HasLineBreak(list.ExtraInfo))
    broken.push_back(Translate("WordList", "the topic line"));
  const int rows = RowsToWrite(list);
  for (int i = 1; i <= rows; ++i) {
    const auto& word = list.Words[static_cast<size_t>(i)];
    if (HasLineBreak(word) || HasLineBreak(list.Clues[static_cast<size_t>(i)])) {
      broken.push_back(RowLabel(i, word));
    }
  }
  // Every row with a break is collected, and a single message names the first three through
  // RowList.
  if (!broken.empty()) {
    return Arg(
        Translate("WordList", "A word list file cannot hold a line break inside an entry: %1."),
        RowList(broken));
  }
  return {};
}

std::string LegacyProblem(const WordList& list) {
  std::vector<std::string> problems;
  const int rows = RowsToWrite(list);
  // All problems are gathered before any is reported, so one message lists every reason, each
  // after a \r.
  if (rows > kLegacyMaxRows) {
    problems.push_back(
        Arg(Translate("WordList", "It has %n rows; the format holds at most %1.", nullptr, rows),
            kLegacyMaxRows));
  }
  std::vector<std::string> quoted;
  for (int i = 1; i <= rows; ++i) {
    const auto& word = list.Words[static_cast<size_t>(i)];
    const auto& clue = list.Clues[static_cast<size_t>(i)];
    if (word.find('"') != std::string::npos || clue.find('"') != std::string::npos) {
      quoted.push_back(RowLabel(i, word));
    }
  }
  if (!quoted.empty()) {
    problems.push_back(
        Arg(Translate("WordList", "A double quote in a word or clue does not fit: %1."),
            RowList(quoted)));
  }
  // The legacy layout holds only the count line, the topic line and the rows, so any extra
  // information is refused.
  if (!list.ExtraInfo.empty())
    problems.push_back(Translate("WordList", "The format has no place for the Extra Info."));
  if (std::string misfit = LegacyMisfit(list); !misfit.empty()) problems.push_back(misfit);
  // Line breaks are refused here as well, because this format is also read line by line.
  if (const std::string wlc = WlcProblem(list); !wlc.empty()) problems.push_back(wlc);
  if (problems.empty()) return {};
  std::string text = Translate("WordList", "This list cannot be saved in the older .WL format:");
  for (const auto& p : problems) text += "\r" + p;
  text += "\r" + Translate("WordList", "Nothing was saved. Save it as a .wlc word list instead.");
  return text;
}

std::string WlcFileBytes(const WordList& list) {
  return EncodeFileText(FormatWlcText(list));
}

// Words and Clues are emptied before reading, so a failed read leaves no rows; the name, folder,
// extension and topic stay.
ReadOutcome ReadWlcFile(WordList& list, const fs::path& defaultFolder) {
  ReadOutcome out;
  list.WordCount = 0;
  list.Words.clear();
  list.Clues.clear();
  const fs::path path =
      FindFileAnyExtensionCase(WordListFolder(list, defaultFolder), list.WLName1, list.WordListExt);
  std::string text;
  if (!LoadText(path, text, out.unmappable, out.message)) {
    out.ok = false;
    return out;
  }
  // A file that has no bytes after its end-of-file marks gives no lines and is reported as empty;
  // a file made only of blank lines is not.
  if (SplitLines(text).empty()) {
    out.ok = false;
    out.message = Arg(Translate("WordList", "%1: the file is empty"), path.string());
    return out;
  }
  ParseWlcText(list, text);
  return out;
}

WriteOutcome WriteWlcFile(WordList& list, const fs::path& defaultFolder) {
  // Without a name or a row nothing is written, and a default outcome is returned.
  if (list.WLName1.empty() || RowsToWrite(list) < 1) return {};
  // The checks and the write work on a copy; the caller's list becomes that normalised copy only
  // when the write succeeds.
  WordList saved = list;
  NormaliseForSaving(saved);
  // Normalising drops every row when all words are blank, and then nothing is written.
  if (saved.WordCount < 1) return {};
  const fs::path path = WordListPath(list, defaultFolder, list.WordListExt);
  if (std::string problem = WlcProblem(saved); !problem.empty()) return Refused(path, problem);
  const std::string bytes = WlcFileBytes(saved);
  // The bytes get the readers' own not-text test, so no file is written that the readers would
  // refuse as not text.
  if (!NotTextReason(bytes).empty()) return Refused(path, Translate("WordList", kTooManyControls));
  WriteOutcome out = WriteText(path, bytes);
  if (out.ok) {
    list = std::move(saved);
    list.Modified = false;
  }
  return out;
}

fs::path FindFileAnyExtensionCase(const fs::path& folder, const std::string& name,
                                  const std::string& extension) {
  const fs::path exact = folder / (name + extension);
  std::error_code ec;
  // An empty extension or an exact match is returned as it is.
  if (extension.empty() || fs::exists(exact, ec)) return exact;
  const std::string wanted = AsciiLowerCase(extension);
  std::vector<fs::path> matches;
  // An empty folder is searched as the current directory; a directory error ends the search with
  // the matches found up to that point.
  for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end;
       !ec && it != end; it.increment(ec)) {
    const fs::path file = it->path().filename();
    if (file.stem().string() == name && AsciiLowerCase(file.extension().string()) == wanted) {
      matches.push_back(folder / file);
    }
  }
  // No match falls back to the exact path. Several matches, such as a.WL and a.wl, are sorted and
  // the first is taken.
  if (matches.empty()) return exact;
  std::sort(matches.begin(), matches.end());
  return matches.front();
}

fs::path FindLegacyWlFile(const fs::path& folder, const std::string& name) {
  return FindFileAnyExtensionCase(folder, name, ".WL");
}

ReadOutcome ReadLegacyWlFile(WordList& list, const fs::path& defaultFolder) {
  ReadOutcome out;
  list.Words.clear();
  list.Clues.clear();
  list.WordCount = 0;
  const fs::path path = FindLegacyWlFile(WordListFolder(list, defaultFolder), list.WLName1);
  std::error_code ec;
  // A legacy file that does not exist is not reported: the list keeps no rows and the outcome is
  // returned as first built.
  if (!fs::exists(path, ec)) return out;

  std::string text, reason;
  if (!LoadText(path, text, out.unmappable, reason, true)) {
    out.ok = false;
    out.message = reason;
    return out;
  }
  LegacyRows parsed = ParseLegacyText(text);
  if (parsed.topicRead) list.Topic = std::move(parsed.topic);
  // A bad count line leaves only the empty entry 0, and the list is reported as corrupt.
  if (!parsed.ok) {
    list.Words.assign(1, std::string());
    list.Clues.assign(1, std::string());
    out.ok = false;
    out.message = kCorruptWordListMessage;
    return out;
  }
  // A count below 1 leaves Words and Clues empty, without entry 0, and WordCount at 0.
  if (parsed.count >= 1) {
    list.Words.assign(1, std::string());
    list.Clues.assign(1, std::string());
    list.Words.reserve(parsed.rows.size() + 1);
    list.Clues.reserve(parsed.rows.size() + 1);
    for (auto& row : parsed.rows) {
      list.Words.push_back(std::move(row.word));
      list.Clues.push_back(std::move(row.clue));
    }
    list.WordCount = parsed.count;
  }
  list.Modified = false;
  return out;
}

WriteOutcome WriteLegacyWlFile(WordList& list, const fs::path& defaultFolder) {
  if (list.WLName1.empty() || RowsToWrite(list) < 1) return {};
  WordList saved = list;
  NormaliseForSaving(saved);
  const int rows = saved.WordCount;
  if (rows < 1) return {};
  // The file is looked up as .WL in any letter case, so an existing file keeps its own name.
  const fs::path path = FindLegacyWlFile(WordListFolder(list, defaultFolder), list.WLName1);
  if (std::string problem = LegacyProblem(saved); !problem.empty()) return Refused(path, problem);
  // The count line starts with a space, which ParseLegacyCount skips. Three rows give " 3", then
  // the quoted topic, then rows such as "cat""a pet".
  std::string text = " " + std::to_string(rows);
  text += kCrLf;
  text += '"' + saved.Topic + '"';
  text += kCrLf;
  for (int i = 1; i <= rows; ++i) {
    text += '"';
    text += saved.Words[static_cast<size_t>(i)];
    text += "\"\"";
    text += saved.Clues[static_cast<size_t>(i)];
    text += '"';
    text += kCrLf;
  }
  // LegacyProblem has made sure every character fits.
  const std::string bytes = EncodeCp1252(text).bytes;
  // The Windows-1252 bytes get the same not-text test as the .wlc writer.
  if (!NotTextReason(bytes).empty()) return Refused(path, Translate("WordList", kTooManyControls));
  WriteOutcome out = WriteText(path, bytes);
  if (out.ok) {
    list = std::move(saved);
    list.Modified = false;
  }
  return out;
}

ReadOutcome ImportTextFile(WordList& list, const fs::path& path) {
  ReadOutcome out;
  // Import starts from entry 0 alone. Every line, the first included, becomes a row, so an
  // imported file has no topic line.
  list.Words.assign(1, std::string());
  list.Clues.assign(1, std::string());
  // The name comes from the file's stem, and the extension is cleared.
  list.WLName1 = path.stem().string();
  list.WordListExt.clear();
  {
    std::string text;
    if (!LoadText(path, text, out.unmappable, out.message)) {
      out.ok = false;
    } else {
      const auto lines = SplitLines(text);
      list.Words.reserve(lines.size() + 1);
      list.Clues.reserve(lines.size() + 1);
      // The separator is guessed once from all the lines and then used for every row.
      const char separator = SniffCsvSeparator(lines);
      for (const auto line : lines) {
        CsvRow row = ParseCsvRow(line, separator);
        list.Words.push_back(std::move(row.word));
        list.Clues.push_back(std::move(row.clue));
      }
      list.Modified = false;
    }
  }
  // After a failed read this gives WordCount 0, with only entry 0 left.
  list.WordCount = static_cast<int>(list.Words.size()) - 1;
  return out;
}

ReadOutcome MergeWlcFile(WordList& list, const fs::path& path) {
  ReadOutcome out;
  std::string text;
  std::error_code ec;
  // The existence check comes first, so the message names the path with the system's text for a
  // missing file.
  if (!fs::exists(path, ec)) {
    out.ok = false;
    out.message = MissingFileReason(path);
    return out;
  }
  if (!LoadText(path, text, out.unmappable, out.message)) {
    out.ok = false;
    return out;
  }
  std::vector<CsvRow> rows;
  bool topicLine = true;
  for (const auto line : SplitLines(text)) {
    // Blank lines are skipped, and the first non-blank line is the other list's topic, which is
    // not merged.
    if (line.empty()) continue;
    if (topicLine) {  // the other list's topic line
      topicLine = false;
      continue;
    }
    rows.push_back(ParseCsvRow(line));
  }
  // rowsAdded counts only rows whose word was not already in the list.
  out.rowsAdded = AppendNewRows(list, rows);
  return out;
}

ReadOutcome MergeLegacyWlFile(WordList& list, const fs::path& path) {
  ReadOutcome out;
  std::string text, reason;
  std::error_code ec;
  if (!fs::exists(path, ec)) {
    out.ok = false;
    out.message = MissingFileReason(path);
    return out;
  }
  if (!LoadText(path, text, out.unmappable, reason, true)) {
    out.ok = false;
    out.message = reason;
    return out;
  }
  LegacyRows parsed = ParseLegacyText(text);
  // A bad count line merges nothing. The other file's topic is never used.
  if (!parsed.ok) {
    out.ok = false;
    out.message = kCorruptWordListMessage;
    return out;
  }
  out.rowsAdded = AppendNewRows(list, parsed.rows);
  return out;
}

std::string FormatHtmlWordList(const WordList& list) {
  const int rows = RowsToWrite(list);
  std::string out;
  out.reserve(static_cast<size_t>(rows) * 64 + 512);
  // An empty topic gives the title "Word List"; all text is escaped before it goes into the page.
  const std::string title = list.Topic.empty() ? std::string("Word List") : list.Topic;
  out += "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n";
  out += "<title>" + HtmlEscape(title) + "</title>\r\n";
  out += "</head>\r\n<body>\r\n<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\r\n";
  out += "<tr>" + HtmlCell("th", "Cnt") + HtmlCell("th", "Word") +
         HtmlCell("th", "Clue - Definition") + "</tr>\r\n";
  for (int i = 1; i <= rows; ++i) {
    out += "<tr>" + HtmlCell("td", std::to_string(i)) +
           HtmlCell("td", list.Words[static_cast<size_t>(i)]) +
           HtmlCell("td", list.Clues[static_cast<size_t>(i)]) + "</tr>\r\n";
  }
  out += "</table>\r\n</body>\r\n</html>\r\n";
  return out;
}

WriteOutcome WriteHtmlWordList(const WordList& list, const fs::path& path) {
  // The page is written as built, without the normalising or checks of the other writers, and the
  // list is not changed.
  return WriteText(path, FormatHtmlWordList(list));
}

}  // namespace lexi
