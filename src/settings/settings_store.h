// The settings file: reading it into Settings and InstructionTexts, writing
// them back, and the adjustments made on the way in and out.
//
// Keys are read and written in file order, section by section
// (Preferences, General, Printer, Heading, Activity, Instructions). Writing
// edits the existing file in place (see IniDocument): our keys are replaced
// on their own lines or added, and everything else in the file is kept
// byte for byte for the other programs that share it.
//
// Values are UTF-8 in memory. The file is Windows-1252 whenever every value
// fits (WLDrive and WLName1, path pieces, are UTF-8 bytes there as they
// always were), otherwise UTF-8 with a byte order mark; reading tells them
// apart by the mark or by valid UTF-8. Messages are UTF-8.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/instruction_texts.h"
#include "settings/settings_values.h"

namespace lexi {

struct SettingsOutcome {
  bool ok = true;
  std::string message;  // the reason, when !ok
};

// Bounds the reader lowers CWPTotalCols / CWPTotalRows to. No control of
// this program edits them; they follow the largest word search grid.
inline constexpr int kMaxCwpColumns = 36;
inline constexpr int kMaxCwpRows = 20;

// Reads every key of the file into memory (a missing key gives its default)
// and applies the read adjustments. A missing file gives the defaults and
// ok. A file that exists but cannot be read also leaves the defaults, with
// !ok and the reason: the caller should then not write the settings back
// at start, or the user's file would be replaced by defaults.
SettingsOutcome ReadSettings(const std::filesystem::path& file, Settings& settings,
                             InstructionTexts& texts);

// The same from the file's bytes.
void ReadSettingsFromText(std::string_view bytes, Settings& settings, InstructionTexts& texts);

// The read adjustments alone, in their order (MagicSize, FlashClear, upper
// bounds, start cells, TextLine, font sizes, PrnCheck, FLastAct, GraphicExt).
void ApplyReadAdjustments(Settings& settings);

// Applies the write adjustments and writes every key into the file, which
// is created when missing. The file is rewritten atomically: on failure the
// old file is intact, the outcome carries the system's reason, and nothing
// in memory changes. On success memory takes the two write adjustments that
// belong to it (GraphicExt ".BMP", the start-cell resets); the window keys
// written as 10/10/580/795 when FormLocation is 0 change only the file.
//
// texts are the English instruction texts, kept where they always were.
// otherLanguage, when given, holds the instruction texts of another
// language (its Language says which): those that differ from that
// language's shipped texts go into its own section ("Instructions.fr"), and
// the ones that match are taken out of it.
SettingsOutcome WriteSettings(const std::filesystem::path& file, Settings& settings,
                              const InstructionTexts& texts,
                              const InstructionTexts* otherLanguage = nullptr);

// The bytes WriteSettings would write over a file that holds oldBytes.
std::string SettingsFileText(std::string_view oldBytes, const Settings& settings,
                             const InstructionTexts& texts,
                             const InstructionTexts* otherLanguage = nullptr);

// The section of a language's own instruction texts: "Instructions.fr".
std::string LanguageInstructionsSection(std::string_view language);
// The instruction texts of a language other than English: its shipped
// texts with the teacher's edits from its own section. English, and a
// language with no shipped texts, give the English texts of "Instructions"
// (the teacher's own or the defaults), as before.
InstructionTexts LanguageInstructionsFromText(std::string_view settingsBytes,
                                              std::string_view language);
// The same from the file; a missing or unreadable file gives the shipped texts.
InstructionTexts ReadLanguageInstructions(const std::filesystem::path& file,
                                          std::string_view language);

// Records the main window's size and place in MFWidth, MFHeight, MFTop and
// MFLeft, then WriteSettings. On failure memory is left as it was,
// window keys included.
SettingsOutcome SaveAllSettings(const std::filesystem::path& file, Settings& settings,
                                const InstructionTexts& texts, int width, int height, int top,
                                int left, const InstructionTexts* otherLanguage = nullptr);

// Brings every option that a control edits into that control's range, so
// that a damaged settings file cannot hand the generators and drawers a
// value they were never meant to see: the activity options (WhichForm 1-3,
// counts, help letters, font sizes 8-24, line widths 1-4, flags 0-1, grid
// 3-36 x 3-20 with the start cell inside it, CWPClueCol 1-4, MagicClueCnt
// 1-4, WSHidden at most 40 characters, FLastAct an activity type), the
// margins (left/right 0.3-7, top/bottom 0.3-9 inches), the gutter (0.1-2),
// TextLine (40-120), WLFontSize (8-24) and JPegQuality (30-100). Values in
// range are left alone. Keys of the other programs are not touched.
void ClampToControlRanges(Settings& settings);

// Sets one key (any key of the file, Inst01..Inst40 included, matched
// without regard to case) from its text as the file would hold it: margins
// and the gutter in hundredths of an inch, integers in decimal, texts in
// UTF-8. The text is taken as reading
// would give it back: blanks at either end and enclosing double quotes are
// removed. No adjustment or clamping is applied. False, with a message, for
// an unknown key, a key the program fixes (ProgName, Copyright, Version,
// Build), a value that is not a whole number for a number key, and a value
// with a line break.
bool SetSettingByKey(Settings& settings, InstructionTexts& texts, const std::string& key,
                     const std::string& value, std::string& error);

// The key's value as the file would hold it (the window keys as in memory).
// False, with a message, for an unknown key.
bool GetSettingByKey(const Settings& settings, const InstructionTexts& texts,
                     const std::string& key, std::string& value, std::string& error);

// Every key in file order, as (section, key).
std::vector<std::pair<std::string, std::string>> SettingsKeyList();

// Integer values as the profile functions read them: an optional sign and
// decimal digits, with nothing else around them (after the usual trimming),
// that fit an int. "12abc", "", "1.5", "0x10" and "99999999999" are not
// numbers and read as the default.
bool ParseProfileInt(std::string_view text, int& value);

// Margins and the gutter: whole hundredths of an inch in the file, inches in
// memory. Writing rounds to the nearest hundredth, a half going to the even
// neighbour.
double HundredthsToInches(int hundredths);
int InchesToHundredths(double inches);

}  // namespace lexi
