// The activity options: every integer option of the activities with its
// settings key, section, range and default, for the options panel and for
// checking values that come from outside the controls.
#pragma once

#include <span>
#include <string_view>

#include "settings/settings_values.h"

namespace lexi {

struct ActivityOption {
  std::string_view Key;      // settings key, also the Settings member's name
  std::string_view Section;  // "Activity", "Heading" or "General"
  int Min;
  int Max;
  int Default;
  int Settings::*Member;
};

// All integer options, in the order of the activity options table. The
// default is the settings default, which for MagicClueCnt (0) and FLastAct
// (0, which reads as 1) lies outside the control's range.
// WSStartCol and WSStartRow are also bounded by WSTotalCols and WSTotalRows;
// FLastAct holds an activity type.
std::span<const ActivityOption> ActivityOptions();

// The option of a key (exact, case-sensitive), or nullptr.
const ActivityOption* FindActivityOption(std::string_view key);

// The value brought into the option's range.
int ClampOption(const ActivityOption& option, int value);

// The hidden phrase of word searches (WSHidden) is text of at most 40 characters.
inline constexpr int kHiddenPhraseMaxLength = 40;

}  // namespace lexi
