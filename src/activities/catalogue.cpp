/*
 * Describes each activity type with two static tables: names indexed by type number, and one info
 * row per buildable activity. Lookups scan the info table by type or by command name.
 * HelpContextFor and FamilyOf fall back to 4000 and kNone when no row matches. The Max Words and
 * Help Letters controls are chosen by separate switches rather than table columns, so their ranges
 * must be kept in step with the option table by hand.
 */
#include "activities/catalogue.h"

#include <algorithm>
#include <array>

#include "text/translate.h"

namespace lexi {
namespace {

// Indexed directly by type number: entry 0 is the prompt, and the empty strings sit at 5, 7, 8, 12
// and 16, the unused type numbers. Inserting or removing an entry shifts every later type's name.
constexpr std::array<std::string_view, kActivityNameCount> kNames = {
    QT_TRANSLATE_NOOP("Activities", "Choose Activity"),
    QT_TRANSLATE_NOOP("Activities", "Bingo"),
    QT_TRANSLATE_NOOP("Activities", "Crypto List"),
    QT_TRANSLATE_NOOP("Activities", "Fill-In-Blank"),
    QT_TRANSLATE_NOOP("Activities", "Flash Cards"),
    "",
    QT_TRANSLATE_NOOP("Activities", "Juggle Letters"),
    "",
    "",
    QT_TRANSLATE_NOOP("Activities", "Magic Squares"),
    QT_TRANSLATE_NOOP("Activities", "Matching Quiz"),
    QT_TRANSLATE_NOOP("Activities", "Multiple Choice"),
    "",
    QT_TRANSLATE_NOOP("Activities", "Word Search With Clues"),
    QT_TRANSLATE_NOOP("Activities", "Word Search First Letter"),
    QT_TRANSLATE_NOOP("Activities", "Word Search"),
    "",
    // Activities of the maker's other programs; nothing here builds them.
    QT_TRANSLATE_NOOP("Activities", "Kriss Kross With Clues"),
    QT_TRANSLATE_NOOP("Activities", "Kriss Kross First Letter"),
    QT_TRANSLATE_NOOP("Activities", "Kriss Kross - Words"),
    QT_TRANSLATE_NOOP("Activities", "Crossword Puzzle"),
    QT_TRANSLATE_NOOP("Activities", "Sudoku"),
};

using F = ActivityFamily;

// Each row's Name is kNames[Type], so the two tables must agree. Some rows share values: the three
// word searches share SearchPg, help topic 4090, WSCFontSize and instruction 27; Crypto List and
// Juggle share ActFontSize; Fill-in and Matching share MatchFontSize.
const std::array<ActivityInfo, 11> kActivities = {{
    {kBingo, kNames[1], "BingoCards1", QT_TRANSLATE_NOOP("Activities", "&Bingo Cards"), false,
     QT_TRANSLATE_NOOP("Activities", "Bin"), QT_TRANSLATE_NOOP("Activities", "Bingo Cards"),
     QT_TRANSLATE_NOOP("Activities", " - Bingo - "), F::kCards, "BingoPg", "-BN", 4010,
     "BingoFontSize", &Settings::BingoFontSize, 1, "bingo"},
    {kCryptoList, kNames[2], "CryptoLists1", QT_TRANSLATE_NOOP("Activities", "&Crypto Lists"),
     false, QT_TRANSLATE_NOOP("Activities", "Cry"), QT_TRANSLATE_NOOP("Activities", "Crypto Lists"),
     QT_TRANSLATE_NOOP("Activities", " - Crypto List - "), F::kList, "CryptPg", "-CR", 4020,
     "ActFontSize", &Settings::ActFontSize, 5, "crypto"},
    {kFillIn, kNames[3], "FillintheBlanks1", QT_TRANSLATE_NOOP("Activities", "&Fill-in-the-Blanks"),
     false, QT_TRANSLATE_NOOP("Activities", "Fill"),
     QT_TRANSLATE_NOOP("Activities", "Fill-in-the-Blank Quiz"),
     QT_TRANSLATE_NOOP("Activities", " - Fill-in-the-Blank - "), F::kList, "CryptPg", "-FL", 4030,
     "MatchFontSize", &Settings::MatchFontSize, 10, "fill-in"},
    {kFlashCards, kNames[4], "FlashCards1", QT_TRANSLATE_NOOP("Activities", "Flas&h Cards"), true,
     QT_TRANSLATE_NOOP("Activities", "Fla"), QT_TRANSLATE_NOOP("Activities", "Flash Cards"),
     QT_TRANSLATE_NOOP("Activities", " - Flash Cards - "), F::kCards, "FlashPg", "-FC", 4040,
     "FlashFontSize", &Settings::FlashFontSize, 12, "flash"},
    {kJuggle, kNames[6], "JuggleLetters1", QT_TRANSLATE_NOOP("Activities", "&Juggle Letters"),
     false, QT_TRANSLATE_NOOP("Activities", "Jug"),
     QT_TRANSLATE_NOOP("Activities", "Juggle Letters"),
     QT_TRANSLATE_NOOP("Activities", " - Juggle Letters - "), F::kList, "CryptPg", "-JG", 4050,
     "ActFontSize", &Settings::ActFontSize, 13, "juggle"},
    {kMagicSquares, kNames[9], "MagicSquares1", QT_TRANSLATE_NOOP("Activities", "&Magic Squares"),
     false, QT_TRANSLATE_NOOP("Activities", "Mag"),
     QT_TRANSLATE_NOOP("Activities", "Magic Squares"),
     QT_TRANSLATE_NOOP("Activities", " - Magic Square - "), F::kList, "CryptPg", "-MG", 4060,
     "MagicFontSize", &Settings::MagicFontSize, 15, "magic"},
    {kMatching, kNames[10], "MatchingQuiz1", QT_TRANSLATE_NOOP("Activities", "M&atching Quiz"),
     false, QT_TRANSLATE_NOOP("Activities", "Mat"),
     QT_TRANSLATE_NOOP("Activities", "Matching Quiz"),
     QT_TRANSLATE_NOOP("Activities", " - Matching Quiz - "), F::kList, "CryptPg", "-MA", 4070,
     "MatchFontSize", &Settings::MatchFontSize, 19, "matching"},
    {kMultipleChoice, kNames[11], "MultipleChoice1",
     QT_TRANSLATE_NOOP("Activities", "M&ultiple Choice"), true,
     QT_TRANSLATE_NOOP("Activities", "Mult"),
     QT_TRANSLATE_NOOP("Activities", "Multiple Choice Quiz"),
     QT_TRANSLATE_NOOP("Activities", " - Multiple Choice Quiz - "), F::kList, "CryptPg", "-MC",
     4080, "MultFontSize", &Settings::MultFontSize, 23, "multiple-choice"},
    {kSearchClues, kNames[13], "SearchClues1", QT_TRANSLATE_NOOP("Activities", "&Search / Clues"),
     false, QT_TRANSLATE_NOOP("Activities", "Wsc"),
     QT_TRANSLATE_NOOP("Activities", "Words Search with Clues"),
     QT_TRANSLATE_NOOP("Activities", " - Search With Clues - "), F::kWordSearch, "SearchPg", "-SC",
     4090, "WSCFontSize", &Settings::WSCFontSize, 27, "search-clues"},
    {kSearchFirstLetter, kNames[14], "SearchFirstLetter1",
     QT_TRANSLATE_NOOP("Activities", "Search / First &Letter"), false,
     QT_TRANSLATE_NOOP("Activities", "Wsf"),
     QT_TRANSLATE_NOOP("Activities", "Word Search - First Letter"),
     QT_TRANSLATE_NOOP("Activities", " - Search First Letter - "), F::kWordSearch, "SearchPg",
     "-SF", 4090, "WSCFontSize", &Settings::WSCFontSize, 27, "search-first-letter"},
    {kSearchWords, kNames[15], "SearchWords1", QT_TRANSLATE_NOOP("Activities", "Search / &Words"),
     false, QT_TRANSLATE_NOOP("Activities", "Wsw"),
     QT_TRANSLATE_NOOP("Activities", "Word Search with Words"),
     QT_TRANSLATE_NOOP("Activities", " - Word Search - "), F::kWordSearch, "SearchPg", "-SW", 4090,
     "WSCFontSize", &Settings::WSCFontSize, 27, "search-words"},
}};

// Folds only 'A'..'Z' by adding 32, so bytes of multibyte UTF-8 letters must match exactly. The
// size test runs first because the three-iterator std::equal reads as many elements of b as a has.
bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

// The range check comes before indexing; an unused type such as 7 gives its empty entry, and 22 or
// -1 gives an empty view.
std::string_view ActivityTypeName(int type) {
  if (type < 0 || type >= kActivityNameCount) return {};
  return kNames[static_cast<size_t>(type)];
}

std::span<const ActivityInfo> Activities() {
  return kActivities;
}

// A linear scan over the eleven rows; type 0 and the unused numbers give nullptr.
const ActivityInfo* FindActivity(int type) {
  for (const auto& a : kActivities)
    if (a.Type == type) return &a;
  return nullptr;
}

// Returns the first row whose command name matches: "Bingo" and "BINGO" both find the bingo row.
const ActivityInfo* FindActivityByCommandName(std::string_view name) {
  for (const auto& a : kActivities)
    if (SameIgnoringAsciiCase(a.CommandName, name)) return &a;
  return nullptr;
}

// For example, 14 gives 4090 and 0 gives 4000; any type without a row also gives 4000.
int HelpContextFor(int type) {
  const ActivityInfo* a = FindActivity(type);
  return a ? a->HelpContext : kNoActivityHelpContext;
}

ActivityFamily FamilyOf(int type) {
  const ActivityInfo* a = FindActivity(type);
  return a ? a->Family : ActivityFamily::kNone;
}

// True for 1, 2, 3, 4, 6, 9, 10 and 11; false for the word searches and for every type without a
// row.
bool IsListBuildType(int type) {
  const ActivityFamily f = FamilyOf(type);
  return f == ActivityFamily::kList || f == ActivityFamily::kCards;
}

// These ranges repeat the Min and Max of the same keys in the option table. Magic squares show
// MagicSize, not a word count. Bingo, flash cards and the word searches fall to the default: an
// empty key and a null Option.
MaxWordsControl MaxWordsControlFor(int type) {
  switch (type) {
    case kCryptoList:
      return {1, 50, "ActCrypto", &Settings::ActCrypto};
    case kFillIn:
      return {1, 50, "ActBlank", &Settings::ActBlank};
    case kJuggle:
      return {1, 50, "ActJuggle", &Settings::ActJuggle};
    case kMagicSquares:
      return {3, 5, "MagicSize", &Settings::MagicSize};
    case kMatching:
      return {2, 50, "ActMatch", &Settings::ActMatch};
    case kMultipleChoice:
      return {4, 50, "ActMult", &Settings::ActMult};
    default:
      return {};
  }
}

// Each maximum matches its key's Max in the option table, and the minimum is always 0. Matching
// and multiple choice get a null Option here, even though they have a Max Words control.
HelpLettersControl HelpLettersControlFor(int type) {
  switch (type) {
    case kCryptoList:
      return {3, "CryptoHelp", &Settings::CryptoHelp};
    case kFillIn:
      return {1, "BlankHelp", &Settings::BlankHelp};
    case kJuggle:
      return {2, "JuggleHelp", &Settings::JuggleHelp};
    case kMagicSquares:
      return {2, "MagicHelp", &Settings::MagicHelp};
    default:
      return {};
  }
}

}  // namespace lexi
