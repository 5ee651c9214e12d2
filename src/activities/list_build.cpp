#include "activities/list_build.h"

#include <algorithm>

#include "activities/catalogue.h"
#include "activities/generators.h"
#include "activities/prepare.h"

namespace lexi {
namespace {

constexpr int kBingoWords = 25;
constexpr int kMaxExtraClues = 4;

ListBuildOutcome Failed(ActivityState& s, std::string message) {
  // The lists are empty now; a stale count would make the drawers read past them.
  s.WordsUsed = 0;
  ListBuildOutcome out;
  out.Message = std::move(message);
  return out;
}

}  // namespace

ListBuildInput ListBuildInputFromSettings(int type, const Settings& settings) {
  const MaxWordsControl control = MaxWordsControlFor(type);
  return {control.Option ? settings.*control.Option : 0, settings.ActExtra};
}

ListBuildOutcome BuildListActivity(ActivityState& s, Settings& settings, const WordList& list,
                                   Random& random, const ListBuildInput& input) {
  const int type = s.ActivityType;
  if (!IsListBuildType(type)) return Failed(s, std::string());

  const MaxWordsControl control = MaxWordsControlFor(type);
  const int maxWords = control.Option ? std::clamp(input.MaxWords, control.Min, control.Max) : 0;
  // The size decides how many words the square needs, so it must be known
  // before the words are checked.
  if (type == kMagicSquares) settings.MagicSize = maxWords;

  // Each build judges the word list as it is now, so a corrected list or a
  // smaller square builds without choosing the activity again.
  s.BuildStatus = kBuildReady;
  PrepareWords(s, list, settings, random);
  if (s.BuildStatus != kBuildReady) return Failed(s, BuildStatusMessage(s));

  ListBuildOutcome out;
  switch (type) {
    case kBingo:
      s.WordsUsed = kBingoWords;
      break;
    case kFlashCards:
      s.WordsUsed = s.PreparedCount;
      break;
    case kMagicSquares:
      s.WordsUsed = maxWords * maxWords;
      out.MaxWords = maxWords;
      break;
    case kMatching: {
      s.WordsUsed = std::min(maxWords, s.PreparedCount);
      settings.ActMatch = maxWords;
      settings.ActExtra = std::clamp(input.ExtraClues, 0, kMaxExtraClues);
      // Extra clues come from the words left over.
      out.ExtraUsed = std::clamp(s.PreparedCount - s.WordsUsed, 0, settings.ActExtra);
      s.MatchTotal = s.WordsUsed + out.ExtraUsed;
      out.MaxWords = maxWords;
      out.ExtraClues = settings.ActExtra;
      break;
    }
    default:  // crypto list, fill-in, juggle letters, multiple choice
      s.WordsUsed = std::min(maxWords, s.PreparedCount);
      out.MaxWords = maxWords;
      settings.*control.Option = maxWords;
      break;
  }
  out.WordsWanted = control.Option && type != kMagicSquares ? maxWords : s.WordsUsed;

  Shuffle(s, random);
  bool made = true;
  switch (type) {
    case kBingo:
      made = MakeBingoCards(s, settings, random);
      break;
    case kCryptoList:
      made = MakeCryptoList(s, random);
      break;
    case kJuggle:
      made = MakeJuggles(s, random);
      break;
    case kMagicSquares:
      made = MakeMagicSquare(s, settings.MagicSize, random);
      break;
    case kMatching:
      made = MakeMatchingQuiz(s, random);
      break;
    case kMultipleChoice:
      made = MakeMultipleChoice(s, random);
      break;
    default:
      break;  // fill-in and flash cards use the shuffled lists as they are
  }
  if (!made) {
    s.BuildStatus = kBuildNotEnoughWords;
    if (type == kCryptoList) return Failed(s, Translate("Activities", kNoLettersToCodeMessage));
    return Failed(s, BuildStatusMessage(s.BuildStatus));
  }

  out.Built = true;
  out.ForceFreeSpace = type == kBingo && s.PreparedCount == 24;
  if (s.WordsUsed != 0)
    out.StatusText = Translate("Activities", "%n Words Used", nullptr, s.WordsUsed);
  return out;
}

}  // namespace lexi
