/*
 * Reads and writes the program's remembered state in an initialization file through IniDocument,
 * so that other keys and the file's layout survive a rewrite. The state covers recent files,
 * preview size, spelling language, web page flags, print style keys and the languages remembered
 * for word lists. ProgramStateFromText keeps only values that pass range and name checks.
 * WriteProgramState reads the file again, sets or removes just its own keys, and writes the result
 * atomically. SetProgramStateByKey checks a named setting given as text, and the reader uses it
 * too. The recent-file and list-language lists are kept newest first and cut to their limits.
 */
#include "settings/program_state.h"

#include <algorithm>
#include <system_error>

#include "settings/ini_file.h"
#include "text/file_io.h"
#include "text/text.h"
#include "text/translate.h"

namespace lexi {
namespace {

constexpr int kLargestPreviewSize = 2;

std::string RecentKey(int n) {
  return "Recent" + std::to_string(n);
}

std::string ListLanguageKey(int n) {
  return "List" + std::to_string(n);
}

struct StyleKey {
  const char* key;
  int ProgramState::*value;
  int largest;
};
constexpr StyleKey kStyleKeys[] = {
    {"PrintStyle", &ProgramState::PrintStyle, kDyslexiaPrint},
    {"LowerCaseLetters", &ProgramState::LowerCaseLetters, 1},
    {"KeyOnOwnPage", &ProgramState::KeyOnOwnPage, 1},
};

// Matches without regard to ASCII case, so "printstyle" finds PrintStyle, while the other keys of
// SetProgramStateByKey must match exactly. The returned entry's key gives the spelling used in
// error messages.
const StyleKey* FindStyleKey(const std::string& key) {
  const std::string lower = AsciiLowerCase(key);
  for (const StyleKey& k : kStyleKeys) {
    if (AsciiLowerCase(k.key) == lower) return &k;
  }
  return nullptr;
}

// The explicit length of 3 keeps the NUL in the set; the literal alone would end at it.
bool FitsOnOneLine(std::string_view text) {
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

}  // namespace

ProgramState ProgramStateFromText(std::string_view bytes) {
  const IniDocument doc(bytes);
  ProgramState state;
  std::string value;
  // Slots are read in order, and empty or repeated names are skipped, so later names move up.
  // Recent1="a", Recent2="", Recent3="a", Recent4="b" gives a, b.
  for (int n = 1; n <= kRecentFileCount; ++n) {
    if (doc.Get(kProgramStateSection, RecentKey(n), value) && !value.empty() &&
        std::find(state.RecentFiles.begin(), state.RecentFiles.end(), value) ==
            state.RecentFiles.end()) {
      state.RecentFiles.push_back(value);
    }
  }
  int size = 0;
  // A value that is not a number, or lies outside 0..2, leaves the default of ProgramState.
  if (doc.Get(kProgramStateSection, "PreviewSize", value) && ParseProfileInt(value, size) &&
      size >= 0 && size <= kLargestPreviewSize) {
    state.PreviewSize = size;
  }
  // Only a plain name: the dictionary's file name is made from it.
  if (doc.Get(kProgramStateSection, "SpellLanguage", value) && IsPlainName(value)) {
    state.SpellLanguage = value;
    state.SpellLanguageChosen = true;
  }
  // These go through SetProgramStateByKey, so the file and the command line share one check. A
  // rejected value leaves the default, and its message is dropped.
  for (const char* key : {"HtmlShowSolution", "HtmlIgnoreAccents", "ProgramLanguage"}) {
    std::string ignored;
    if (doc.Get(kProgramStateSection, key, value)) SetProgramStateByKey(state, key, value, ignored);
  }
  for (const StyleKey& k : kStyleKeys) {
    int n = 0;
    if (doc.Get(kProgramStateSection, k.key, value) && ParseProfileInt(value, n) && n >= 0 &&
        n <= k.largest) {
      state.*k.value = n;
    }
  }
  for (int n = 1; n <= kListLanguageCount; ++n) {
    if (!doc.Get(kListLanguagesSection, ListLanguageKey(n), value)) continue;
    // "language|path": the language is a plain name, so the first bar ends it.
    const size_t bar = value.find('|');
    if (bar == std::string::npos) continue;
    // ListLanguage holds path, then language. In "en_US|a|b.txt" the language is en_US and the
    // path is "a|b.txt", because only the first bar splits the value.
    ListLanguage entry{value.substr(bar + 1), value.substr(0, bar)};
    // A path already taken from an earlier slot is skipped, so the first, newest entry for a path
    // wins.
    if (entry.path.empty() || !IsPlainName(entry.language) ||
        !RememberedListLanguage(state, entry.path).empty()) {
      continue;
    }
    state.ListLanguages.push_back(std::move(entry));
  }
  return state;
}

ProgramState ReadProgramState(const std::filesystem::path& file) {
  std::string bytes, error;
  std::error_code ec;
  // An empty path, a missing file or one that can't be read all give the defaults without an
  // error.
  if (file.empty() || !std::filesystem::exists(file, ec) || !ReadWholeFile(file, bytes, error)) {
    return {};
  }
  return ProgramStateFromText(bytes);
}

SettingsOutcome WriteProgramState(const std::filesystem::path& file, const ProgramState& state) {
  SettingsOutcome outcome;
  std::string old, error;
  std::error_code ec;
  // A file that exists but can't be read is not replaced, since writing now would keep only this
  // program's keys.
  if (std::filesystem::exists(file, ec) && !ReadWholeFile(file, old, error)) {
    outcome.ok = false;
    outcome.message = Translate("Settings", "Cannot save the recent files:") + " " + error;
    return outcome;
  }
  IniDocument doc(old);
  // Every slot up to kRecentFileCount is written, unused ones as empty values, so a shorter list
  // clears the names left from a longer one.
  for (int n = 1; n <= kRecentFileCount; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    // Quoted, so blanks at either end of a name survive reading.
    doc.Set(kProgramStateSection, RecentKey(n),
            i < state.RecentFiles.size() ? "\"" + state.RecentFiles[i] + "\"" : std::string());
  }
  doc.Set(kProgramStateSection, "PreviewSize", std::to_string(state.PreviewSize));
  // Left untouched unless a language was chosen, so the file keeps whatever it had.
  if (state.SpellLanguageChosen) doc.Set(kProgramStateSection, "SpellLanguage", state.SpellLanguage);
  doc.Set(kProgramStateSection, "HtmlShowSolution", std::to_string(state.HtmlShowSolution));
  doc.Set(kProgramStateSection, "HtmlIgnoreAccents", std::to_string(state.HtmlIgnoreAccents));
  // Written once chosen; a file whose owner never chose keeps its bytes.
  std::string language;
  // An empty choice is still written when the key is already present, so clearing the choice takes
  // effect on the next read.
  if (!state.ProgramLanguage.empty() ||
      doc.Get(kProgramStateSection, "ProgramLanguage", language)) {
    doc.Set(kProgramStateSection, "ProgramLanguage", state.ProgramLanguage);
  }
  // A file that never had a print style chosen keeps its bytes.
  for (const StyleKey& k : kStyleKeys) {
    std::string present;
    if (state.*k.value != 0 || doc.Get(kProgramStateSection, k.key, present)) {
      doc.Set(kProgramStateSection, k.key, std::to_string(state.*k.value));
    }
  }
  // Slots past the list's end are removed rather than set empty; an empty value would be skipped
  // on reading anyway, since it has no bar.
  for (int n = 1; n <= kListLanguageCount; ++n) {
    const size_t i = static_cast<size_t>(n - 1);
    if (i < state.ListLanguages.size()) {
      const ListLanguage& entry = state.ListLanguages[i];
      // Quoted, so blanks at the end of a name survive reading.
      doc.Set(kListLanguagesSection, ListLanguageKey(n),
              "\"" + entry.language + "|" + entry.path + "\"");
    } else {
      doc.Remove(kListLanguagesSection, ListLanguageKey(n));
    }
  }
  const FileOutcome written = WriteFileAtomically(file, doc.Bytes());
  if (!written.ok) {
    outcome.ok = false;
    outcome.message = Translate("Settings", "Cannot save the recent files:") + " " + written.error;
  }
  return outcome;
}

namespace {

// Returns a pointer into state, or nullptr for any other key; the match is exact and
// case-sensitive.
int* WebPageFlag(ProgramState& state, const std::string& key) {
  return key == "HtmlShowSolution"    ? &state.HtmlShowSolution
         : key == "HtmlIgnoreAccents" ? &state.HtmlIgnoreAccents
                                      : nullptr;
}

}  // namespace

// An empty code passes and stands for the system's language. Otherwise the code needs two or three
// lower-case letters, optionally followed by "_" and two upper-case letters: "fr" and "pt_BR"
// pass, while "FR", "pt-BR" and "pt_br" fail.
bool IsLanguageCode(std::string_view code) {
  if (code.empty()) return true;
  const auto lower = [](char c) { return c >= 'a' && c <= 'z'; };
  const auto upper = [](char c) { return c >= 'A' && c <= 'Z'; };
  const size_t bar = code.find('_');
  const std::string_view language = code.substr(0, bar);
  if (language.size() < 2 || language.size() > 3 ||
      !std::all_of(language.begin(), language.end(), lower))
    return false;
  if (bar == std::string_view::npos) return true;
  const std::string_view region = code.substr(bar + 1);
  return region.size() == 2 && std::all_of(region.begin(), region.end(), upper);
}

bool IsProgramStateKey(const std::string& key) {
  // probe only gives WebPageFlag a state to point into; its values are never read.
  ProgramState probe;
  return key == "SpellLanguage" || key == "ProgramLanguage" || WebPageFlag(probe, key) != nullptr ||
         FindStyleKey(key) != nullptr;
}

bool SetProgramStateByKey(ProgramState& state, const std::string& key, const std::string& value,
                          std::string& error) {
  if (key == "SpellLanguage") {
    if (!IsPlainName(value)) {
      error = "SpellLanguage takes a dictionary name such as en_US.";
      return false;
    }
    state.SpellLanguage = value;
    state.SpellLanguageChosen = true;
    return true;
  }
  if (key == "ProgramLanguage") {
    if (!IsLanguageCode(value)) {
      error = "ProgramLanguage takes a language code such as fr, or nothing for the system's.";
      return false;
    }
    state.ProgramLanguage = value;
    return true;
  }
  if (int* flag = WebPageFlag(state, key)) {
    int n = 0;
    // The value goes to ParseProfileInt as given, whereas style values below are trimmed first.
    if (!ParseProfileInt(value, n) || n < 0 || n > 1) {
      error = key + " takes 0 or 1, not \"" + value + "\".";
      return false;
    }
    *flag = n;
    return true;
  }
  const StyleKey* k = FindStyleKey(key);
  if (k == nullptr) {
    error = "Unknown setting \"" + key + "\".";
    return false;
  }
  int n = 0;
  if (!ParseProfileInt(Trim(value), n) || n < 0 || n > k->largest) {
    error = std::string(k->key) + " takes a whole number from 0 to " + std::to_string(k->largest) +
            ", not \"" + value + "\".";
    return false;
  }
  state.*k->value = n;
  return true;
}

// Moves a path already in the list to the front instead of adding it twice, then drops the oldest
// past kRecentFileCount. A name with a line break or NUL is refused, since it could not be stored
// on one line.
bool AddRecentFile(ProgramState& state, const std::string& path) {
  if (path.empty() || !FitsOnOneLine(path)) return false;
  auto& files = state.RecentFiles;
  files.erase(std::remove(files.begin(), files.end(), path), files.end());
  files.insert(files.begin(), path);
  if (files.size() > static_cast<size_t>(kRecentFileCount)) files.resize(kRecentFileCount);
  return true;
}

// Removes every copy of the path; returns false when it was not in the list.
bool RemoveRecentFile(ProgramState& state, const std::string& path) {
  auto& files = state.RecentFiles;
  const auto end = std::remove(files.begin(), files.end(), path);
  if (end == files.end()) return false;
  files.erase(end, files.end());
  return true;
}

// Gives one key to the same file under different spellings: "lists/../a.txt" becomes "a.txt" under
// the working directory. When absolute fails, the path is only normalized.
std::string ListFileKey(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  if (ec) absolute = file;
  return absolute.lexically_normal().string();
}

// Compares the stored path exactly, so callers pass a key made by ListFileKey. An empty result
// means no language is remembered.
std::string RememberedListLanguage(const ProgramState& state, const std::string& path) {
  for (const ListLanguage& entry : state.ListLanguages) {
    if (entry.path == path) return entry.language;
  }
  return {};
}

bool RememberListLanguage(ProgramState& state, const std::string& path,
                          const std::string& language) {
  if (path.empty() || !FitsOnOneLine(path) || !IsPlainName(language)) return false;
  auto& entries = state.ListLanguages;
  // When the list already starts with this same pair, a repeat call reports no change.
  if (!entries.empty() && entries.front().path == path && entries.front().language == language) {
    return false;
  }
  entries.erase(std::remove_if(entries.begin(), entries.end(),
                               [&](const ListLanguage& e) { return e.path == path; }),
                entries.end());
  entries.insert(entries.begin(), ListLanguage{path, language});
  if (entries.size() > static_cast<size_t>(kListLanguageCount)) entries.resize(kListLanguageCount);
  return true;
}

}  // namespace lexi
