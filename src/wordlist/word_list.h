// The program's one document: the vocabulary rows, topic, extra information,
// the identity of the file it came from and whether it has unsaved changes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lexi {

struct WordList {
  // Parallel lists; entry 0 is reserved and empty once the list is filled,
  // rows are entries 1 to WordCount. Text is UTF-8 in normal form C.
  std::vector<std::string> Words;
  std::vector<std::string> Clues;
  int WordCount = 0;
  std::string Topic;
  std::string ExtraInfo;
  // File identity, as UTF-8 path pieces. WLDrive is a folder ending in '/',
  // empty for the default word list folder; WLName1 the base name without
  // folder and extension; WordListExt the extension with its dot.
  std::string WLDrive;
  std::string WLName1;
  std::string WordListExt;
  bool Modified = false;
};

// Word and clue length limits: what the cell editor lets the user type, and
// what CommitGridEdits accepts without a complaint.
inline constexpr int kWordCellLimit = 30;
inline constexpr int kClueCellLimit = 150;
inline constexpr int kMaxWordLength = 30;
inline constexpr int kMaxClueLength = 120;

// Empties the rows, the topic and the extra information. The file identity
// and Modified stay. The activity working lists derived from the list live
// in src/activities: the caller empties them too (ClearActivityLists).
void ClearWordList(WordList& list);

// The folder of the current file: WLDrive, or defaultFolder when WLDrive is
// empty.
std::filesystem::path WordListFolder(const WordList& list,
                                     const std::filesystem::path& defaultFolder);

// WordListFolder + WLName1 + extension.
std::filesystem::path WordListPath(const WordList& list, const std::filesystem::path& defaultFolder,
                                   const std::string& extension);

}  // namespace lexi
