/*
 * Turns a word list into the numbered working lists every activity builds from. PrepareWords
 * copies up to 200 non-empty rows and their clues, reshapes letters for letter puzzles, and sets
 * BuildStatus only on a failed check, so the caller sets it to ready beforehand. Shuffle then
 * copies the prepared rows into ActivityWords and ActivityClues in random order. Every list keeps
 * an empty entry 0, so item k sits at index k. BuildStatusMessage turns a failed status into the
 * text shown to the user.
 */
#include "activities/prepare.h"

#include <algorithm>

#include "activities/catalogue.h"
#include "text/letters.h"
#include "text/translate.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

// Lists with at least this many rows are sampled rather than taken whole.
constexpr int kMaxActivityRows = 200;

bool IsWordSearch(int type) {
  return type == kSearchClues || type == kSearchFirstLetter || type == kSearchWords;
}

}  // namespace

// Example: a 4 x 4 magic square needs 16 words; types without a case need 1.
int MinimumWordsFor(int type, int magicSize) {
  switch (type) {
    case kBingo: return 24;
    case kMagicSquares: return magicSize * magicSize;
    case kMatching: return 2;
    case kMultipleChoice: return 4;
    case kSearchClues:
    case kSearchFirstLetter:
    case kSearchWords: return 2;
    default: return 1;
  }
}

bool TypeNeedsClues(int type) {
  switch (type) {
    case kFillIn:
    case kFlashCards:
    case kJuggle:
    case kMagicSquares:
    case kMatching:
    case kMultipleChoice:
    case kSearchClues: return true;
    default: return false;
  }
}

void PrepareWords(ActivityState& s, const WordList& list, const Settings& settings,
                  Random& random) {
  // All four lists are emptied first, so an early return leaves no words of an earlier build.
  s.PreparedWords.clear();
  s.PreparedClues.clear();
  s.ActivityWords.clear();
  s.ActivityClues.clear();
  s.PreparedCount = 0;
  if (list.Words.empty()) {
    s.BuildStatus = kBuildNoWords;
    return;
  }
  // The empty entry 0 keeps prepared item k at index k.
  s.PreparedWords.emplace_back();
  s.PreparedClues.emplace_back();

  // Row 0 of Words is not a word, so at most size() - 1 rows exist, and WordCount can lower that
  // further; example: WordCount 30 with 26 entries gives 25 rows.
  const int rows = std::min(list.WordCount, static_cast<int>(list.Words.size()) - 1);
  auto take = [&](int row) {
    const auto& word = list.Words[static_cast<size_t>(row)];
    // Blank rows are skipped before anything is pushed, so PreparedCount can fall below the rows
    // taken while words and clues stay paired.
    if (word.empty()) return;
    ++s.PreparedCount;
    s.PreparedWords.push_back(word);
    // A row beyond Clues gets an empty clue, keeping both lists the same length.
    s.PreparedClues.push_back(static_cast<size_t>(row) < list.Clues.size()
                                  ? list.Clues[static_cast<size_t>(row)]
                                  : std::string());
  };
  // With exactly 200 rows the sampling branch runs and takes every row, in random order.
  if (rows < kMaxActivityRows) {
    for (int row = 1; row <= rows; ++row) take(row);
  } else {
    // Draw 200 distinct rows; a repeated draw is drawn again.
    std::vector<bool> drawn(static_cast<size_t>(rows + 1), false);
    for (int k = 0; k < kMaxActivityRows; ++k) {
      int row;
      do {
        // Only a row already drawn is drawn again; with rows >= 200 and fewer than 200 drawn, an
        // unused row is always left.
        row = random.Uniform(1, rows);
      } while (drawn[static_cast<size_t>(row)]);
      drawn[static_cast<size_t>(row)] = true;
      take(row);
    }
  }
  // A list of only blank rows is reported as having no words, like an empty list.
  if (s.PreparedCount == 0) {
    s.BuildStatus = kBuildNoWords;
    return;
  }

  // Letter puzzles work on the letters a reader sees: notation tags go
  // (H<sub>2</sub>O gives H2O), and a word search also drops blanks and
  // punctuation (LIGHT-YEAR gives LIGHTYEAR), which no grid cell can show.
  const int type = s.ActivityType;
  if (IsWordSearch(type)) {
    for (size_t i = 1; i < s.PreparedWords.size(); ++i)
      s.PreparedWords[i] = WordSearchLetters(s.PreparedWords[i]);
  } else if (type == kCryptoList || type == kJuggle) {
    for (size_t i = 1; i < s.PreparedWords.size(); ++i)
      s.PreparedWords[i] = PlainLetters(s.PreparedWords[i]);
  }
  // Only these types are upper-cased, after their letter filters; other types keep the words as
  // typed.
  if (type == kCryptoList || type == kJuggle || IsWordSearch(type)) {
    for (size_t i = 1; i < s.PreparedWords.size(); ++i)
      s.PreparedWords[i] = ToPuzzleUpper(s.PreparedWords[i]);
  }

  s.MinimumWords = MinimumWordsFor(type, settings.MagicSize);
  if (s.PreparedCount < s.MinimumWords) s.BuildStatus = kBuildNotEnoughWords;

  // This runs after the minimum check, so a short list that also lacks a clue reports the missing
  // clue; MissingClues set to 1 skips the check.
  if (TypeNeedsClues(type) && settings.MissingClues != 1) {
    for (size_t i = 1; i < s.PreparedClues.size(); ++i) {
      if (s.PreparedClues[i].empty()) {
        s.BuildStatus = kBuildMissingClue;
        break;
      }
    }
  }
}

void Shuffle(ActivityState& s, Random& random) {
  // An empty PreparedWords (never prepared, or cleared) counts as zero items.
  const int n = s.PreparedWords.empty() ? 0 : static_cast<int>(s.PreparedWords.size()) - 1;
  if (n <= 0) {
    // With no items, both lists hold only the empty entry 0.
    s.ActivityWords.assign(1, std::string());
    s.ActivityClues.assign(1, std::string());
    return;
  }
  // p[k] names the prepared item placed at position k; p[0] is unused.
  const auto p = random.Permutation(n);
  // Assigned in place: each new grid or form of the same list reuses the
  // strings' room rather than allocating every word longer than a few bytes
  // (most words beyond Latin) again.
  s.ActivityWords.resize(static_cast<size_t>(n + 1));
  s.ActivityClues.resize(static_cast<size_t>(n + 1));
  s.ActivityWords[0].clear();
  s.ActivityClues[0].clear();
  for (int k = 1; k <= n; ++k) {
    const auto item = static_cast<size_t>(p[static_cast<size_t>(k)]);
    s.ActivityWords[static_cast<size_t>(k)] = s.PreparedWords[item];
    if (item < s.PreparedClues.size())
      s.ActivityClues[static_cast<size_t>(k)] = s.PreparedClues[item];
    else
      s.ActivityClues[static_cast<size_t>(k)].clear();
  }
}

std::string BuildStatusMessage(int status) {
  switch (status) {
    case kBuildNoWords:
      return Translate("Activities", "Error - No Words in Wordlist");
    case kBuildNotEnoughWords:
      return Translate("Activities", "Error - Not Enough Words");
    case kBuildMissingClue:
      return Translate("Activities", "Error - All Words Must Have Clues");
    default: return std::string();
  }
}

std::string BuildStatusMessage(const ActivityState& s) {
  std::string message = BuildStatusMessage(s.BuildStatus);
  // The count sentence is added only when the shortage caused the status; example: a 4 x 4 magic
  // square from 10 words adds that it needs at least 16 and the list has 10.
  if (s.BuildStatus == kBuildNotEnoughWords && s.PreparedCount < s.MinimumWords) {
    const std::string_view name = ActivityTypeName(s.ActivityType);
    const std::string needs =
        !name.empty()
            ? Arg(Translate("Activities", "%1 needs at least %n words; the word list has %2.",
                            nullptr, s.MinimumWords),
                  Translate("Activities", name.data()))
            : Translate("Activities",
                        "This activity needs at least %n words; the word list has %1.", nullptr,
                        s.MinimumWords);
    // Both texts leave the list's count as the last open placeholder (%2 after the name, %1 in the
    // other text); the sentence is joined with \r.
    message += "\r" + Arg(needs, s.PreparedCount);
  }
  return message;
}

// Unlike PrepareWords, this also empties ActivityExtra and ChoiceWords, and it leaves BuildStatus
// and WordsUsed as they are.
void ClearActivityLists(ActivityState& s) {
  s.PreparedWords.clear();
  s.PreparedClues.clear();
  s.ActivityWords.clear();
  s.ActivityClues.clear();
  s.ActivityExtra.clear();
  s.ChoiceWords.clear();
  s.PreparedCount = 0;
}

}  // namespace lexi
