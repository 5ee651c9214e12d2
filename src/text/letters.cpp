#include "text/letters.h"

#include <unicode/uchar.h>
#include <unicode/uloc.h>
#include <unicode/ulocdata.h>
#include <unicode/uscript.h>
#include <unicode/uset.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "text/unicode_internal.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

using unicode_internal::NextCodePoint;

constexpr std::string_view kTags[] = {"<sub>", "</sub>", "<sup>", "</sup>"};
constexpr std::string_view kConsonants = "BCDFGHJKLMNPQRSTVWXYZ";

UChar32 FirstCodePoint(std::string_view cluster) {
  size_t i = 0;
  return cluster.empty() ? -1 : NextCodePoint(cluster, i);
}

bool IsLetter(UChar32 c) {
  return c >= 0 && (U_GET_GC_MASK(c) & U_GC_L_MASK) != 0;
}

bool IsLetterCluster(std::string_view cluster) {
  return IsLetter(FirstCodePoint(cluster));
}

// Blanks, punctuation, controls and invisible format characters: what a word
// search leaves out of a word.
bool IsSeparator(UChar32 c) {
  if (c < 0) return false;
  constexpr uint32_t kDropped = U_GC_P_MASK | U_GC_Z_MASK | U_GC_CC_MASK | U_GC_CF_MASK;
  return (U_GET_GC_MASK(c) & kDropped) != 0 || u_isUWhiteSpace(c);
}

// The script a letter belongs to; shared and inherited characters have none.
UScriptCode ScriptOf(UChar32 c) {
  UErrorCode e = U_ZERO_ERROR;
  const UScriptCode s = uscript_getScript(c, &e);
  if (U_FAILURE(e) || s == USCRIPT_COMMON || s == USCRIPT_INHERITED || s == USCRIPT_UNKNOWN)
    return USCRIPT_INVALID_CODE;
  return s;
}

// Writing whose "alphabet" has thousands of characters: a grid filled from it
// would be full of characters the class has never seen.
bool IsLogographicOrSyllabic(UScriptCode s) {
  switch (s) {
    case USCRIPT_HAN:
    case USCRIPT_HIRAGANA:
    case USCRIPT_KATAKANA:
    case USCRIPT_HANGUL:
    case USCRIPT_BOPOMOFO:
    case USCRIPT_YI:
      return true;
    default:
      return false;
  }
}

bool AllFitCp1252(std::span<const std::string> words) {
  return std::all_of(words.begin(), words.end(),
                     [](const std::string& w) { return FitsCp1252(w); });
}

struct SetCloser {
  void operator()(USet* s) const { uset_close(s); }
};
struct LocaleDataCloser {
  void operator()(ULocaleData* d) const { ulocdata_close(d); }
};

std::string Utf8Of(const UChar* s, int32_t length) {
  std::string out(static_cast<size_t>(length) * 3, '\0');
  int32_t n = 0;
  UErrorCode e = U_ZERO_ERROR;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &n, s, length, &e);
  out.resize(U_SUCCESS(e) ? static_cast<size_t>(n) : 0);
  return out;
}

// The alphabet of the script's main language (ICU's likely language for the
// script, e.g. Greek for Grek, Russian for Cyrl): the letters of its standard
// exemplar set, upper-cased where the script has case. Exemplar sets are what
// a reader of the language expects, unlike the script's full repertoire with
// its archaic and phonetic letters. Empty when ICU knows no such language.
std::set<std::string> BuildScriptAlphabet(UScriptCode script) {
  std::set<std::string> letters;
  char locale[ULOC_FULLNAME_CAPACITY];
  UErrorCode e = U_ZERO_ERROR;
  const std::string und = std::string("und_") + uscript_getShortName(script);
  uloc_addLikelySubtags(und.c_str(), locale, sizeof locale, &e);
  if (U_FAILURE(e)) return letters;
  std::unique_ptr<ULocaleData, LocaleDataCloser> data(ulocdata_open(locale, &e));
  if (U_FAILURE(e)) return letters;
  std::unique_ptr<USet, SetCloser> set(
      ulocdata_getExemplarSet(data.get(), nullptr, 0, ULOCDATA_ES_STANDARD, &e));
  if (U_FAILURE(e) || !set) return letters;

  const bool cased = uscript_isCased(script);
  const auto take = [&](const std::string& item) {
    if (GraphemeCount(item) != 1) return;  // a digraph, not one letter
    const UChar32 c = FirstCodePoint(item);
    if (!IsLetter(c) || ScriptOf(c) != script) return;
    std::string letter = cased ? ToPuzzleUpper(item) : item;
    // A letter with no single capital (Greek ΐ) would stand out in a grid of
    // capitals.
    if (cased && u_islower(FirstCodePoint(letter))) return;
    letters.insert(std::move(letter));
  };
  const int32_t items = uset_getItemCount(set.get());
  for (int32_t k = 0; k < items; ++k) {
    UChar32 from = 0, to = 0;
    UChar str[32];
    UErrorCode e2 = U_ZERO_ERROR;
    const int32_t len = uset_getItem(set.get(), k, &from, &to, str, 32, &e2);
    if (U_FAILURE(e2)) continue;
    if (len > 0) {
      take(Utf8Of(str, len));
      continue;
    }
    for (UChar32 c = from; c <= to; ++c) {
      std::string one;
      unicode_internal::AppendCodePoint(one, c);
      take(one);
    }
  }
  return letters;
}

const std::set<std::string>& ScriptAlphabet(UScriptCode script) {
  static std::mutex mutex;
  static std::map<UScriptCode, std::set<std::string>> cache;
  const std::lock_guard<std::mutex> lock(mutex);
  auto it = cache.find(script);
  if (it == cache.end()) it = cache.emplace(script, BuildScriptAlphabet(script)).first;
  return it->second;
}

std::map<UScriptCode, int> CountScripts(std::span<const std::string> words) {
  std::map<UScriptCode, int> counts;
  for (const auto& w : words) {
    for (std::string_view g : Graphemes(w)) {
      const UChar32 c = FirstCodePoint(g);
      if (!IsLetter(c)) continue;
      const UScriptCode s = ScriptOf(c);
      if (s != USCRIPT_INVALID_CODE) ++counts[s];
    }
  }
  return counts;
}

std::vector<ScriptShare> SortedShares(const std::map<UScriptCode, int>& counts) {
  std::vector<ScriptShare> shares;
  for (const auto& [script, n] : counts) shares.push_back({uscript_getShortName(script), n});
  std::sort(shares.begin(), shares.end(), [](const ScriptShare& a, const ScriptShare& b) {
    return a.letters != b.letters ? a.letters > b.letters : a.script < b.script;
  });
  return shares;
}

std::vector<std::string> Consonants() {
  std::vector<std::string> out;
  for (char c : kConsonants) out.emplace_back(1, c);
  return out;
}

}  // namespace

std::string PlainLetters(std::string_view word) {
  std::string out;
  out.reserve(word.size());
  for (size_t i = 0; i < word.size();) {
    if (word[i] == '<') {
      const auto tag = std::find_if(std::begin(kTags), std::end(kTags), [&](std::string_view t) {
        return word.substr(i, t.size()) == t;
      });
      if (tag != std::end(kTags)) {
        i += tag->size();
        continue;
      }
    }
    out.push_back(word[i++]);
  }
  return out;
}

std::string WordSearchLetters(std::string_view word) {
  const std::string plain = PlainLetters(word);
  std::string out;
  out.reserve(plain.size());
  for (std::string_view g : Graphemes(plain))
    if (!IsSeparator(FirstCodePoint(g))) out.append(g);
  return out;
}

std::vector<ScriptShare> ScriptsOf(std::span<const std::string> words) {
  return SortedShares(CountScripts(words));
}

std::string DominantScript(std::string_view text) {
  const std::string one(text);
  const auto shares = ScriptsOf(std::span<const std::string>(&one, 1));
  return shares.empty() ? std::string() : shares.front().script;
}

Alphabet FillAlphabet(std::span<const std::string> words) {
  Alphabet a;
  if (AllFitCp1252(words)) {
    a.latinAsToday = true;
    a.letters = Consonants();
    return a;
  }
  std::set<std::string> used;    // letters
  std::set<std::string> others;  // anything else a grid may hold
  for (const auto& w : words) {
    for (std::string_view g : Graphemes(w)) {
      const UChar32 c = FirstCodePoint(g);
      if (IsLetter(c))
        used.emplace(g);
      else if (!IsSeparator(c))
        others.emplace(g);
    }
  }
  const auto scripts = CountScripts(words);
  std::set<std::string> letters;
  if (scripts.size() == 1) {
    const UScriptCode script = scripts.begin()->first;
    if (script == USCRIPT_LATIN) {
      for (const auto& c : Consonants()) letters.insert(c);
      for (const auto& g : used)
        if (g.size() > 1 || g[0] < 'A' || g[0] > 'Z') letters.insert(g);
    } else if (!IsLogographicOrSyllabic(script)) {
      letters = ScriptAlphabet(script);
      if (!letters.empty()) letters.insert(used.begin(), used.end());
    }
  }
  if (letters.empty()) letters = used.empty() ? others : used;
  if (letters.empty()) {
    a.letters = Consonants();
    return a;
  }
  a.letters.assign(letters.begin(), letters.end());
  return a;
}

Alphabet CryptoAlphabet(std::span<const std::string> words) {
  Alphabet a;
  a.latinAsToday = AllFitCp1252(words);
  std::set<std::string> letters;
  for (const auto& w : words) {
    for (std::string_view g : Graphemes(w)) {
      if (a.latinAsToday) {
        // One code point each: A-Z, then the capitals À to ß of the code page
        // (× and ß included, as they always were).
        size_t i = 0;
        const UChar32 c = NextCodePoint(g, i);
        if (i == g.size() && ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDF)))
          letters.emplace(g);
      } else if (IsLetterCluster(g)) {
        letters.emplace(g);
      }
    }
  }
  a.letters.assign(letters.begin(), letters.end());
  return a;
}

}  // namespace lexi
