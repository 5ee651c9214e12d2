#include "wordlist/file_commands.h"

#include <cerrno>
#include <cstring>

#include "text/text.h"
#include "text/translate.h"
#include "wordlist/word_list_files.h"

namespace lexi {
namespace fs = std::filesystem;

namespace {

std::string LowerExtension(const fs::path& path) {
  return AsciiLowerCase(path.extension().string());
}

fs::path Absolute(const fs::path& path) {
  std::error_code ec;
  fs::path abs = fs::absolute(path, ec);
  return ec ? path : abs;
}

// Compares folders by their normal form, and by identity when both exist, so
// "docs/Orvane", "docs/Orvane/" and a link to it count as the same folder.
bool SameFolder(const fs::path& a, const fs::path& b) {
  if (a.empty() || b.empty()) return false;
  auto normal = [](const fs::path& p) {
    fs::path n = Absolute(p).lexically_normal();
    if (!n.has_filename() && n.has_parent_path() && n != n.root_path()) n = n.parent_path();
    return n;
  };
  if (normal(a) == normal(b)) return true;
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

void AddMessage(FileCommandOutcome& out, UserMessage::Kind kind, const std::string& text) {
  if (!text.empty()) out.messages.push_back({kind, text});
}

void AddNotice(FileCommandOutcome& out, int unmappable) {
  out.unmappable += unmappable;
  AddMessage(out, UserMessage::Kind::Info, UnmappableNotice(unmappable));
}

void AddReadError(FileCommandOutcome& out, const std::string& reason) {
  out.ok = false;
  AddMessage(out, UserMessage::Kind::Error, ReadErrorMessage(reason));
}

std::string MissingReason(const fs::path& path) {
  return path.string() + ": " + std::strerror(ENOENT);
}

}  // namespace

std::string ReadErrorMessage(const std::string& reason) {
  // The legacy format's own complaint stands alone, as it always did.
  if (reason == kCorruptWordListMessage) return Translate("WordList", kCorruptWordListMessage);
  return Translate("WordList", kWordListReadError) + "\r" + reason;
}

fs::path DialogStartFolder(const WordList& list, const fs::path& defaultFolder) {
  fs::path folder = WordListFolder(list, defaultFolder);
  if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path()) {
    folder = folder.parent_path();
  }
  return folder;
}

std::string ProposedSaveName(const WordList& list) {
  return list.WLName1.empty() ? std::string() : list.WLName1 + ".wlc";
}

std::string FolderBookkeeping(const fs::path& chosenFile, const fs::path& defaultFolder) {
  const fs::path folder = Absolute(chosenFile).parent_path();
  if (SameFolder(folder, defaultFolder)) return {};
  std::string drive = folder.string();
  if (drive.empty() || drive.back() != '/') drive += '/';
  return drive;
}

FileCommandOutcome OpenWordList(WordList& list, WordGrid& grid, WordListUi& ui,
                                const fs::path& chosen, const fs::path& defaultFolder) {
  FileCommandOutcome out;
  const std::string ext = LowerExtension(chosen);
  if (ext != ".wlc" && ext != ".wl") {
    // Nothing to load; the current list and its identity stay as they are.
    out.ok = false;
    AddMessage(out, UserMessage::Kind::Error, Translate("WordList", kUnrecognizedExtensionMessage));
    return out;
  }
  // Read into a fresh list: a failed read keeps the current one, its name
  // and its changes.
  WordList next = list;
  next.WordListExt = ext;
  next.WLDrive = FolderBookkeeping(chosen, defaultFolder);
  ClearWordList(next);
  next.WLName1 = chosen.stem().string();
  std::error_code ec;
  if (ext == ".wl" && !fs::exists(FindLegacyWlFile(WordListFolder(next, defaultFolder),
                                                   next.WLName1), ec)) {
    AddReadError(out, MissingReason(chosen));
    return out;
  }
  const ReadOutcome read =
      ext == ".wlc" ? ReadWlcFile(next, defaultFolder) : ReadLegacyWlFile(next, defaultFolder);
  if (!read.ok) {
    AddReadError(out, read.message);
    return out;
  }
  list = std::move(next);
  out.clearActivityLists = true;
  AddNotice(out, read.unmappable);
  UpdateWordListStatus(list, ui);
  grid.ClearCells();
  grid.SetRowCount(kGridDefaultRows);
  ShowWordList(list, grid);
  out.clearUndoHistory = true;
  out.showWordListsPage = true;
  return out;
}

FileCommandOutcome SaveWordList(WordList& list, WordGrid& grid, WordListUi& ui,
                                const fs::path& chosen, const fs::path& defaultFolder) {
  FileCommandOutcome out;
  for (const auto& text : CommitGridEdits(list, grid)) {
    AddMessage(out, UserMessage::Kind::Error, text);
  }
  // Rows without a word are never saved; a list of only such rows has
  // nothing to save.
  WordList saved = list;
  NormaliseForSaving(saved);
  if (saved.WordCount == 0) {
    out.ok = false;
    AddMessage(out, UserMessage::Kind::Error, Translate("WordList", kNoWordsToSaveMessage));
    UpdateWordListStatus(list, ui);
    return out;
  }

  std::string ext = LowerExtension(chosen);
  if (ext.empty()) ext = ".wlc";
  // Work on a copy so that a failed write leaves the list as it was.
  WordList next = list;
  next.WLDrive = FolderBookkeeping(chosen, defaultFolder);
  next.WLName1 = chosen.stem().string();
  WriteOutcome written;
  if (ext == ".wlc") {
    next.WordListExt = ".wlc";
    written = WriteWlcFile(next, defaultFolder);
  } else if (ext == ".htm") {
    // An export: the list keeps its own file name.
    written = WriteHtmlWordList(list, Absolute(chosen));
  } else {
    // Point the list at the legacy file just written, so that it is the one
    // reopened.
    next.WordListExt = ".wl";
    written = WriteLegacyWlFile(next, defaultFolder);
  }
  if (!written.ok) {
    out.ok = false;
    AddMessage(out, UserMessage::Kind::Error, written.message);
    UpdateWordListStatus(list, ui);
    return out;
  }
  out.written = written.path;
  if (ext != ".htm") {
    // The list is what was saved (an empty topic became "Topic").
    const bool rowsChanged = next.Words != list.Words || next.Clues != list.Clues;
    list = std::move(next);
    if (rowsChanged) ShowWordList(list, grid);
    grid.TopicBox = list.Topic;
    grid.ExtraInfoBox = list.ExtraInfo;
    out.clearUndoHistory = true;
  }
  if (ext == ".wlc" || ext == ".htm") grid.SetRowCount(GridRowsFor(list.WordCount));
  UpdateWordListStatus(list, ui);
  return out;
}

FileCommandOutcome ImportWordList(WordList& list, WordGrid& grid, WordListUi& ui,
                                  const fs::path& chosen) {
  FileCommandOutcome out;
  out.showWordListsPage = true;
  WordList next = list;
  ClearWordList(next);
  const ReadOutcome read = ImportTextFile(next, chosen);
  if (!read.ok) {
    AddReadError(out, read.message);
    return out;
  }
  list = std::move(next);
  out.clearActivityLists = true;
  AddNotice(out, read.unmappable);
  ui.SetStatusPane(1, list.WLName1);
  ui.SetStatusPane(2, "");
  ui.SetStatusPane(3, "");
  ShowWordList(list, grid);
  out.clearUndoHistory = true;
  return out;
}

FileCommandOutcome MergeWordList(WordList& list, WordGrid& grid, const fs::path& chosen) {
  FileCommandOutcome out;
  const std::string ext = LowerExtension(chosen);
  ReadOutcome read;
  if (ext == ".wlc") {
    read = MergeWlcFile(list, chosen);
  } else if (ext == ".wl") {
    read = MergeLegacyWlFile(list, chosen);
  } else {
    out.ok = false;
    AddMessage(out, UserMessage::Kind::Error, Translate("WordList", kUnrecognizedExtensionMessage));
    return out;
  }
  if (!read.ok) {
    AddReadError(out, read.message);
    return out;
  }
  AddNotice(out, read.unmappable);
  ShowWordList(list, grid);
  return out;
}

}  // namespace lexi
