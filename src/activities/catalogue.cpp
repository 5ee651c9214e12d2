#include "activities/catalogue.h"

#include <algorithm>
#include <array>

namespace lexi {
namespace {

constexpr std::array<std::string_view, kActivityNameCount> kNames = {
    "Choose Activity",
    "Bingo",
    "Crypto List",
    "Fill-In-Blank",
    "Flash Cards",
    "",
    "Juggle Letters",
    "",
    "",
    "Magic Squares",
    "Matching Quiz",
    "Multiple Choice",
    "",
    "Word Search With Clues",
    "Word Search First Letter",
    "Word Search",
    "",
    // Activities of the maker's other programs; nothing here builds them.
    "Kriss Kross With Clues",
    "Kriss Kross First Letter",
    "Kriss Kross - Words",
    "Crossword Puzzle",
    "Sudoku",
};

using F = ActivityFamily;

const std::array<ActivityInfo, 11> kActivities = {{
    {kBingo, kNames[1], "BingoCards1", "&Bingo Cards", false, "Bin", "Bingo Cards", " - Bingo - ",
     F::kCards, "BingoPg", "-BN", 4010, "BingoFontSize", &Settings::BingoFontSize, 1, "bingo"},
    {kCryptoList, kNames[2], "CryptoLists1", "&Crypto Lists", false, "Cry", "Crypto Lists",
     " - Crypto List - ", F::kList, "CryptPg", "-CR", 4020, "ActFontSize", &Settings::ActFontSize,
     5, "crypto"},
    {kFillIn, kNames[3], "FillintheBlanks1", "&Fill-in-the-Blanks", false, "Fill",
     "Fill-in-the-Blank Quiz", " - Fill-in-the-Blank - ", F::kList, "CryptPg", "-FL", 4030,
     "MatchFontSize", &Settings::MatchFontSize, 10, "fill-in"},
    {kFlashCards, kNames[4], "FlashCards1", "Flas&h Cards", true, "Fla", "Flash Cards",
     " - Flash Cards - ", F::kCards, "FlashPg", "-FC", 4040, "FlashFontSize",
     &Settings::FlashFontSize, 12, "flash"},
    {kJuggle, kNames[6], "JuggleLetters1", "&Juggle Letters", false, "Jug", "Juggle Letters",
     " - Juggle Letters - ", F::kList, "CryptPg", "-JG", 4050, "ActFontSize",
     &Settings::ActFontSize, 13, "juggle"},
    {kMagicSquares, kNames[9], "MagicSquares1", "&Magic Squares", false, "Mag", "Magic Squares",
     " - Magic Square - ", F::kList, "CryptPg", "-MG", 4060, "MagicFontSize",
     &Settings::MagicFontSize, 15, "magic"},
    {kMatching, kNames[10], "MatchingQuiz1", "M&atching Quiz", false, "Mat", "Matching Quiz",
     " - Matching Quiz - ", F::kList, "CryptPg", "-MA", 4070, "MatchFontSize",
     &Settings::MatchFontSize, 19, "matching"},
    {kMultipleChoice, kNames[11], "MultipleChoice1", "M&ultiple Choice", true, "Mult",
     "Multiple Choice Quiz", " - Multiple Choice Quiz - ", F::kList, "CryptPg", "-MC", 4080,
     "MultFontSize", &Settings::MultFontSize, 23, "multiple-choice"},
    {kSearchClues, kNames[13], "SearchClues1", "&Search / Clues", false, "Wsc",
     "Words Search with Clues", " - Search With Clues - ", F::kWordSearch, "SearchPg", "-SC", 4090,
     "WSCFontSize", &Settings::WSCFontSize, 27, "search-clues"},
    {kSearchFirstLetter, kNames[14], "SearchFirstLetter1", "Search / First &Letter", false, "Wsf",
     "Word Search - First Letter", " - Search First Letter - ", F::kWordSearch, "SearchPg", "-SF",
     4090, "WSCFontSize", &Settings::WSCFontSize, 27, "search-first-letter"},
    {kSearchWords, kNames[15], "SearchWords1", "Search / &Words", false, "Wsw",
     "Word Search with Words", " - Word Search - ", F::kWordSearch, "SearchPg", "-SW", 4090,
     "WSCFontSize", &Settings::WSCFontSize, 27, "search-words"},
}};

bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

std::string_view ActivityTypeName(int type) {
  if (type < 0 || type >= kActivityNameCount) return {};
  return kNames[static_cast<size_t>(type)];
}

std::span<const ActivityInfo> Activities() {
  return kActivities;
}

const ActivityInfo* FindActivity(int type) {
  for (const auto& a : kActivities)
    if (a.Type == type) return &a;
  return nullptr;
}

const ActivityInfo* FindActivityByCommandName(std::string_view name) {
  for (const auto& a : kActivities)
    if (SameIgnoringAsciiCase(a.CommandName, name)) return &a;
  return nullptr;
}

int HelpContextFor(int type) {
  const ActivityInfo* a = FindActivity(type);
  return a ? a->HelpContext : kNoActivityHelpContext;
}

ActivityFamily FamilyOf(int type) {
  const ActivityInfo* a = FindActivity(type);
  return a ? a->Family : ActivityFamily::kNone;
}

bool IsListBuildType(int type) {
  const ActivityFamily f = FamilyOf(type);
  return f == ActivityFamily::kList || f == ActivityFamily::kCards;
}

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
