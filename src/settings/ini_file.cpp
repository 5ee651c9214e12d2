#include "settings/ini_file.h"

#include "text/text.h"

namespace lexi {
namespace {

bool SameName(std::string_view a, std::string_view b) {
  return AsciiLowerCase(a) == AsciiLowerCase(b);
}

std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// The section name of a header line "[name]", or false.
bool HeaderName(std::string_view text, std::string& name) {
  const std::string t = Trim(WithoutBom(text));
  if (t.empty() || t.front() != '[') return false;
  const size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(std::string_view(t).substr(1, close - 1));
  return true;
}

// The key name of a line "name=value", or false.
bool KeyName(std::string_view text, std::string& name) {
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  name = Trim(WithoutBom(text.substr(0, eq)));
  return !name.empty();
}

}  // namespace

IniDocument::IniDocument(std::string_view bytes) {
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t nl = bytes.find('\n', start);
    Line line;
    if (nl == std::string_view::npos) {
      line.text = std::string(bytes.substr(start));
      start = bytes.size();
    } else {
      size_t end = nl;
      if (end > start && bytes[end - 1] == '\r') --end;
      line.text = std::string(bytes.substr(start, end - start));
      line.ending = std::string(bytes.substr(end, nl + 1 - end));
      start = nl + 1;
    }
    lines_.push_back(std::move(line));
  }
  for (const Line& line : lines_) {
    if (!line.ending.empty()) {
      newline_ = line.ending;
      break;
    }
  }
}

int IniDocument::FindSection(std::string_view section) const {
  std::string name;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (HeaderName(lines_[i].text, name) && SameName(name, section)) return static_cast<int>(i);
  }
  return -1;
}

int IniDocument::SectionEnd(int header) const {
  std::string name;
  size_t i = static_cast<size_t>(header) + 1;
  while (i < lines_.size() && !HeaderName(lines_[i].text, name)) ++i;
  return static_cast<int>(i);
}

int IniDocument::FindKey(int header, std::string_view key) const {
  const int end = SectionEnd(header);
  std::string name;
  for (int i = header + 1; i < end; ++i) {
    if (KeyName(lines_[static_cast<size_t>(i)].text, name) && SameName(name, key)) return i;
  }
  return -1;
}

bool IniDocument::Get(std::string_view section, std::string_view key, std::string& value) const {
  const int header = FindSection(section);
  if (header < 0) return false;
  const int at = FindKey(header, key);
  if (at < 0) return false;
  const std::string& text = lines_[static_cast<size_t>(at)].text;
  value = Trim(std::string_view(text).substr(text.find('=') + 1));
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return true;
}

void IniDocument::EnsureLastLineEnds() {
  if (!lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = newline_;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  std::string text = std::string(key) + "=" + std::string(value);
  for (char& c : text) {
    if (c == '\r' || c == '\n' || c == '\0') c = ' ';
  }
  const int header = FindSection(section);
  if (header >= 0) {
    const int at = FindKey(header, key);
    if (at >= 0) {
      lines_[static_cast<size_t>(at)].text = std::move(text);
      return;
    }
    // After the last non-blank line, so blank lines between sections stay between them.
    int insertAt = SectionEnd(header);
    while (insertAt > header + 1 && Trim(lines_[static_cast<size_t>(insertAt - 1)].text).empty()) {
      --insertAt;
    }
    Line& before = lines_[static_cast<size_t>(insertAt - 1)];
    if (before.ending.empty()) before.ending = newline_;
    lines_.insert(lines_.begin() + insertAt, Line{std::move(text), newline_});
    return;
  }
  EnsureLastLineEnds();
  if (!lines_.empty() && !Trim(lines_.back().text).empty()) lines_.push_back(Line{"", newline_});
  lines_.push_back(Line{"[" + std::string(section) + "]", newline_});
  lines_.push_back(Line{std::move(text), newline_});
}

std::string IniDocument::Bytes() const {
  std::string out;
  for (const Line& line : lines_) {
    out += line.text;
    out += line.ending;
  }
  return out;
}

}  // namespace lexi
