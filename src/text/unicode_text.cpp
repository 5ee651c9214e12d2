#include "text/unicode_text.h"

#include <unicode/bytestream.h>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/ustring.h>
#include <unicode/utext.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <memory>
#include <utility>

#include "text/unicode_internal.h"

namespace lexi {
namespace {

using unicode_internal::AppendCodePoint;
using unicode_internal::NextCodePoint;

constexpr UChar32 kReplacement = 0xFFFD;
constexpr char kReplacementUtf8[] = "\xEF\xBF\xBD";

// ---- Windows-1252 ----

// ICU's name for its windows-1252 table; the alias "windows-1252" is marked
// ambiguous by ICU, the table name is not.
constexpr char kCp1252Table[] = "ibm-5348_P100-1997";

struct ConverterCloser {
  void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Writes '?' for every character without a byte. ICU's own substitution
// would silently skip invisible ones such as the zero-width joiner.
void QuestionMarkForMisfit(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t,
                           UChar32, UConverterCallbackReason reason, UErrorCode* err) {
  if (reason > UCNV_IRREGULAR) return;  // reset, close or clone: nothing to write
  *err = U_ZERO_ERROR;
  ucnv_cbFromUWriteBytes(args, "?", 1, 0, err);
}

// One converter per thread: opening one costs more than a short conversion.
UConverter* Cp1252Converter() {
  thread_local ConverterPtr converter = [] {
    UErrorCode e = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open(kCp1252Table, &e));
    if (U_FAILURE(e)) return ConverterPtr();
    // No best-fit guesses (fullwidth A for A and the like): a character that
    // has no byte of its own is a misfit.
    ucnv_setFallback(c.get(), false);
    ucnv_setFromUCallBack(c.get(), QuestionMarkForMisfit, nullptr, nullptr, nullptr, &e);
    return U_SUCCESS(e) ? std::move(c) : ConverterPtr();
  }();
  return converter.get();
}

// The code point of every byte, read once from ICU's table.
const std::array<UChar32, 256>& Cp1252CodePoints() {
  static const std::array<UChar32, 256> table = [] {
    std::array<UChar32, 256> t{};
    for (int b = 0; b < 256; ++b) t[static_cast<size_t>(b)] = b;
    UErrorCode e = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open(kCp1252Table, &e));
    if (U_FAILURE(e)) return t;
    for (int b = 0x80; b < 0xA0; ++b) {
      const char byte = static_cast<char>(b);
      UChar u[2];
      UErrorCode e2 = U_ZERO_ERROR;
      if (ucnv_toUChars(c.get(), u, 2, &byte, 1, &e2) == 1 && U_SUCCESS(e2))
        t[static_cast<size_t>(b)] = u[0];
    }
    return t;
  }();
  return table;
}

// The byte of a code point Windows-1252 holds, or -1.
int Cp1252Byte(UChar32 c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  // The code points of the bytes 0x80 to 0x9F with their bytes, sorted by
  // code point for a quick search.
  static const std::array<std::pair<UChar32, int>, 32> high = [] {
    const auto& t = Cp1252CodePoints();
    std::array<std::pair<UChar32, int>, 32> h{};
    for (int b = 0x80; b < 0xA0; ++b) h[static_cast<size_t>(b - 0x80)] = {t[static_cast<size_t>(b)], b};
    std::sort(h.begin(), h.end());
    return h;
  }();
  const auto it = std::lower_bound(high.begin(), high.end(), std::make_pair(c, 0));
  return it != high.end() && it->first == c ? it->second : -1;
}

bool InCp1252(UChar32 c) {
  return c >= 0 && Cp1252Byte(c) >= 0;
}

// Where a code point sorts in CodeOrderLess; an ill-formed byte sorts after
// every character.
int64_t OrderKey(UChar32 c, unsigned char lead) {
  if (c < 0) return 0x110000 + 0x100 + lead;
  const int b = Cp1252Byte(c);
  return b >= 0 ? b : 0x100 + int64_t{c};
}

struct ConverterByName {
  ConverterPtr converter;
  explicit ConverterByName(std::string_view charset) {
    const std::string name(charset);
    UErrorCode e = U_ZERO_ERROR;
    converter.reset(ucnv_open(name.c_str(), &e));
    if (U_FAILURE(e)) {
      converter.reset();
      return;
    }
    ucnv_setFallback(converter.get(), false);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr,
                          &e);
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &e);
    if (U_FAILURE(e)) converter.reset();
  }
};

// ---- grapheme clusters ----

struct BreakIteratorCloser {
  void operator()(UBreakIterator* b) const { ubrk_close(b); }
};

UBreakIterator* GraphemeIterator() {
  thread_local std::unique_ptr<UBreakIterator, BreakIteratorCloser> it = [] {
    UErrorCode e = U_ZERO_ERROR;
    UBreakIterator* b = ubrk_open(UBRK_CHARACTER, "", nullptr, 0, &e);
    return std::unique_ptr<UBreakIterator, BreakIteratorCloser>(U_SUCCESS(e) ? b : nullptr);
  }();
  return it.get();
}

// True when no code point of the text can join a neighbour into one cluster:
// all are plain characters or controls (no marks, joiners, jamo, regional
// indicators, prepended signs), so only CR before LF pairs up. This covers
// most word lists (Western, Greek, Cyrillic, kana and kanji, unpointed
// Hebrew and Arabic) and is far quicker than ICU's rule machine.
bool EachCodePointStandsAlone(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {
      ++i;
      continue;
    }
    const UChar32 c = NextCodePoint(text, i);
    if (c < 0) return false;
    if (c < 0x300) continue;  // below the combining marks every character is alone
    switch (u_getIntPropertyValue(c, UCHAR_GRAPHEME_CLUSTER_BREAK)) {
      case U_GCB_OTHER:
      case U_GCB_CONTROL:
      case U_GCB_CR:
      case U_GCB_LF:
        break;
      default:
        return false;
    }
  }
  return true;
}

// Calls f(begin, end) with the byte range of each cluster until f returns
// false.
template <class F>
void ForEachGrapheme(std::string_view text, F&& f) {
  if (text.empty()) return;
  if (EachCodePointStandsAlone(text)) {
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
        i += 2;
      else
        NextCodePoint(text, i);
      if (!f(start, i)) return;
    }
    return;
  }
  UBreakIterator* it = GraphemeIterator();
  UErrorCode e = U_ZERO_ERROR;
  UText ut = UTEXT_INITIALIZER;
  if (it != nullptr && text.size() <= INT32_MAX) {
    utext_openUTF8(&ut, text.data(), static_cast<int64_t>(text.size()), &e);
    ubrk_setUText(it, &ut, &e);
  }
  if (it == nullptr || text.size() > INT32_MAX || U_FAILURE(e)) {
    // Without ICU's rules, code points are the best unit left.
    utext_close(&ut);
    for (size_t i = 0; i < text.size();) {
      const size_t start = i;
      NextCodePoint(text, i);
      if (!f(start, i)) return;
    }
    return;
  }
  int32_t start = ubrk_first(it);
  for (int32_t end = ubrk_next(it); end != UBRK_DONE; start = end, end = ubrk_next(it)) {
    if (!f(static_cast<size_t>(start), static_cast<size_t>(end))) break;
  }
  utext_close(&ut);
}

// Replaces each ill-formed sequence by U+FFFD; counts them.
std::string ReplaceInvalid(std::string_view text, int& replaced) {
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    if (NextCodePoint(text, i) < 0) {
      out += kReplacementUtf8;
      ++replaced;
    } else {
      out.append(text, start, i - start);
    }
  }
  return out;
}

int CountInvalid(std::string_view text) {
  int n = 0;
  for (size_t i = 0; i < text.size();)
    if (NextCodePoint(text, i) < 0) ++n;
  return n;
}

const icu::Normalizer2* Nfc() {
  UErrorCode e = U_ZERO_ERROR;
  const icu::Normalizer2* n = icu::Normalizer2::getNFCInstance(e);
  return U_SUCCESS(e) ? n : nullptr;
}

std::string MapCase(std::string_view text, bool upper) {
  std::string out;
  out.reserve(text.size());
  // Simple case mapping can leave form C in two ways: a changed letter that
  // now composes with the mark after it (W + ring above lower-cases to w +
  // ring, which composes to one character), or a mapping to a character that
  // is not itself in form C. Only then is the result normalised again.
  bool changed = false;
  bool marks = false;
  bool leftNfc = false;
  bool invalid = false;
  static const icu::Normalizer2* nfc = Nfc();
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      char c = static_cast<char>(b);
      if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32), changed = true;
      if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32), changed = true;
      out.push_back(c);
      ++i;
      continue;
    }
    const size_t start = i;
    const UChar32 c = NextCodePoint(text, i);
    if (c < 0) {
      invalid = true;
      out.append(text, start, i - start);
      continue;
    }
    UChar32 mapped = upper ? u_toupper(c) : u_tolower(c);
    if (InCp1252(c) && !InCp1252(mapped)) mapped = c;
    if (c >= 0x300 && nfc != nullptr && nfc->getCombiningClass(c) != 0) marks = true;
    if (mapped != c) {
      changed = true;
      // A boundary before it: the character neither combines with what
      // precedes it nor decomposes.
      if (nfc != nullptr && !nfc->hasBoundaryBefore(mapped)) leftNfc = true;
    }
    AppendCodePoint(out, mapped);
  }
  if (!invalid && ((changed && marks) || leftNfc) && !IsNfc(out)) out = ToNfc(out).text;
  return out;
}

}  // namespace

bool IsAscii(std::string_view text) {
  unsigned char seen = 0;
  for (const char c : text) seen |= static_cast<unsigned char>(c);
  return seen < 0x80;
}

bool IsValidUtf8(std::string_view bytes) {
  for (size_t i = 0; i < bytes.size();)
    if (NextCodePoint(bytes, i) < 0) return false;
  return true;
}

bool LooksLikeUtf8(std::string_view bytes) {
  bool multiByte = false;
  for (size_t i = 0; i < bytes.size();) {
    if (static_cast<unsigned char>(bytes[i]) < 0x80) {
      ++i;
      continue;
    }
    if (NextCodePoint(bytes, i) < 0) return false;
    multiByte = true;
  }
  return multiByte;
}

NfcText ToNfc(std::string_view text) {
  NfcText r;
  if (IsAscii(text)) {
    r.text.assign(text);
    return r;
  }
  std::string repaired;
  std::string_view valid = text;
  if (CountInvalid(text) > 0) {
    repaired = ReplaceInvalid(text, r.replaced);
    valid = repaired;
  }
  const icu::Normalizer2* nfc = Nfc();
  UErrorCode e = U_ZERO_ERROR;
  const icu::StringPiece piece(valid.data(), static_cast<int32_t>(valid.size()));
  if (nfc == nullptr || valid.size() > INT32_MAX || nfc->isNormalizedUTF8(piece, e) ||
      U_FAILURE(e)) {
    r.text.assign(valid);
    return r;
  }
  icu::StringByteSink<std::string> sink(&r.text, static_cast<int32_t>(valid.size()));
  nfc->normalizeUTF8(0, piece, sink, nullptr, e);
  if (U_FAILURE(e)) r.text.assign(valid);
  return r;
}

bool IsNfc(std::string_view text) {
  if (IsAscii(text)) return true;
  if (CountInvalid(text) > 0 || text.size() > INT32_MAX) return false;
  const icu::Normalizer2* nfc = Nfc();
  if (nfc == nullptr) return false;
  UErrorCode e = U_ZERO_ERROR;
  const bool yes =
      nfc->isNormalizedUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), e);
  return U_SUCCESS(e) && yes;
}

std::vector<std::string_view> Graphemes(std::string_view text) {
  std::vector<std::string_view> out;
  out.reserve(text.size());
  ForEachGrapheme(text, [&](size_t b, size_t e) {
    out.push_back(text.substr(b, e - b));
    return true;
  });
  return out;
}

int GraphemeCount(std::string_view text) {
  int n = 0;
  ForEachGrapheme(text, [&](size_t, size_t) {
    ++n;
    return true;
  });
  return n;
}

std::string_view FirstGraphemes(std::string_view text, int n) {
  if (n <= 0) return text.substr(0, 0);
  size_t end = text.size();
  int seen = 0;
  ForEachGrapheme(text, [&](size_t, size_t e) {
    if (++seen < n) return true;
    end = e;
    return false;
  });
  return text.substr(0, end);
}

std::string_view GraphemeAt(std::string_view text, int index) {
  std::string_view found = text.substr(text.size());
  if (index < 0) return found;
  int k = 0;
  ForEachGrapheme(text, [&](size_t b, size_t e) {
    if (k++ < index) return true;
    found = text.substr(b, e - b);
    return false;
  });
  return found;
}

std::string ToUpper(std::string_view text) {
  return MapCase(text, true);
}
std::string ToLower(std::string_view text) {
  return MapCase(text, false);
}

namespace {

bool IsGreekLetter(UChar32 c) {
  UErrorCode e = U_ZERO_ERROR;
  return u_isalpha(c) && uscript_getScript(c, &e) == USCRIPT_GREEK && U_SUCCESS(e);
}

// Letters of other scripts keep the simple mapping (ß stays ß as before);
// everything else, Greek and what sits between its letters, goes through
// the Greek rules, which look at whole words.
bool TakesGreekCase(UChar32 c) {
  if (IsGreekLetter(c)) return true;
  UErrorCode e = U_ZERO_ERROR;
  const UScriptCode script = uscript_getScript(c, &e);
  return !u_isalpha(c) || script == USCRIPT_COMMON || script == USCRIPT_INHERITED;
}

std::string GreekUpper(std::string_view run) {
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(run.data(), static_cast<int32_t>(run.size())));
  u.toUpper(icu::Locale("el"));
  UErrorCode e = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = Nfc();
  const icu::UnicodeString composed = nfc ? nfc->normalize(u, e) : u;
  std::string out;
  (U_SUCCESS(e) ? composed : u).toUTF8String(out);
  return out;
}

}  // namespace

std::string ToPuzzleUpper(std::string_view text) {
  bool greek = false;
  for (size_t i = 0; i < text.size() && !greek;) {
    const UChar32 c = NextCodePoint(text, i);
    greek = c >= 0 && IsGreekLetter(c);
  }
  if (!greek) return ToUpper(text);
  std::string out;
  size_t runStart = 0;
  bool runGreek = true;
  const auto flush = [&](size_t end) {
    if (end <= runStart) return;
    const std::string_view run = text.substr(runStart, end - runStart);
    out += runGreek ? GreekUpper(run) : ToUpper(run);
  };
  for (size_t i = 0; i < text.size();) {
    const size_t start = i;
    const UChar32 c = NextCodePoint(text, i);
    const bool g = c >= 0 && TakesGreekCase(c);
    if (start == 0) {
      runGreek = g;
    } else if (g != runGreek) {
      flush(start);
      runStart = start;
      runGreek = g;
    }
  }
  flush(text.size());
  return out;
}

std::string ToLowerIn(std::string_view text, const std::string& language) {
  if (IsAscii(text) && language.rfind("tr", 0) != 0 && language.rfind("az", 0) != 0) {
    std::string out(text);
    for (char& c : out) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
  }
  if (text.size() > INT32_MAX) return std::string(text);
  icu::UnicodeString u = icu::UnicodeString::fromUTF8(
      icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
  u.toLower(language.empty() ? icu::Locale::getRoot() : icu::Locale(language.c_str()));
  std::string out;
  u.toUTF8String(out);
  return out;
}

std::string DecodeCp1252(std::string_view bytes) {
  if (IsAscii(bytes)) return std::string(bytes);
  UConverter* cnv = Cp1252Converter();
  std::u16string u(bytes.size(), u'\0');
  UErrorCode e = U_ZERO_ERROR;
  int32_t n = 0;
  if (cnv != nullptr && bytes.size() <= INT32_MAX) {
    ucnv_resetToUnicode(cnv);
    n = ucnv_toUChars(cnv, u.data(), static_cast<int32_t>(u.size()), bytes.data(),
                      static_cast<int32_t>(bytes.size()), &e);
  }
  std::string out;
  if (cnv == nullptr || bytes.size() > INT32_MAX || U_FAILURE(e)) {
    // Only when ICU is unusable: the byte values as code points.
    for (char c : bytes) AppendCodePoint(out, static_cast<unsigned char>(c));
    return out;
  }
  out.resize(static_cast<size_t>(n) * 3);
  int32_t written = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, u.data(), n, &e);
  out.resize(U_SUCCESS(e) ? static_cast<size_t>(written) : 0);
  return out;
}

Cp1252Encoding EncodeCp1252(std::string_view utf8) {
  Cp1252Encoding r;
  size_t firstAt = std::string_view::npos;
  bool firstInvalid = false;
  for (size_t i = 0; i < utf8.size();) {
    const size_t start = i;
    const UChar32 c = NextCodePoint(utf8, i);
    if (c >= 0 && InCp1252(c)) continue;
    if (r.misfits++ == 0) {
      firstAt = start;
      firstInvalid = c < 0;
      r.firstMisfitCodePoint = static_cast<char32_t>(c < 0 ? kReplacement : c);
    }
  }
  if (firstAt != std::string_view::npos) {
    if (firstInvalid) {
      r.firstMisfit = kReplacementUtf8;
    } else {
      ForEachGrapheme(utf8, [&](size_t b, size_t e) {
        if (firstAt >= e) return true;
        r.firstMisfit.assign(utf8.substr(b, e - b));
        return false;
      });
    }
  }
  if (IsAscii(utf8)) {
    r.bytes.assign(utf8);
    return r;
  }

  UConverter* cnv = Cp1252Converter();
  std::u16string u(utf8.size(), u'\0');
  int32_t units = 0;
  int32_t substitutions = 0;
  UErrorCode e = U_ZERO_ERROR;
  if (utf8.size() <= INT32_MAX) {
    u_strFromUTF8WithSub(u.data(), static_cast<int32_t>(u.size()), &units, utf8.data(),
                         static_cast<int32_t>(utf8.size()), kReplacement, &substitutions, &e);
  }
  if (cnv != nullptr && U_SUCCESS(e) && utf8.size() <= INT32_MAX) {
    r.bytes.resize(static_cast<size_t>(units));
    ucnv_resetFromUnicode(cnv);
    const int32_t n = ucnv_fromUChars(cnv, r.bytes.data(), static_cast<int32_t>(r.bytes.size()),
                                      u.data(), units, &e);
    if (U_SUCCESS(e)) {
      r.bytes.resize(static_cast<size_t>(n));
      return r;
    }
  }
  // Only when ICU is unusable: Latin-1 as it stands, '?' for the rest.
  r.bytes.clear();
  for (size_t i = 0; i < utf8.size();) {
    const UChar32 c = NextCodePoint(utf8, i);
    r.bytes.push_back(c >= 0 && c < 0x100 && InCp1252(c) ? static_cast<char>(c) : '?');
  }
  return r;
}

bool FitsCp1252(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size();) {
    const UChar32 c = NextCodePoint(utf8, i);
    if (c < 0 || !InCp1252(c)) return false;
  }
  return true;
}

bool CodeOrderLess(std::string_view a, std::string_view b) {
  // The first byte that differs decides for ASCII; past it the characters
  // holding it are compared by their keys.
  size_t i = 0;
  const size_t n = std::min(a.size(), b.size());
  while (i < n && a[i] == b[i]) ++i;
  if (i == n) return a.size() < b.size();
  const auto ca = static_cast<unsigned char>(a[i]);
  const auto cb = static_cast<unsigned char>(b[i]);
  if (ca < 0x80 && cb < 0x80) return ca < cb;
  // Back to the start of the character holding the difference: a lead byte
  // or ASCII, at most three continuation bytes before it.
  size_t start = i;
  for (int k = 0; k < 3 && start > 0 && (static_cast<unsigned char>(a[start]) & 0xC0) == 0x80; ++k)
    --start;
  size_t ia = start, ib = start;
  while (ia < a.size() && ib < b.size()) {
    const auto la = static_cast<unsigned char>(a[ia]);
    const auto lb = static_cast<unsigned char>(b[ib]);
    const int64_t ka = OrderKey(NextCodePoint(a, ia), la);
    const int64_t kb = OrderKey(NextCodePoint(b, ib), lb);
    if (ka != kb) return ka < kb;
  }
  return ia == a.size() && ib < b.size();
}

CharKind CharKindAt(std::string_view text, size_t pos, size_t& length) {
  size_t i = pos;
  const UChar32 c = NextCodePoint(text, i);
  length = i - pos;
  if (c < 0x80) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return CharKind::Letter;
    return c >= '0' && c <= '9' ? CharKind::Digit : CharKind::Other;
  }
  if (c < 0 || c == 0x02C6) return CharKind::Other;
  const int32_t mask = U_GET_GC_MASK(c);
  if ((mask & (U_GC_L_MASK | U_GC_M_MASK)) != 0) return CharKind::Letter;
  return (mask & U_GC_ND_MASK) != 0 ? CharKind::Digit : CharKind::Other;
}

bool StartsWithMark(std::string_view text) {
  if (text.empty() || static_cast<unsigned char>(text[0]) < 0x80) return false;
  size_t i = 0;
  const UChar32 c = NextCodePoint(text, i);
  return c >= 0 && (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0;
}

bool EncodeInCharset(std::string_view charset, std::string_view utf8, std::string& bytes) {
  if (!IsValidUtf8(utf8) || utf8.size() > INT32_MAX / 4) return false;
  ConverterByName cnv(charset);
  if (!cnv.converter) return false;
  std::u16string u(utf8.size(), u'\0');
  int32_t units = 0;
  UErrorCode e = U_ZERO_ERROR;
  u_strFromUTF8(u.data(), static_cast<int32_t>(u.size()), &units, utf8.data(),
                static_cast<int32_t>(utf8.size()), &e);
  if (U_FAILURE(e)) return false;
  std::string out(static_cast<size_t>(units) * 4 + 16, '\0');
  const int32_t n = ucnv_fromUChars(cnv.converter.get(), out.data(),
                                    static_cast<int32_t>(out.size()), u.data(), units, &e);
  if (U_FAILURE(e)) return false;
  out.resize(static_cast<size_t>(n));
  bytes = std::move(out);
  return true;
}

bool DecodeFromCharset(std::string_view charset, std::string_view bytes, std::string& utf8) {
  if (bytes.size() > INT32_MAX / 4) return false;
  ConverterByName cnv(charset);
  if (!cnv.converter) return false;
  std::u16string u(bytes.size() * 2 + 2, u'\0');
  UErrorCode e = U_ZERO_ERROR;
  const int32_t units = ucnv_toUChars(cnv.converter.get(), u.data(), static_cast<int32_t>(u.size()),
                                      bytes.data(), static_cast<int32_t>(bytes.size()), &e);
  if (U_FAILURE(e)) return false;
  std::string out(static_cast<size_t>(units) * 3 + 1, '\0');
  int32_t written = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &written, u.data(), units, &e);
  if (U_FAILURE(e)) return false;
  out.resize(static_cast<size_t>(written));
  utf8 = ToNfc(out).text;
  return true;
}

}  // namespace lexi
