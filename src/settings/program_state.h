// What this program keeps for itself in the shared settings file, in a
// section of its own that the maker's other programs do not read: the word
// lists opened or saved last, the activity preview's size, the spelling
// dictionary and the print style. The section is
// written on its own, at once, whenever it changes, and in place: the rest
// of the file stays byte for byte (see IniDocument).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_store.h"

namespace lexi {

inline constexpr char kProgramStateSection[] = "Lexiforge";
inline constexpr int kRecentFileCount = 8;
// The language of each word list file is kept in a section of its own (the
// list file's format is shared with other programs and has no place for
// it): "List1=el_GR|/home/anna/greek.wlc", the most recent first.
inline constexpr char kListLanguagesSection[] = "ListLanguages";
inline constexpr int kListLanguageCount = 100;

struct ListLanguage {
  std::string path;      // UTF-8, as the recent files hold it
  std::string language;  // the list's "Language:" choice (a dictionary name such as el_GR)
};

struct ProgramState {
  // UTF-8 paths, the newest first, at most kRecentFileCount, no repeats.
  std::vector<std::string> RecentFiles;
  // The activity preview's size mode (0 fit to the panel's width, 1 actual
  // size, 2 whole page); other values read as 0.
  int PreviewSize = 0;
  // The Hunspell dictionary spell checking uses (en_US, de_DE, el_GR...),
  // when the teacher chose one (SpellLanguageChosen); until then the system's
  // language decides and the key is not written.
  std::string SpellLanguage = "en_US";
  bool SpellLanguageChosen = false;
  // The interactive web pages: whether the student page offers "Show
  // solution" (1) or not (0), and whether typed answers also ignore accents.
  int HtmlShowSolution = 1;
  int HtmlIgnoreAccents = 0;
  // How the activity pages are printed, drawn and exported: PrintStyle 0
  // Standard, 1 Large print, 2 Dyslexia-friendly (other values read as 0);
  // LowerCaseLetters sets the letter puzzles in lower case with any style.
  // KeyOnOwnPage asks for the teacher's key on a page of its own; kept for
  // the command line and other tools, since every teacher form of this
  // program already starts its own page.
  int PrintStyle = 0;
  int LowerCaseLetters = 0;
  int KeyOnOwnPage = 0;
  // The language chosen for each word list file, the most recent first, at
  // most kListLanguageCount, one entry a file.
  std::vector<ListLanguage> ListLanguages;
  // The language of the window's texts, as a language code (fr, de, he...);
  // empty for the system's language. Read at start: a change counts from
  // the next start.
  std::string ProgramLanguage;
};

inline constexpr int kStandardPrint = 0;
inline constexpr int kLargePrint = 1;
inline constexpr int kDyslexiaPrint = 2;

// A language code as ProgramLanguage holds it: two or three lower-case ASCII
// letters, with an optional region ("pt_BR"); empty means the system's.
bool IsLanguageCode(std::string_view code);

// The keys of the section that the command line may set (PrintStyle,
// LowerCaseLetters, KeyOnOwnPage matched without regard to case; SpellLanguage,
// HtmlShowSolution, HtmlIgnoreAccents, ProgramLanguage).
bool IsProgramStateKey(const std::string& key);

// The section as a file's bytes hold it; a missing section gives the defaults.
ProgramState ProgramStateFromText(std::string_view settingsBytes);
// The same from the file; a missing or unreadable file gives the defaults.
ProgramState ReadProgramState(const std::filesystem::path& file);

// Sets one of the keys IsProgramStateKey takes, from its text as the file
// holds it; false with the reason for an unknown key or a bad value (out of
// the key's range, not a whole number, not a language code).
bool SetProgramStateByKey(ProgramState& state, const std::string& key, const std::string& value,
                          std::string& error);

// Writes the section's keys into the file (created when missing), leaving
// every other line as it is. Atomic; on failure the old file is intact and
// the outcome carries the reason.
SettingsOutcome WriteProgramState(const std::filesystem::path& file, const ProgramState& state);

// Puts a file first in the list (moving it up when it is there already),
// keeping at most kRecentFileCount. A path that cannot be kept on one line
// of the file (a line break in it) is not added; false then.
bool AddRecentFile(ProgramState& state, const std::string& path);
// Takes a file out of the list; false when it was not there.
bool RemoveRecentFile(ProgramState& state, const std::string& path);

// A list file as the remembered languages name it: absolute and plain, as
// the recent files do.
std::string ListFileKey(const std::filesystem::path& file);
// The language remembered for a word list file (by ListFileKey); empty when there is none.
std::string RememberedListLanguage(const ProgramState& state, const std::string& path);
// Remembers a file's language, as its most recent entry, dropping the
// oldest beyond kListLanguageCount. False when nothing changed, or when the
// path cannot be kept on one line or the language is not a plain name.
bool RememberListLanguage(ProgramState& state, const std::string& path,
                          const std::string& language);

}  // namespace lexi
