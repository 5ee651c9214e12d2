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

std::string Arg(std::string_view text, std::string_view value) {
  // Find the lowest marker number present, then replace every marker with it.
  int lowest = 100;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '%' || text[i + 1] < '0' || text[i + 1] > '9') continue;
    int number = text[i + 1] - '0';
    if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9')
      number = number * 10 + (text[i + 2] - '0');
    if (number >= 1 && number < lowest) lowest = number;
  }
  if (lowest == 100) return std::string(text);
  std::string result;
  result.reserve(text.size() + value.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9') {
      int number = text[i + 1] - '0';
      size_t width = 2;
      if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9') {
        number = number * 10 + (text[i + 2] - '0');
        width = 3;
      }
      if (number == lowest) {
        result.append(value);
        i += width - 1;
        continue;
      }
    }
    result.push_back(text[i]);
  }
  return result;
}

std::string Args(std::string_view text, std::initializer_list<std::string_view> values) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
      size_t number = static_cast<size_t>(text[i + 1] - '0');
      size_t width = 2;
      if (i + 2 < text.size() && text[i + 2] >= '0' && text[i + 2] <= '9') {
        number = number * 10 + static_cast<size_t>(text[i + 2] - '0');
        width = 3;
      }
      if (number <= values.size()) {
        result.append(values.begin()[number - 1]);
        i += width - 1;
        continue;
      }
    }
    result.push_back(text[i]);
  }
  return result;
}

std::string Arg(std::string_view text, long long value) {
  return Arg(text, std::string_view(std::to_string(value)));
}

}  // namespace lexi
