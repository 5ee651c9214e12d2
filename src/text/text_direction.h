// How a text runs on the page: its reading direction, and where a line of
// text without blanks (Chinese, Japanese) may break. No ICU type shows here.
#pragma once

#include <string_view>

namespace lexi {

enum class ReadingDirection { Neutral, LeftToRight, RightToLeft };

// The direction of the text's first strong character (Hebrew and Arabic
// letters read right to left, Latin, Greek, CJK... left to right); Neutral
// when it has none (digits, punctuation, blanks, an empty text). Invalid
// UTF-8 bytes are neutral.
ReadingDirection FirstStrongDirection(std::string_view text);
// FirstStrongDirection(text) == RightToLeft.
bool IsRightToLeft(std::string_view text);

// Line breaks between user-perceived characters (grapheme clusters), for
// scripts written without blanks between words.
// True when a line may end after this cluster or start before it: a Chinese
// or Japanese ideograph, a kana, a full-width form (line break class ID).
bool BreaksAroundCluster(std::string_view cluster);
// True when a line must not start with this cluster: closing brackets and
// quotes, full stops and commas, the small kana and the prolonged sound mark
// (classes CL, CP, EX, IS, NS, CJ).
bool StaysWithPrevious(std::string_view cluster);

}  // namespace lexi
