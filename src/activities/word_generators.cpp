// Bingo cards, crypto lists and juggle letters: activities made from the
// words themselves.
#include <map>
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
  for (int i = 1; i <= s.WordsUsed; ++i) {
    auto& word = s.ActivityWords[static_cast<size_t>(i)];
    word = ToUpper(word);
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
    word = ToUpper(word);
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
