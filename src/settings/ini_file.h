// A file in the Windows initialization-file format, held as its lines.
//
// The settings file is shared with other programs of the same maker, so
// writing must not disturb what they keep there: Set rewrites only the line
// of the key it sets (or adds one), and every other byte of the file (other
// sections, foreign keys, comments, blank lines, line endings) stays as it
// was. Lookups follow the Windows profile functions: section and key names
// match without regard to ASCII case, and the first section of a name and
// the first key of a name in it are the ones used.
//
// Sections and keys are indexed when the file is read, so a lookup or a Set
// does not scan the file: reading and rewriting every key of the settings
// file costs time in proportion to the file's size.
#pragma once

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace lexi {

class IniDocument {
 public:
  IniDocument() = default;
  explicit IniDocument(std::string_view bytes);
  // A copy indexes its own lines; a move keeps them, and the index with them.
  IniDocument(const IniDocument& other);
  IniDocument& operator=(const IniDocument& other);
  IniDocument(IniDocument&&) noexcept = default;
  IniDocument& operator=(IniDocument&&) noexcept = default;

  // The value of the key, with blanks at either end and one pair of double
  // quotes enclosing the whole value removed. False when the key is missing
  // (a present key with an empty value gives true and "").
  bool Get(std::string_view section, std::string_view key, std::string& value) const;

  // Replaces the key's line with "key=value" in place, or adds the line at
  // the end of the section (after its last non-blank line), or adds the
  // section at the end of the file. Line breaks and NULs in the value become
  // blanks: a value is one line and must not be able to add lines of its own.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  // Takes the key's line out, and any later line of the same name in the
  // section (which the first one hid); nothing when the key is missing.
  void Remove(std::string_view section, std::string_view key);

  // The whole file as bytes.
  std::string Bytes() const;

 private:
  struct Line {
    std::string text;    // without its line ending
    std::string ending;  // "\r\n", "\n", or "" for a last line without one
  };
  // A list, so that adding a key in the middle of a long file costs nothing
  // and the index below stays valid.
  using Lines = std::list<Line>;
  using LineRef = Lines::iterator;
  struct Section {
    LineRef header;
    LineRef lastFilled;  // last non-blank line (the header when none); keys are added after it
    std::unordered_map<std::string, LineRef> keys;  // lower-case name -> first line of the name
  };

  // Rebuilds the index from the lines. Set keeps the index up to date by
  // itself and falls back to this only when an edit changes the file's
  // structure (a value that makes its line read as a header, say).
  void Reindex();
  void EnsureLastLineEnds();

  Lines lines_;
  std::unordered_map<std::string, Section> sections_;  // lower-case name -> first section
  std::string newline_ = "\n";
};

}  // namespace lexi
