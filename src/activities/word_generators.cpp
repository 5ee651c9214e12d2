// Bingo cards, crypto lists and juggle letters: activities made from the
// words themselves.
#include <array>
#include <string>

#include "activities/generators.h"
#include "text/text.h"

namespace lexi {
namespace {

constexpr int kBingoCells = 25;
constexpr int kBingoCentre = 13;
constexpr int kCryptoLetterSlots = 58;  // A..Z, then codes 192..223

int ItemCount(const std::vector<std::string>& list) {
  return list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// Slot 0..57 of a crypto letter, or -1.
int CryptoSlot(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 'A' && u <= 'Z') return u - 'A';
  if (u >= 192 && u <= 223) return 26 + (u - 192);
  return -1;
}

char CryptoSlotChar(int slot) {
  return slot < 26 ? static_cast<char>('A' + slot) : static_cast<char>(192 + slot - 26);
}

// WordsUsed items must exist in both shuffled lists.
bool HasWordsUsed(const ActivityState& s) {
  return s.WordsUsed >= 1 && s.WordsUsed <= ItemCount(s.ActivityWords) &&
         s.WordsUsed <= ItemCount(s.ActivityClues);
}

bool Fail(ActivityState& s) {
  s.WordsUsed = 0;
  return false;
}

}  // namespace

bool IsCryptoLetter(char c) {
  return CryptoSlot(c) >= 0;
}

bool MakeBingoCards(ActivityState& s, Settings& settings) {
  const int n = ItemCount(s.ActivityWords);
  if (n < 24) return Fail(s);
  auto& words = s.ActivityWords;
  auto& extra = s.ActivityExtra;
  extra.assign(1, std::string());
  if (n == 24) {
    // Card 2 is card 1 backwards. The free space covers cell 13, so each
    // card's centre word moves to cell 25 and every word shows once.
    for (int i = 24; i >= 1; --i) extra.push_back(words[static_cast<size_t>(i)]);
    const std::string centre1 = words[kBingoCentre];
    const std::string centre2 = extra[kBingoCentre];
    words.push_back(centre1);
    extra.push_back(centre2);
    s.BingoCentreWord1 = words[kBingoCentre];
    s.BingoCentreWord2 = extra[kBingoCentre];
    settings.BingoFree = 1;
    return true;
  }
  // Card 2 is the last 25 shuffled words in reverse order.
  for (int i = n; i > n - kBingoCells; --i) extra.push_back(words[static_cast<size_t>(i)]);
  s.BingoCentreWord1 = words[kBingoCentre];
  s.BingoCentreWord2 = extra[kBingoCentre];
  return true;
}

bool MakeCryptoList(ActivityState& s, Random& random) {
  if (!HasWordsUsed(s)) return Fail(s);
  std::array<bool, kCryptoLetterSlots> present{};
  for (int i = 1; i <= s.WordsUsed; ++i) {
    auto& word = s.ActivityWords[static_cast<size_t>(i)];
    word = UpperCase(word);
    s.ActivityClues[static_cast<size_t>(i)].clear();
    for (char c : word) {
      const int slot = CryptoSlot(c);
      if (slot >= 0) present[static_cast<size_t>(slot)] = true;
    }
  }
  s.CryptoLetters.clear();
  for (int slot = 0; slot < kCryptoLetterSlots; ++slot)
    if (present[static_cast<size_t>(slot)]) s.CryptoLetters.push_back(CryptoSlotChar(slot));
  const int n = static_cast<int>(s.CryptoLetters.size());
  s.CryptoLetterCount = n;

  s.AnswerMap.fill(0);
  // The first position is drawn twice when it comes out 1, so the first
  // letter less often codes to itself.
  const std::vector<int> p = random.Permutation(n, /*redrawFirstOnce=*/true);
  s.CryptoCode.clear();
  for (int k = 1; k <= n; ++k) {
    s.AnswerMap[static_cast<size_t>(k)] = p[static_cast<size_t>(k)];
    s.CryptoCode.push_back(s.CryptoLetters[static_cast<size_t>(p[static_cast<size_t>(k)] - 1)]);
  }

  // The plain letter at position q of the code is written as letter q of
  // CryptoLetters; anything that is not coded becomes a blank.
  for (int i = 1; i <= s.WordsUsed; ++i) {
    const auto& word = s.ActivityWords[static_cast<size_t>(i)];
    auto& coded = s.ActivityClues[static_cast<size_t>(i)];
    for (char c : word) {
      const auto q = s.CryptoCode.find(c);
      coded.push_back(q == std::string::npos ? ' ' : s.CryptoLetters[q]);
    }
  }
  return true;
}

bool MakeJuggles(ActivityState& s, Random& random) {
  if (s.WordsUsed < 1 || s.WordsUsed > ItemCount(s.ActivityWords)) return Fail(s);
  s.ActivityExtra.assign(1, std::string());
  for (int i = 1; i <= s.WordsUsed; ++i) {
    auto& word = s.ActivityWords[static_cast<size_t>(i)];
    word = UpperCase(word);
    const int len = static_cast<int>(word.size());
    const std::vector<int> q = random.Permutation(len, /*redrawFirstOnce=*/true);
    std::string juggled;
    juggled.reserve(word.size());
    for (int k = 1; k <= len; ++k) {
      juggled.push_back(word[static_cast<size_t>(q[static_cast<size_t>(k)] - 1)]);
      // AnswerMap is scratch for the letter order; nothing reads it afterwards.
      if (k < kAnswerMapSize) s.AnswerMap[static_cast<size_t>(k)] = q[static_cast<size_t>(k)];
    }
    s.ActivityExtra.push_back(std::move(juggled));
  }
  return true;
}

}  // namespace lexi
