#include "settings/ini_file.h"

#include <iterator>

#include "text/text.h"

namespace lexi {
namespace {

std::string_view WithoutBom(std::string_view text) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  return text;
}

// Blank as Trim sees it: nothing but blanks and control characters.
bool IsBlank(std::string_view text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) > 32) return false;
  }
  return true;
}

// The section name of a header line "[name]", or false. A byte order mark
// counts only at the start of the file: further on, those bytes are text
// (in a Windows-1252 file, the letters "ï»¿"), as the writer sees them.
bool HeaderName(std::string_view text, std::string& name, bool firstLine = false) {
  const std::string t = Trim(firstLine ? WithoutBom(text) : text);
  if (t.empty() || t.front() != '[') return false;
  const size_t close = t.find(']');
  if (close == std::string::npos) return false;
  name = Trim(std::string_view(t).substr(1, close - 1));
  return true;
}

bool IsHeader(std::string_view text) {
  std::string name;
  return HeaderName(text, name);
}

// The key name of a line "name=value", or false.
bool KeyName(std::string_view text, std::string& name, bool firstLine = false) {
  const size_t eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  name = Trim(firstLine ? WithoutBom(text.substr(0, eq)) : text.substr(0, eq));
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
  Reindex();
}

IniDocument::IniDocument(const IniDocument& other)
    : lines_(other.lines_), newline_(other.newline_) {
  Reindex();
}

IniDocument& IniDocument::operator=(const IniDocument& other) {
  if (this != &other) {
    lines_ = other.lines_;
    newline_ = other.newline_;
    Reindex();
  }
  return *this;
}

void IniDocument::Reindex() {
  sections_.clear();
  Section* current = nullptr;  // null before the first header and in a repeated section
  std::string name;
  for (LineRef it = lines_.begin(); it != lines_.end(); ++it) {
    const bool firstLine = it == lines_.begin();
    if (HeaderName(it->text, name, firstLine)) {
      const auto [entry, first] = sections_.try_emplace(AsciiLowerCase(name), Section{it, it, {}});
      current = first ? &entry->second : nullptr;
      continue;
    }
    if (current == nullptr || IsBlank(it->text)) continue;
    current->lastFilled = it;
    if (KeyName(it->text, name, firstLine)) current->keys.try_emplace(AsciiLowerCase(name), it);
  }
}

bool IniDocument::Get(std::string_view section, std::string_view key, std::string& value) const {
  const auto sec = sections_.find(AsciiLowerCase(section));
  if (sec == sections_.end()) return false;
  const auto at = sec->second.keys.find(AsciiLowerCase(key));
  if (at == sec->second.keys.end()) return false;
  const std::string& text = at->second->text;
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
  const std::string wanted = AsciiLowerCase(key);
  std::string name;
  const auto sec = sections_.find(AsciiLowerCase(section));
  if (sec != sections_.end()) {
    Section& s = sec->second;
    if (const auto at = s.keys.find(wanted); at != s.keys.end()) {
      at->second->text = std::move(text);
      // A line that reads differently once rewritten (a line break or NUL in
      // the key's name, or a name that makes the line a header) changes the
      // file's shape; the index must then follow the file.
      if (IsHeader(at->second->text) || !KeyName(at->second->text, name) ||
          AsciiLowerCase(name) != wanted) {
        Reindex();
      }
      return;
    }
    // After the last non-blank line, so blank lines between sections stay between them.
    if (s.lastFilled->ending.empty()) s.lastFilled->ending = newline_;
    const LineRef added = lines_.insert(std::next(s.lastFilled), Line{std::move(text), newline_});
    if (IsHeader(added->text)) {
      Reindex();
      return;
    }
    s.lastFilled = added;
    if (KeyName(added->text, name)) s.keys.try_emplace(AsciiLowerCase(name), added);
    return;
  }
  EnsureLastLineEnds();
  if (!lines_.empty() && !IsBlank(lines_.back().text)) lines_.push_back(Line{"", newline_});
  const LineRef header =
      lines_.insert(lines_.end(), Line{"[" + std::string(section) + "]", newline_});
  const LineRef added = lines_.insert(lines_.end(), Line{std::move(text), newline_});
  // The usual case is indexed directly; an odd section or key name (one
  // that reads back as another name or as a header) rebuilds the index.
  std::string sectionName;
  if (!HeaderName(header->text, sectionName) || IsHeader(added->text) ||
      sections_.count(AsciiLowerCase(sectionName)) != 0) {
    Reindex();
    return;
  }
  Section& s = sections_[AsciiLowerCase(sectionName)];
  s.header = header;
  s.lastFilled = added;
  if (KeyName(added->text, name)) s.keys.try_emplace(AsciiLowerCase(name), added);
}

void IniDocument::Remove(std::string_view section, std::string_view key) {
  const auto sec = sections_.find(AsciiLowerCase(section));
  if (sec == sections_.end()) return;
  const std::string wanted = AsciiLowerCase(key);
  if (sec->second.keys.count(wanted) == 0) return;
  // Every line of the name in the section goes: a repeated key hides behind
  // the first one, and would be read in its place once that one is gone.
  std::string name;
  for (LineRef it = std::next(sec->second.header); it != lines_.end() && !IsHeader(it->text);) {
    if (KeyName(it->text, name) && AsciiLowerCase(name) == wanted) {
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
  Reindex();
}

std::string IniDocument::Bytes() const {
  size_t size = 0;
  for (const Line& line : lines_) size += line.text.size() + line.ending.size();
  std::string out;
  out.reserve(size);
  for (const Line& line : lines_) {
    out += line.text;
    out += line.ending;
  }
  return out;
}

}  // namespace lexi
