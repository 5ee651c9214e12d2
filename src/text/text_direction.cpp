/*
 * Answers reading-direction and line-break questions from ICU properties of single code points.
 * FirstStrongDirection scans the UTF-8 itself and answers ASCII without ICU; the two break tests
 * classify only the first code point of a cluster, through LineBreakClass.
 */
#include "text/text_direction.h"

#include <unicode/uchar.h>

#include "text/unicode_internal.h"

namespace lexi {
namespace {

using unicode_internal::NextCodePoint;

// An empty or ill-formed cluster gives U_LB_UNKNOWN, which neither break test accepts, so both
// answer false.
int LineBreakClass(std::string_view cluster) {
  if (cluster.empty()) return U_LB_UNKNOWN;
  size_t i = 0;
  const UChar32 c = NextCodePoint(cluster, i);
  if (c < 0) return U_LB_UNKNOWN;
  return u_getIntPropertyValue(c, UCHAR_LINE_BREAK);
}

}  // namespace

ReadingDirection FirstStrongDirection(std::string_view text) {
  // The first strong character decides (the rule of ubidi_getBaseDirection),
  // read straight from the UTF-8.
  for (size_t i = 0; i < text.size();) {
    // ASCII answers without asking ICU: letters read left to right, the
    // rest is neutral.
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      ++i;
      // OR with 0x20 folds capitals onto small letters: 'A' (0x41) becomes 0x61; '@' (0x40)
      // becomes 0x60, just outside the range.
      if ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z') return ReadingDirection::LeftToRight;
      continue;
    }
    const UChar32 c = NextCodePoint(text, i);
    // NextCodePoint has already stepped past the bad bytes, so they count as neutral and the scan
    // goes on.
    if (c < 0) continue;
    switch (u_charDirection(c)) {
      case U_LEFT_TO_RIGHT:
        return ReadingDirection::LeftToRight;
      case U_RIGHT_TO_LEFT:
      case U_RIGHT_TO_LEFT_ARABIC:
        return ReadingDirection::RightToLeft;
      default:
        break;
    }
  }
  return ReadingDirection::Neutral;
}

bool IsRightToLeft(std::string_view text) {
  return FirstStrongDirection(text) == ReadingDirection::RightToLeft;
}

bool BreaksAroundCluster(std::string_view cluster) {
  return LineBreakClass(cluster) == U_LB_IDEOGRAPHIC;
}

bool StaysWithPrevious(std::string_view cluster) {
  switch (LineBreakClass(cluster)) {
    case U_LB_CLOSE_PUNCTUATION:
    case U_LB_CLOSE_PARENTHESIS:
    case U_LB_EXCLAMATION:
    case U_LB_INFIX_NUMERIC:
    case U_LB_NONSTARTER:
    case U_LB_CONDITIONAL_JAPANESE_STARTER:
      return true;
    default:
      return false;
  }
}

}  // namespace lexi
