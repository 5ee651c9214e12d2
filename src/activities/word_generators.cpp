// Bingo cards, crypto lists and juggle letters: activities made from the
// words themselves.
#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "activities/generators.h"
#include "text/letters.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

constexpr int kBingoCells = 25;
constexpr int kBingoCentre = 13;
int ItemCount(const std::vector<std::string>& list) {
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// The code permutation P of 1..n over the crypto letters: one draw for the
// whole alphabet of a Windows-1252 list (as always; × and ß included) or of
// letters sharing a script, else one per script, so that a letter is only
// ever coded as a letter of its own script (a Latin letter never stands for
// a Greek one).
std::vector<int> CodePermutation(const Alphabet& alphabet, Random& random) {
  const std::vector<std::string>& letters = alphabet.letters;
  const int n = static_cast<int>(letters.size());
  if (alphabet.latinAsToday) return random.Permutation(n, /*redrawFirstOnce=*/true);
  std::map<std::string, std::vector<int>> byScript;  // positions 1..n
  std::vector<std::string> order;                    // scripts by first letter
  for (int k = 1; k <= n; ++k) {
    const std::string script = DominantScript(letters[static_cast<size_t>(k - 1)]);
    auto& positions = byScript[script];
    if (positions.empty()) order.push_back(script);
    positions.push_back(k);
  }
  if (order.size() <= 1) return random.Permutation(n, /*redrawFirstOnce=*/true);
  std::vector<int> p(static_cast<size_t>(n + 1), 0);
  for (const std::string& script : order) {
    const std::vector<int>& positions = byScript[script];
    const int m = static_cast<int>(positions.size());
    const std::vector<int> q = random.Permutation(m, /*redrawFirstOnce=*/true);
    for (int k = 1; k <= m; ++k)
      p[static_cast<size_t>(positions[static_cast<size_t>(k - 1)])] =
          positions[static_cast<size_t>(q[static_cast<size_t>(k)] - 1)];
  }
  return p;
}

using BingoCardCells = std::array<std::string, kBingoCells>;

// The rows, columns and diagonals of a card as sorted lists of words; a
// line through the centre gives two, with and without the centre cell, so
// that turning the free space on or off later changes nothing.
std::vector<std::vector<std::string>> LineKeys(const BingoCardCells& card) {
  std::vector<std::vector<std::string>> keys;
  const auto add = [&](int first, int step) {
    std::vector<std::string> all, outer;
    for (int k = 0; k < 5; ++k) {
      const int cell = first + k * step;
      all.push_back(card[static_cast<size_t>(cell)]);
      if (cell != kBingoCentre - 1) outer.push_back(card[static_cast<size_t>(cell)]);
    }
    std::sort(all.begin(), all.end());
    std::sort(outer.begin(), outer.end());
    if (outer.size() < all.size()) keys.push_back(std::move(outer));
    keys.push_back(std::move(all));
  };
  for (int r = 0; r < 5; ++r) add(r * 5, 1);
  for (int c = 0; c < 5; ++c) add(c, 5);
  add(0, 6);
  add(4, 4);
  return keys;
}

// Draws new arrangements of the card's words until it shares no line with
// any of `others`, keeping the arrangement that shares fewest when the words
// do not allow that. With a moved centre (24 words) cells 1..24 are drawn
// and cell 25 repeats the word under the free space.
constexpr int kBingoArrangeTries = 1000;
void ArrangeApart(BingoCardCells& card, const std::vector<BingoCardCells>& others,
                  bool centreMoves, Random& random) {
  std::set<std::vector<std::string>> taken;
  for (const auto& other : others)
    for (auto& key : LineKeys(other)) taken.insert(std::move(key));
  const auto shared = [&](const BingoCardCells& c) {
    int n = 0;
    for (const auto& key : LineKeys(c)) n += taken.count(key) ? 1 : 0;
    return n;
  };
  int least = shared(card);
  const BingoCardCells words = card;
  const int m = centreMoves ? kBingoCells - 1 : kBingoCells;
  for (int attempt = 0; least > 0 && attempt < kBingoArrangeTries; ++attempt) {
    const std::vector<int> p = random.Permutation(m);
    BingoCardCells next{};
    for (int i = 0; i < m; ++i)
      next[static_cast<size_t>(i)] = words[static_cast<size_t>(p[static_cast<size_t>(i + 1)] - 1)];
    if (centreMoves) next[kBingoCells - 1] = next[kBingoCentre - 1];
    const int n = shared(next);
    if (n < least) {
      least = n;
      card = next;
    }
  }
}

// WordsUsed items must exist in both shuffled lists.
bool HasWordsUsed(const ActivityState& s) {
  return s.WordsUsed >= 1 && s.WordsUsed <= ItemCount(s.ActivityWords) &&
         s.WordsUsed <= ItemCount(s.ActivityClues);
}

// A blank, or a mark with no letter before it: not a letter to juggle.
bool StaysInJuggle(std::string_view cluster) {
  return cluster.empty() || cluster[0] == ' ' || StartsWithMark(cluster);
}

bool Fail(ActivityState& s) {
  s.WordsUsed = 0;
  return false;
}

}  // namespace

bool IsCryptoLetter(std::string_view letter) {
  if (letter.size() == 1) return letter[0] >= 'A' && letter[0] <= 'Z';
  // U+00C0..U+00DF, two bytes in UTF-8: C3 80..C3 9F.
  return letter.size() == 2 && static_cast<unsigned char>(letter[0]) == 0xC3 &&
         static_cast<unsigned char>(letter[1]) >= 0x80 &&
         static_cast<unsigned char>(letter[1]) <= 0x9F;
}

bool MakeBingoCards(ActivityState& s, Settings& settings, Random& random) {
  const int n = ItemCount(s.ActivityWords);
  if (n < 24) return Fail(s);
  auto& words = s.ActivityWords;
  auto& extra = s.ActivityExtra;
  // The first arrangements: card 1 the first 25 shuffled words, card 2 the
  // last 25 backwards (with 24 words card 1 backwards, each centre word
  // moved to cell 25 under the free space).
  BingoCardCells card1{}, card2{};
  if (n == 24) {
    for (int i = 0; i < 24; ++i) {
      card1[static_cast<size_t>(i)] = words[static_cast<size_t>(i + 1)];
      card2[static_cast<size_t>(i)] = words[static_cast<size_t>(24 - i)];
    }
    card1[kBingoCells - 1] = card1[kBingoCentre - 1];
    card2[kBingoCells - 1] = card2[kBingoCentre - 1];
  } else {
    for (int i = 0; i < kBingoCells; ++i) {
      card1[static_cast<size_t>(i)] = words[static_cast<size_t>(i + 1)];
      card2[static_cast<size_t>(i)] = words[static_cast<size_t>(n - i)];
    }
  }
  // Each card keeps its arrangement unless it shares a line with a card
  // before it; with 25 words card 2 backwards is card 1 turned round, and
  // two students would win on the same call.
  std::vector<BingoCardCells> before = s.BingoEarlierCards;
  const bool centreMoves = n == 24;
  ArrangeApart(card1, before, centreMoves, random);
  before.push_back(card1);
  ArrangeApart(card2, before, centreMoves, random);

  if (n == 24) words.resize(kBingoCells + 1);
  for (int i = 0; i < kBingoCells; ++i) words[static_cast<size_t>(i + 1)] = card1[static_cast<size_t>(i)];
  extra.assign(1, std::string());
  extra.insert(extra.end(), card2.begin(), card2.end());
  s.BingoCentreWord1 = card1[kBingoCentre - 1];
  s.BingoCentreWord2 = card2[kBingoCentre - 1];
  if (n == 24) settings.BingoFree = 1;
  return true;
}

BingoCardCells BingoCard(const ActivityState& s, int card) {
  BingoCardCells cells{};
  const auto& list = card == 2 ? s.ActivityExtra : s.ActivityWords;
  for (int i = 0; i < kBingoCells && i + 1 < static_cast<int>(list.size()); ++i)
    cells[static_cast<size_t>(i)] = list[static_cast<size_t>(i + 1)];
  return cells;
}

bool BingoCardsShareALine(const BingoCardCells& a, const BingoCardCells& b) {
  const auto keysA = LineKeys(a);
  const auto keysB = LineKeys(b);
  for (const auto& ka : keysA)
    for (const auto& kb : keysB)
      if (ka == kb) return true;
  return false;
}

bool MakeCryptoList(ActivityState& s, Random& random) {
  if (!HasWordsUsed(s)) return Fail(s);
  for (int i = 1; i <= s.WordsUsed; ++i) {
    auto& word = s.ActivityWords[static_cast<size_t>(i)];
    word = ToPuzzleUpper(word);
    s.ActivityClues[static_cast<size_t>(i)].clear();
  }
  const Alphabet alphabet = CryptoAlphabet(
      std::span<const std::string>(s.ActivityWords).subspan(1, static_cast<size_t>(s.WordsUsed)));
  const std::vector<std::string>& letters = alphabet.letters;
  const int n = static_cast<int>(letters.size());
  // Words of only emoji, digits or signs: nothing to code, no puzzle.
  if (n == 0) return Fail(s);
  s.CryptoLetterCount = n;
  s.CryptoLetters.clear();
  for (const auto& letter : letters) s.CryptoLetters += letter;

  s.AnswerMap.fill(0);
  // The first position is drawn twice when it comes out 1, so the first
  // letter less often codes to itself.
  const std::vector<int> p = CodePermutation(alphabet, random);
  s.CryptoCode.clear();
  // Plain letter -> its code letter: the plain letter at position k of the
  // code is written as letter k of CryptoLetters.
  std::map<std::string_view, std::string_view> codeOf;
  for (int k = 1; k <= n; ++k) {
    const int pk = p[static_cast<size_t>(k)];
    if (k < kAnswerMapSize) s.AnswerMap[static_cast<size_t>(k)] = pk;
    const std::string& plain = letters[static_cast<size_t>(pk - 1)];
    s.CryptoCode += plain;
    codeOf.emplace(plain, letters[static_cast<size_t>(k - 1)]);
  }

  // Anything that is not coded becomes a blank, so a coded word keeps one
  // letter per letter of the word.
  for (int i = 1; i <= s.WordsUsed; ++i) {
    const auto& word = s.ActivityWords[static_cast<size_t>(i)];
    auto& coded = s.ActivityClues[static_cast<size_t>(i)];
    for (std::string_view c : Graphemes(word)) {
      const auto it = codeOf.find(c);
      coded += it == codeOf.end() ? std::string_view(" ") : it->second;
    }
  }
  return true;
}

bool MakeJuggles(ActivityState& s, Random& random) {
  if (s.WordsUsed < 1 || s.WordsUsed > ItemCount(s.ActivityWords)) return Fail(s);
  s.ActivityExtra.assign(1, std::string());
  for (int i = 1; i <= s.WordsUsed; ++i) {
    auto& word = s.ActivityWords[static_cast<size_t>(i)];
    word = ToPuzzleUpper(word);
    // Letters as a reader sees them: a letter with its marks, a Hangul
    // syllable or an Indic conjunct moves as one.
    const std::vector<std::string_view> letters = Graphemes(word);
    // Blanks (with any mark typed on them) and a lone mark at the start stay
    // where they are: a phrase keeps the shape of its words, a blank never
    // lands at an end where it would vanish, and no mark moves onto another
    // letter.
    std::vector<size_t> moving;
    moving.reserve(letters.size());
    for (size_t k = 0; k < letters.size(); ++k)
      if (!StaysInJuggle(letters[k])) moving.push_back(k);
    const int len = static_cast<int>(moving.size());
    const std::vector<int> q = random.Permutation(len, /*redrawFirstOnce=*/true);
    std::vector<std::string_view> order = letters;
    for (int k = 1; k <= len; ++k) {
      order[moving[static_cast<size_t>(k - 1)]] =
          letters[moving[static_cast<size_t>(q[static_cast<size_t>(k)] - 1)]];
      // AnswerMap is scratch for the letter order; nothing reads it afterwards.
      if (k < kAnswerMapSize) s.AnswerMap[static_cast<size_t>(k)] = q[static_cast<size_t>(k)];
    }
    std::string juggled;
    juggled.reserve(word.size());
    for (std::string_view c : order) juggled += c;
    s.ActivityExtra.push_back(std::move(juggled));
  }
  return true;
}

}  // namespace lexi
