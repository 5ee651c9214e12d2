// A file in the Windows initialization-file format, held as its lines.
//
// The settings file is shared with other programs of the same maker, so
// writing must not disturb what they keep there: Set rewrites only the line
// of the key it sets (or adds one), and every other byte of the file (other
// sections, foreign keys, comments, blank lines, line endings) stays as it
// was. Lookups follow the Windows profile functions: section and key names
// match without regard to ASCII case, and the first section of a name and
// the first key of a name in it are the ones used.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lexi {

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string_view bytes);

  // The value of the key, with blanks at either end and one pair of double
  // quotes enclosing the whole value removed. False when the key is missing
  // (a present key with an empty value gives true and "").
  bool Get(std::string_view section, std::string_view key, std::string& value) const;

  // Replaces the key's line with "key=value" in place, or adds the line at
  // the end of the section (after its last non-blank line), or adds the
  // section at the end of the file. Line breaks and NULs in the value become
  // blanks: a value is one line and must not be able to add lines of its own.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // The whole file as bytes.
  std::string Bytes() const;

 private:
  struct Line {
    std::string text;    // without its line ending
    std::string ending;  // "\r\n", "\n", or "" for a last line without one
  };
  // Index of the first header line of the section, or -1.
  int FindSection(std::string_view section) const;
  // Index of the key's line within the section starting at header, or -1.
  int FindKey(int header, std::string_view key) const;
  // One past the last line that belongs to the section starting at header.
  int SectionEnd(int header) const;
  void EnsureLastLineEnds();

  std::vector<Line> lines_;
  std::string newline_ = "\n";
};

}  // namespace lexi
