/*
 * Holds a fixed table of the activities' integer options and three ways to reach it. Each row
 * pairs a settings key and section with a range, a default and a pointer to the Settings member.
 * Callers read or write a setting through that member. ActivityOptions exposes the whole table,
 * FindActivityOption looks a row up by key, and ClampOption forces a value into a row's range. The
 * table is built once at static initialisation and never changes.
 */
#include "activities/activity_options.h"

#include <algorithm>
#include <array>

namespace lexi {
namespace {

using S = Settings;

// Rows must be unique by key, since lookups return the first match, and each needs Min <= Max for
// ClampOption. The default is not forced into the range: MagicClueCnt has range 1..4 with default
// 0.
const std::array<ActivityOption, 46> kOptions = {{
    {"WhichForm", "Activity", 1, 3, 1, &S::WhichForm},
    {"BingoFree", "Activity", 0, 1, 1, &S::BingoFree},
    {"BingoPage", "Activity", 1, 2, 1, &S::BingoPage},
    {"BingoForms", "Activity", 1, 40, 1, &S::BingoForms},
    {"BingoLine", "Activity", 1, 4, 1, &S::BingoLine},
    {"BingoFontSize", "Activity", 8, 24, 14, &S::BingoFontSize},
    {"ActCrypto", "Activity", 1, 50, 25, &S::ActCrypto},
    {"CryptoHelp", "Activity", 0, 3, 3, &S::CryptoHelp},
    {"ActFontSize", "Activity", 8, 24, 15, &S::ActFontSize},
    {"ActBlank", "Activity", 1, 50, 25, &S::ActBlank},
    {"BlankHelp", "Activity", 0, 1, 0, &S::BlankHelp},
    {"MatchFontSize", "Activity", 8, 24, 12, &S::MatchFontSize},
    {"FlashType", "Activity", 1, 4, 1, &S::FlashType},
    {"FlashRows", "Activity", 5, 8, 6, &S::FlashRows},
    {"FlashLine", "Activity", 1, 4, 1, &S::FlashLine},
    {"FlashClear", "Activity", 0, 1, 0, &S::FlashClear},
    {"FlashFontSize", "Activity", 8, 24, 18, &S::FlashFontSize},
    {"ActJuggle", "Activity", 1, 50, 25, &S::ActJuggle},
    {"JuggleHelp", "Activity", 0, 2, 1, &S::JuggleHelp},
    {"JuggleClues", "Activity", 0, 1, 1, &S::JuggleClues},
    {"MagicSize", "Activity", 3, 5, 4, &S::MagicSize},
    {"MagicHelp", "Activity", 0, 2, 0, &S::MagicHelp},
    {"MagicClueCnt", "Activity", 1, 4, 0, &S::MagicClueCnt},
    {"MagicFontSize", "Activity", 8, 24, 12, &S::MagicFontSize},
    {"ActLine", "Activity", 1, 4, 1, &S::ActLine},
    {"ActMatch", "Activity", 2, 50, 25, &S::ActMatch},
    {"ActExtra", "Activity", 0, 4, 0, &S::ActExtra},
    {"ActMult", "Activity", 4, 50, 25, &S::ActMult},
    {"MultFontSize", "Activity", 8, 24, 12, &S::MultFontSize},
    {"ActOptimize", "Activity", 0, 1, 0, &S::ActOptimize},
    {"HeadSpacing", "Heading", 0, 1, 1, &S::HeadSpacing},
    {"BodySpacing", "Activity", 0, 1, 1, &S::BodySpacing},
    {"WSRemDir", "Activity", 0, 1, 0, &S::WSRemDir},
    {"WSRemLines", "Activity", 0, 1, 0, &S::WSRemLines},
    {"WSTotalCols", "Activity", 3, 36, 20, &S::WSTotalCols},
    {"WSTotalRows", "Activity", 3, 20, 15, &S::WSTotalRows},
    {"WSStartCol", "Activity", 1, 36, 1, &S::WSStartCol},
    {"WSStartRow", "Activity", 1, 20, 1, &S::WSStartRow},
    {"WSReverse", "Activity", 0, 1, 1, &S::WSReverse},
    {"WSForms", "Activity", 1, 40, 1, &S::WSForms},
    {"WSFontSize", "Activity", 8, 24, 12, &S::WSFontSize},
    {"WSCFontSize", "Activity", 8, 24, 12, &S::WSCFontSize},
    {"WSLine", "Activity", 1, 4, 1, &S::WSLine},
    {"WSOptimize", "Activity", 0, 1, 0, &S::WSOptimize},
    {"CWPClueCol", "Activity", 1, 4, 2, &S::CWPClueCol},
    {"FLastAct", "General", 0, 15, 0, &S::FLastAct},
}};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const ActivityOption> ActivityOptions() {
  return kOptions;
}

// A linear scan over the 46 rows; string_view equality makes the match exact and case-sensitive,
// so "bingofree" finds nothing.
const ActivityOption* FindActivityOption(std::string_view key) {
  for (const auto& o : kOptions)
    if (o.Key == key) return &o;
  return nullptr;
}

// Uses only the row's range, not its default: BingoFontSize (8..24) turns 30 into 24 and 5 into 8,
// and MagicClueCnt turns 0 into 1.
int ClampOption(const ActivityOption& option, int value) {
  return std::clamp(value, option.Min, option.Max);
}

}  // namespace lexi
