// Reading and writing word list files: the .wlc format, the legacy .wl
// format, plain-text import, merging another list in, and the HTML table.
//
// Files are written with CR LF line ends, always through
// WriteFileAtomically. Reading accepts CR LF, LF or CR. The list in memory
// is UTF-8 in normal form C.
//
// Encoding: a file starting with a UTF-8 byte order mark is UTF-8. Other
// .wlc and imported files are UTF-8 when they are valid UTF-8 holding a
// multi-byte sequence (editors, spreadsheets), else Windows-1252; legacy
// files are Windows-1252. The .wlc writer uses Windows-1252 when every
// character fits and the bytes cannot pass for UTF-8, otherwise UTF-8 with
// a byte order mark, so every file written reads back exactly. The legacy
// writer refuses a list that Windows-1252 cannot hold.
//
// A file that is plainly not text (see NotTextReason) is refused by every
// reader; a final Ctrl+Z end-of-file mark is dropped.
//
// Every reader that replaces the rows (ReadWlcFile, ReadLegacyWlFile,
// ImportTextFile) leaves the activity working lists stale: the caller
// empties them (ClearActivityLists in src/activities/prepare.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "text/translate.h"
#include "wordlist/word_list.h"

namespace lexi {

inline constexpr const char* kCorruptWordListMessage =
    QT_TRANSLATE_NOOP("WordList", "Error - Corrupt Word List File");
inline constexpr const char* kWordListReadError =
    QT_TRANSLATE_NOOP("WordList", "Word List Read Error");
// Rows read from a legacy file at most; the writer refuses more.
inline constexpr int kLegacyMaxRows = 202;
// A text may hold this many stray control characters whatever its length.
inline constexpr int kStrayControlAllowance = 10;

struct ReadOutcome {
  bool ok = true;
  std::string message;  // why reading failed (UTF-8)
  int unmappable = 0;   // ill-formed UTF-8 sequences, each read as U+FFFD
  int rowsAdded = 0;    // merges: rows appended
};

struct WriteOutcome {
  bool ok = true;
  bool written = false;  // false when there was nothing to write
  std::filesystem::path path;
  std::string message;  // the system's reason when !ok (UTF-8)
};

// The notice to show after a read that replaced characters, or "".
std::string UnmappableNotice(int unmappable);

// Why the bytes are plainly not text, or "" when they may be: a NUL byte, or
// more than kStrayControlAllowance control characters (other than tab, line
// feed, carriage return and a final Ctrl+Z) that are also more than one byte
// in a hundred. A stray control character or two still reads.
std::string NotTextReason(std::string_view bytes);

// File bytes as UTF-8 text in normal form C by the encoding rule above
// (legacy: only a byte order mark makes it UTF-8). unmappable counts the
// ill-formed UTF-8 sequences, each now U+FFFD.
std::string DecodeWordListBytes(std::string_view bytes, int& unmappable, bool legacy = false);

// Splits text into lines at CR LF, LF or CR. A final line end does not start
// another line; empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// The .wlc file text of a list (topic line first, CR LF line ends, UTF-8);
// an empty topic is written as "Topic". Parsing replaces the rows,
// topic and extra information and clears Modified.
std::string FormatWlcText(const WordList& list);
void ParseWlcText(WordList& list, std::string_view text);

// The list as a saved file holds it, the rules CommitGridEdits applies: every
// entry trimmed, rows without a word left out, an empty topic "Topic". The
// writers save this form and, on success, the list becomes it.
void NormaliseForSaving(WordList& list);

// Why the normalised list cannot be written as a .wlc file (a line break in
// an entry), or "". The writers also refuse a list whose file would hold so
// many control characters that the readers would not take it for text.
std::string WlcProblem(const WordList& list);
// Why it cannot be written in the legacy format (more than 202 rows, a
// double quote in a word or clue, extra information, a character Windows-1252
// cannot hold, or what WlcProblem names), or "". The message names what does
// not fit.
std::string LegacyProblem(const WordList& list);

// The bytes of the .wlc file of a normalised list: FormatWlcText in
// Windows-1252 when every character fits and the bytes cannot pass for
// UTF-8, otherwise in UTF-8 with a byte order mark.
std::string WlcFileBytes(const WordList& list);

// Reads WordListPath(list, defaultFolder, WordListExt), or the same name
// with the extension in another letter case when only that exists. A
// missing, empty or not-text file fails with its reason and leaves the list
// empty.
ReadOutcome ReadWlcFile(WordList& list, const std::filesystem::path& defaultFolder);

// Writes WordListPath(list, defaultFolder, WordListExt) when WLName1 is set
// and the list has a row. On success the list takes its saved form (see
// NormaliseForSaving) and Modified is cleared; a list the format cannot hold
// is refused; on failure the list and any old file are unchanged.
WriteOutcome WriteWlcFile(WordList& list, const std::filesystem::path& defaultFolder);

// folder/name + extension when it exists; otherwise an existing file of
// that name whose extension differs only in letter case; otherwise the
// exact path. Names themselves keep their case.
std::filesystem::path FindFileAnyExtensionCase(const std::filesystem::path& folder,
                                               const std::string& name,
                                               const std::string& extension);

// The legacy file of a name in a folder: name + ".WL", or, when that does
// not exist, an existing name + ".wl" in any letter case.
std::filesystem::path FindLegacyWlFile(const std::filesystem::path& folder,
                                       const std::string& name);

// Reads the legacy file of WLDrive/WLName1. A missing file leaves the list
// empty without a message; a count line that is not a number fails with
// "Error - Corrupt Word List File", leaving only the empty entry 0 (and the
// topic when it was read). At most 202 rows are read.
ReadOutcome ReadLegacyWlFile(WordList& list, const std::filesystem::path& defaultFolder);

// Writes the legacy file of WLDrive/WLName1 (see FindLegacyWlFile) when
// WLName1 is set and the list has a row, as WriteWlcFile does; a list the
// format cannot hold (LegacyProblem) is refused and nothing is written.
WriteOutcome WriteLegacyWlFile(WordList& list, const std::filesystem::path& defaultFolder);

// Replaces the rows by the lines of a text file (no topic line). WLName1
// becomes the file's base name and WordListExt empty; WLDrive stays. A
// missing or unreadable file fails with its reason.
ReadOutcome ImportTextFile(WordList& list, const std::filesystem::path& path);

// Appends the rows of another .wlc or legacy file whose words are not yet in
// the list (exact, case-sensitive). Topic, extra information and file
// identity stay; Modified is set when rows were added. On a read error the
// list is unchanged.
ReadOutcome MergeWlcFile(WordList& list, const std::filesystem::path& path);
ReadOutcome MergeLegacyWlFile(WordList& list, const std::filesystem::path& path);

// An HTML page (UTF-8) holding one table: the headings "Cnt", "Word",
// "Clue - Definition" and rows 1 to WordCount.
std::string FormatHtmlWordList(const WordList& list);
WriteOutcome WriteHtmlWordList(const WordList& list, const std::filesystem::path& path);

}  // namespace lexi
