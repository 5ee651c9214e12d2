// Reading and writing word list files: the .wlc format, the legacy .wl
// format, plain-text import, merging another list in, and the HTML table.
//
// Files are written in Windows-1252 with CR LF line ends, always through
// WriteFileAtomically. Reading accepts CR LF, LF or CR, and decodes a file
// that is UTF-8 (valid UTF-8 with non-ASCII characters, or starting with a
// UTF-8 byte order mark) into Windows-1252.
//
// Every reader that replaces the rows (ReadWlcFile, ReadLegacyWlFile,
// ImportTextFile) leaves the activity working lists stale: the caller
// empties them (ClearActivityLists in src/activities/prepare.h).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "wordlist/word_list.h"

namespace lexi {

inline constexpr const char* kCorruptWordListMessage = "Error - Corrupt Word List File";
// Rows read from a legacy file at most.
inline constexpr int kLegacyMaxRows = 202;

struct ReadOutcome {
  bool ok = true;
  std::string message;  // why reading failed (UTF-8)
  int unmappable = 0;   // characters Windows-1252 cannot hold, read as '?'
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

// File bytes as Windows-1252 text: UTF-8 files (see above) are converted,
// anything else is taken as it is. unmappable counts the '?' replacements.
std::string DecodeWordListBytes(std::string_view bytes, int& unmappable);

// Splits text into lines at CR LF, LF or CR. A final line end does not start
// another line; empty text has no lines.
std::vector<std::string_view> SplitLines(std::string_view text);

// The .wlc file text of a list (topic line first, CR LF line ends); an empty
// topic is written as "Topic". Parsing replaces the rows, topic and extra
// information and clears Modified.
std::string FormatWlcText(const WordList& list);
void ParseWlcText(WordList& list, std::string_view text);

// Reads WordListPath(list, defaultFolder, WordListExt), or the same name
// with the extension in another letter case when only that exists. A
// missing or empty file fails with its reason and leaves the list empty.
ReadOutcome ReadWlcFile(WordList& list, const std::filesystem::path& defaultFolder);

// Writes WordListPath(list, defaultFolder, WordListExt) when WLName1 is set
// and the list has a row. On success an empty topic becomes "Topic" and
// Modified is cleared; on failure the list and any old file are unchanged.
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
// WLName1 is set and the list has a row; clears Modified on success.
WriteOutcome WriteLegacyWlFile(WordList& list, const std::filesystem::path& defaultFolder);

// Replaces the rows by the lines of a text file (no topic line). WLName1
// becomes the file's base name and WordListExt empty; WLDrive stays. A
// missing file gives an empty list.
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
