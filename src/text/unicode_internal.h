// Code point stepping shared by the Unicode helpers of this folder; not for
// other modules.
#pragma once

#include <unicode/utf8.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace lexi::unicode_internal {

// Decodes the code point at text[i] and moves i past it. An ill-formed
// sequence gives -1 and moves i past its maximal ill-formed part, so a caller
// that copies text[start, i) loses nothing.
inline UChar32 NextCodePoint(std::string_view text, size_t& i) {
  const auto lead = static_cast<unsigned char>(text[i]);
  if (lead < 0x80) {
    ++i;
    return lead;
  }
  // ICU's macro counts in int32_t; a sequence is at most four bytes.
  const auto* s = reinterpret_cast<const uint8_t*>(text.data() + i);
  const auto length = static_cast<int32_t>(std::min<size_t>(4, text.size() - i));
  int32_t k = 0;
  UChar32 c;
  U8_NEXT(s, k, length, c);
  i += static_cast<size_t>(k);
  return c;
}

inline void AppendCodePoint(std::string& out, UChar32 c) {
  char buf[4];
  int32_t n = 0;
  U8_APPEND_UNSAFE(buf, n, c);
  out.append(buf, static_cast<size_t>(n));
}

}  // namespace lexi::unicode_internal
