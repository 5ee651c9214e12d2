/*
 * Helpers on the WordList: emptying its content, and building the folder and path of its file from
 * WLDrive, WLName1 and a given extension.
 */
#include "wordlist/word_list.h"

namespace lexi {

void ClearWordList(WordList& list) {
  list.WordCount = 0;
  list.Topic.clear();
  list.ExtraInfo.clear();
  list.Words.clear();
  list.Clues.clear();
}

std::filesystem::path WordListFolder(const WordList& list,
                                     const std::filesystem::path& defaultFolder) {
  if (list.WLDrive.empty()) return defaultFolder;
  return std::filesystem::path(list.WLDrive);
}

std::filesystem::path WordListPath(const WordList& list, const std::filesystem::path& defaultFolder,
                                   const std::string& extension) {
  // WLDrive empty, WLName1 "animals" and ".wlc" give defaultFolder/animals.wlc.
  return WordListFolder(list, defaultFolder) / (list.WLName1 + extension);
}

}  // namespace lexi
