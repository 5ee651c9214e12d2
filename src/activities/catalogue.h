// The catalogue of activity types: names, menu and toolbar texts, window
// title parts, families, export codes, help topics, font size settings and
// the heading text of each activity.
#pragma once

#include <span>
#include <string_view>

#include "activities/activity_state.h"
#include "settings/settings_values.h"

namespace lexi {

// Entries 0..21 of the name table.
inline constexpr int kActivityNameCount = 22;

enum class ActivityFamily {
  kNone,
  kList,        // 2, 3, 6, 9, 10, 11: the "CryptPg" options page
  kCards,       // 1 and 4: "BingoPg" and "FlashPg"
  kWordSearch,  // 13, 14, 15: "SearchPg"
};

struct ActivityInfo {
  int Type;
  std::string_view Name;         // name table entry, shown in ProgTypeLbl
  std::string_view MenuItem;     // design name of the Activity menu item
  std::string_view MenuCaption;  // "&Bingo Cards"
  bool SeparatorAfter;           // the menu shows a separator after this item
  std::string_view ToolCaption;  // "Bin"
  std::string_view ToolHint;     // "Bingo Cards"
  std::string_view TitlePart;    // " - Bingo - ", between program title and file name
  ActivityFamily Family;
  std::string_view OptionsPage;  // "BingoPg", "CryptPg", "FlashPg", "SearchPg"
  std::string_view ExportCode;   // "-BN": marks exported file names
  int HelpContext;               // help topic of the activity
  std::string_view FontSizeKey;  // the type's font size setting
  int Settings::*FontSize;       // ... and its member
  int NameInstruction;           // instruction entry (InstNN) holding its printed name
  std::string_view CommandName;  // name on the command line: "bingo", "search-clues"
};

// Name table entry of a type; empty for unused and out-of-range types.
std::string_view ActivityTypeName(int type);

// The eleven activities in menu order (1, 2, 3, 4, 6, 9, 10, 11, 13, 14, 15).
std::span<const ActivityInfo> Activities();

// The activity of a type, or nullptr when no activity has that type.
const ActivityInfo* FindActivity(int type);

// The activity of a command-line name (ASCII case ignored), or nullptr.
const ActivityInfo* FindActivityByCommandName(std::string_view name);

// Help topic for the current type: the activity's, or 4000 when none is chosen.
int HelpContextFor(int type);
inline constexpr int kNoActivityHelpContext = 4000;

ActivityFamily FamilyOf(int type);
inline bool IsWordSearchType(int type) {
  return type == kSearchClues || type == kSearchFirstLetter || type == kSearchWords;
}
// Types built by BuildListActivity: 1, 2, 3, 4, 6, 9, 10, 11.
bool IsListBuildType(int type);

// The "Max Words" control of the list options page: its range and the
// setting it shows (the word count of the type, or MagicSize). Types without
// the control (1, 4, word searches) give a null Option.
struct MaxWordsControl {
  int Min = 0;
  int Max = 0;
  std::string_view Key;
  int Settings::*Option = nullptr;
};
MaxWordsControl MaxWordsControlFor(int type);

// The "Help Letters" control: the setting and its maximum (minimum 0).
// Null Option for types without help letters.
struct HelpLettersControl {
  int Max = 0;
  std::string_view Key;
  int Settings::*Option = nullptr;
};
HelpLettersControl HelpLettersControlFor(int type);

}  // namespace lexi
