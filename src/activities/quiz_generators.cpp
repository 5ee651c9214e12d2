// Magic squares, matching quizzes and multiple choice: the activities whose
// answers form a key.
#include <algorithm>
#include <array>
#include <string>

#include "activities/generators.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

constexpr int kMagicTemplates = 10;

// Character i: the letter of the clue number in cell i ("A" = 1), row by
// row. Every entry is a magic square; 3 x 3 has only eight, so entries 9
// and 10 repeat 1 and 2.
constexpr std::array<std::array<std::string_view, kMagicTemplates>, 3> kMagicTemplateTable = {{
    {"HAFCEGDIB", "FGBAEIHCD", "BIDGECFAH", "DCHIEABGF", "FAHGECBID", "HCDAEIFGB", "DIBCEGHAF",
     "BGFIEADCH", "HAFCEGDIB", "FGBAEIHCD"},
    {"DOJEFIPCMBGLKHAN", "LMAHFCOJGBNKIPDE", "HAMLKNBGJOCFEDPI", "KMHBDFOIECJPNLAG",
     "AOHJDNEKMCLFPBIG", "DFKMIOBHNLECGAPJ", "MCFLHJOAKEDNBPIG", "BCONMPDAHEILKJFG",
     "GKFJNBOCLHIEAMDP", "OFIDLANGBKHMEPCJ"},
    {"BOQWHJVATLUSMGENFYDPRCIKX", "AJSWLRVKEIODHQUGPYNCXMBFT", "PKNSEAQFRWXVMDBCHTIYUGLOJ",
     "JDWQKRLFEXAYSMGNHBUTVPOIC", "MPXBJVEHKSFNQYCTWAILDGORU", "KVRIEHDOUQYPGCNBMXTFSJALW",
     "FBMXTNYPGCQHDOUEKVRIWSJAL", "DJQNTORWBGUAMYESXCHKFLIPV", "VAJNRIMQUEPYDHLCGKTXOSWBF",
     "LRXEFDJKQWPVCIOHNTUBYAGMS"},
}};

int ItemCount(const std::vector<std::string>& list) {
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool Fail(ActivityState& s) {
  s.WordsUsed = 0;
  return false;
}

}  // namespace

std::string_view MagicSquareTemplate(int size, int entry) {
  if (size < 3 || size > 5 || entry < 1 || entry > kMagicTemplates) return {};
  return kMagicTemplateTable[static_cast<size_t>(size - 3)][static_cast<size_t>(entry - 1)];
}

bool MakeMagicSquare(ActivityState& s, int n, Random& random) {
  const int cells = n * n;
  // The square takes one word and one clue per cell.
  if (n < 3 || n > 5 || ItemCount(s.ActivityWords) < cells || ItemCount(s.ActivityClues) < cells)
    return Fail(s);
  s.AnswerMap.fill(0);
  s.ActivityExtra = s.ActivityWords;  // the working copy keeps the shuffled order
  const std::string_view pattern = MagicSquareTemplate(n, random.Uniform(1, kMagicTemplates));
  for (int i = 1; i <= cells; ++i) {
    const int clue = pattern[static_cast<size_t>(i - 1)] - 'A' + 1;
    s.AnswerMap[static_cast<size_t>(i)] = clue;
    s.ActivityWords[static_cast<size_t>(i)] = s.ActivityExtra[static_cast<size_t>(clue)];
  }
  return true;
}

bool MakeMatchingQuiz(ActivityState& s, Random& random) {
  const int total = s.MatchTotal;
  // Every listed clue needs its word; the word column is part of them.
  if (total < 1 || total > ItemCount(s.ActivityWords) || total > ItemCount(s.ActivityClues) ||
      total >= kAnswerMapSize || s.WordsUsed < 1 || s.WordsUsed > total)
    return Fail(s);
  s.AnswerMap.fill(0);
  s.ActivityExtra = s.ActivityWords;
  const std::vector<int> p = random.Permutation(total);
  for (int r = 1; r <= total; ++r) {
    s.AnswerMap[static_cast<size_t>(r)] = p[static_cast<size_t>(r)];
    s.ActivityWords[static_cast<size_t>(r)] =
        s.ActivityExtra[static_cast<size_t>(p[static_cast<size_t>(r)])];
  }
  return true;
}

bool MakeMultipleChoice(ActivityState& s, Random& random) {
  const int m = std::min(s.PreparedCount, ItemCount(s.ActivityWords));
  // Four distinct choices per question; one answer per AnswerMap item.
  if (m < 4 || s.WordsUsed < 1 || s.WordsUsed > m || s.WordsUsed > ItemCount(s.ActivityClues) ||
      s.WordsUsed >= kAnswerMapSize)
    return Fail(s);
  s.AnswerMap.fill(0);

  bool longWord = false;
  for (int i = 1; i <= s.WordsUsed; ++i)
    if (GraphemeCount(s.ActivityWords[static_cast<size_t>(i)]) > 12) longWord = true;
  const std::string separator = longWord ? "  " : "    ";

  std::vector<std::string> lines(1);
  lines.reserve(static_cast<size_t>(s.WordsUsed) + 1);
  s.ActivityExtra.assign(1, std::string());
  s.ChoiceWords.assign(1, {});
  for (int i = 1; i <= s.WordsUsed; ++i) {
    // The right answer and three distractors, any prepared word, distinct by item.
    std::array<int, 5> choice{0, i, 0, 0, 0};
    for (int k = 2; k <= 4; ++k) {
      int d;
      bool repeated;
      do {
        d = random.Uniform(1, m);
        repeated = false;
        for (int j = 1; j < k; ++j) repeated = repeated || choice[static_cast<size_t>(j)] == d;
      } while (repeated);
      choice[static_cast<size_t>(k)] = d;
    }
    const std::vector<int> order = random.Permutation(4);
    std::string line;
    int answer = 0;
    std::array<std::string, 4>& choices = s.ChoiceWords.emplace_back();
    for (int pos = 1; pos <= 4; ++pos) {
      const int o = order[static_cast<size_t>(pos)];
      if (o == 1) answer = pos;
      choices[static_cast<size_t>(pos - 1)] =
          s.ActivityWords[static_cast<size_t>(choice[static_cast<size_t>(o)])];
      line += static_cast<char>('A' + pos - 1);
      line += ". ";
      line += choices[static_cast<size_t>(pos - 1)];
      line += separator;
    }
    s.AnswerMap[static_cast<size_t>(i)] = answer;
    lines.push_back(TrimBlanks(line));
    s.ActivityExtra.emplace_back(1, static_cast<char>('A' + answer - 1));
  }
  s.ActivityWords = std::move(lines);
  return true;
}

}  // namespace lexi
