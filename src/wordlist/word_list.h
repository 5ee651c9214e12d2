// The program's one document: the vocabulary rows, topic, extra information,
// the identity of the file it came from and whether it has unsaved changes.
#pragma once

#include <string>
#include <vector>

namespace lexi {

struct WordList {
  // Parallel lists; entry 0 is reserved and empty once the list is filled,
  // rows are entries 1 to WordCount. Text is Windows-1252.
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

}  // namespace lexi
