#include "text/translate.h"

#include <string_view>
#include <utility>

namespace lexi {

namespace {

TranslatorFn& Installed() {
  static TranslatorFn translator;
  return translator;
}

// English source texts mark plurals as Qt does ("%n word(s)"); where no
// translation answers, English's own rule fills them.
std::string EnglishPlural(std::string text, int n) {
  const std::string_view ending = n == 1 ? "" : "s";
  for (size_t at = text.find("(s)"); at != std::string::npos; at = text.find("(s)", at)) {
    text.replace(at, 3, ending);
    at += ending.size();
  }
  return text;
}

std::string ReplaceCount(std::string text, int n) {
  const std::string count = std::to_string(n);
  for (size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at)) {
    text.replace(at, 2, count);
    at += count.size();
  }
  return text;
}

}  // namespace

void SetTranslator(TranslatorFn translator) { Installed() = std::move(translator); }

std::string Translate(const char* context, const char* source, const char* disambiguation,
                      int n) {
  const TranslatorFn& translator = Installed();
  std::string text = translator ? translator(context, source, disambiguation, n)
                                : std::string(source);
  if (n < 0) return text;
  if (text == source) text = EnglishPlural(std::move(text), n);
  return ReplaceCount(std::move(text), n);
}

namespace {

// The marker "%1".."%99" starting at i: its number and its length in bytes;
// 0 where no marker starts there.
size_t MarkerAt(std::string_view text, size_t i, int& number) {
  const auto digit = [&](size_t at) { return at < text.size() && text[at] >= '0' && text[at] <= '9'; };
  if (text[i] != '%' || !digit(i + 1)) return 0;
  number = text[i + 1] - '0';
  if (!digit(i + 2)) return number >= 1 ? 2 : 0;
  number = number * 10 + (text[i + 2] - '0');
  return 3;
}

}  // namespace

std::string Arg(std::string_view text, std::string_view value) {
  // Find the lowest marker number present, then replace every marker with it.
  int lowest = 100, number = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (MarkerAt(text, i, number) != 0 && number < lowest) lowest = number;
  }
  if (lowest == 100) return std::string(text);
  std::string result;
  result.reserve(text.size() + value.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (const size_t width = MarkerAt(text, i, number); width != 0 && number == lowest) {
      result.append(value);
      i += width - 1;
      continue;
    }
    result.push_back(text[i]);
  }
  return result;
}

std::string Args(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string result;
  result.reserve(text.size());
  int number = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    // Here a marker starts with 1..9 ("%05" is text).
    const bool leadingZero = i + 1 < text.size() && text[i + 1] == '0';
    const size_t width = leadingZero ? 0 : MarkerAt(text, i, number);
    if (width != 0 && static_cast<size_t>(number) <= values.size()) {
      result.append(values.begin()[number - 1]);
      i += width - 1;
      continue;
    }
    result.push_back(text[i]);
  }
  return result;
}

std::string Arg(std::string_view text, long long value) {
  return Arg(text, std::string_view(std::to_string(value)));
}

}  // namespace lexi
