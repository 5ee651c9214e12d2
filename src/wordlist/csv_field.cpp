#include "wordlist/csv_field.h"

namespace lexi {
namespace {

// Trim without a copy: the rows of a long list are parsed field by field.
std::string_view TrimView(std::string_view text) {
  auto trimmed = [](char ch) { return static_cast<unsigned char>(ch) <= 32; };
  while (!text.empty() && trimmed(text.front())) text.remove_prefix(1);
  while (!text.empty() && trimmed(text.back())) text.remove_suffix(1);
  return text;
}

// Position of the first `ch` outside double quotes, or npos.
std::size_t FindOutsideQuotes(std::string_view line, char ch) {
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      quoted = !quoted;
    } else if (!quoted && line[i] == ch) {
      return i;
    }
  }
  return std::string_view::npos;
}

}  // namespace

char SniffCsvSeparator(std::span<const std::string_view> lines) {
  bool semicolons = false;
  for (const std::string_view raw : lines) {
    const std::string_view line = TrimView(raw);
    if (line.empty()) continue;
    const std::size_t semicolon = FindOutsideQuotes(line, ';');
    if (semicolon == std::string_view::npos) return ',';
    // A comma before the first semicolon is a comma-separated line; one
    // after it is a decimal comma ("1,5 l") in a clue.
    if (FindOutsideQuotes(line, ',') < semicolon) return ',';
    semicolons = true;
  }
  return semicolons ? ';' : ',';
}

std::size_t FindFieldEnd(std::string_view line, char separator) {
  if (line.empty()) return 0;
  if (line[0] != '"') {
    const auto comma = line.find(separator);
    return comma == std::string_view::npos ? 0 : comma + 1;
  }
  // q is the position of a quote that may close the field (0: inside it).
  std::size_t q = 0;
  for (std::size_t i = 2; i <= line.size(); ++i) {
    const char ch = line[i - 1];
    if (q == 0) {
      if (ch == '"') q = i;
    } else if (ch == separator) {
      return i;
    } else if (ch == '"' && i == q + 1) {
      q = 0;
    }
  }
  return 0;
}

std::string DecodeCsvField(std::string_view text) {
  std::string_view s = TrimView(text);
  if (!s.empty() && s.front() == '"') {
    s.remove_prefix(1);
    if (!s.empty() && s.back() == '"') s.remove_suffix(1);
    s = TrimView(s);
  }
  std::size_t quote = s.find('"');
  if (quote == std::string_view::npos) return std::string(s);
  std::string out(s.substr(0, quote));
  out.reserve(s.size());
  for (std::size_t i = quote; i < s.size(); ++i) {
    out += s[i];
    if (s[i] == '"' && i + 1 < s.size() && s[i + 1] == '"') ++i;
  }
  return out;
}

std::string EncodeCsvField(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  bool enclose = false;
  for (const char ch : text) {
    if (ch == '"') {
      out += '"';
      enclose = true;
    } else if (ch == ' ' || ch == ',') {
      enclose = true;
    }
    out += ch;
  }
  if (enclose) out = '"' + out + '"';
  return out;
}

CsvRow ParseCsvRow(std::string_view rawLine, char separator) {
  CsvRow row;
  const std::string_view line = TrimView(rawLine);
  const std::size_t end = FindFieldEnd(line, separator);
  row.word = DecodeCsvField(end == 0 ? line : line.substr(0, end - 1));
  if (end == 0 || end >= line.size()) return row;
  const std::string_view rest = TrimView(line.substr(end));
  const std::size_t end2 = FindFieldEnd(rest, separator);
  row.clue = DecodeCsvField(end2 == 0 ? rest : rest.substr(0, end2 - 1));
  return row;
}

}  // namespace lexi
