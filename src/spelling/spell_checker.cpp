/*
 * Spell checks UTF-8 text against a Hunspell dictionary. SplitWordsForSpelling cuts text into
 * words, passing over the sub/sup tags and dropping words that hold a digit. The SpellChecker
 * constructor opens the first folder's .aff/.dic pair for the language and loads each usable line
 * of the user dictionary into Hunspell. Check, Suggest and FindMisspelt turn each word into the
 * dictionary's encoding through ToDictionary before they ask Hunspell. Ignore fills an in-memory
 * set that Check consults first. Add writes the word to the user dictionary file and only then
 * gives it to Hunspell. Without a dictionary every check passes and Add fails with problem_.
 */
#include "spelling/spell_checker.h"

#include <algorithm>
#include <hunspell.hxx>
#include <system_error>

#include "text/file_io.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

CharKind KindAt(std::string_view text, size_t pos, size_t& length) {
  return CharKindAt(text, pos, length);
}
bool IsWordChar(CharKind k) { return k != CharKind::Other; }

// ' or the right single quotation mark; its length in bytes, or 0.
size_t ApostropheAt(std::string_view text, size_t pos) {
  if (text[pos] == '\'') return 1;
  // Near the end of the text substr returns fewer than three bytes, so the comparison fails and 0
  // comes back.
  return text.substr(pos, 3) == "\u2019" ? 3 : 0;
}

// Length of a markup tag at pos, or 0.
size_t TagAt(std::string_view text, size_t pos) {
  for (std::string_view tag : {"<sub>", "</sub>", "<sup>", "</sup>"}) {
    if (text.substr(pos, tag.size()) == tag) return tag.size();
  }
  return 0;
}

}  // namespace

std::vector<TextWord> SplitWordsForSpelling(std::string_view text) {
  std::vector<TextWord> words;
  const size_t n = text.size();
  size_t i = 0;
  // i, position and length are byte offsets, since every step adds a byte length from KindAt,
  // TagAt or ApostropheAt.
  while (i < n) {
    if (const size_t tag = TagAt(text, i)) {
      i += tag;
      continue;
    }
    size_t len = 0;
    if (!IsWordChar(KindAt(text, i, len))) {
      i += len;
      continue;
    }
    TextWord word;
    word.position = i;
    bool hasDigit = false;
    size_t end = i;
    while (i < n) {
      // A run of tags is skipped when a word character follows it, so the word goes on. Otherwise
      // the word ends before the tags, and they stay outside its length because end is not moved.
      if (TagAt(text, i)) {
        size_t j = i;
        while (const size_t tag = TagAt(text, j)) j += tag;
        if (j < n && IsWordChar(KindAt(text, j, len))) {
          i = j;
          continue;
        }
        break;
      }
      const CharKind kind = KindAt(text, i, len);
      size_t next = 0;
      if (IsWordChar(kind)) {
        hasDigit = hasDigit || kind == CharKind::Digit;
        word.word.append(text, i, len);
        i += len;
        end = i;
      } else if (const size_t apostrophe = ApostropheAt(text, i);
                 apostrophe > 0 && i + apostrophe < n &&
                 KindAt(text, i + apostrophe, next) == CharKind::Letter) {
        word.word.append(text, i, apostrophe);
        i += apostrophe;
      } else {
        break;
      }
    }
    // The length runs from the first to the last word character and counts the tags between them.
    // For "x<sup>y</sup> z", x is at 0, the 5-byte tag takes 1-5 and y is at 6, so end is 7 and
    // the length is 7.
    word.length = end - word.position;
    // A word with a digit is dropped, but i has already moved past it, so its letters are not read
    // again as another word.
    if (!hasDigit) words.push_back(std::move(word));
  }
  return words;
}

std::vector<std::string> InstalledDictionaries(const std::vector<fs::path>& dictionaryFolders) {
  // The set sorts the names and keeps one copy of a name found in several folders.
  std::set<std::string> names;
  std::error_code ec;
  for (const fs::path& folder : dictionaryFolders) {
    // An error ends only this folder, including a folder that does not exist, because ec is
    // cleared below before the next folder.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const fs::path& file = it->path();
      if (file.extension() != ".dic") continue;
      const std::string name = file.stem().string();
      fs::path aff = file;
      aff.replace_extension(".aff");
      if (IsPlainName(name) && fs::is_regular_file(file, ec) && fs::is_regular_file(aff, ec))
        names.insert(name);
    }
    ec.clear();
  }
  return {names.begin(), names.end()};
}

std::string DictionaryForLocale(std::string_view locale, const std::vector<std::string>& installed) {
  // Drop the encoding and modifier, and write the country as Hunspell does.
  std::string name(locale.substr(0, locale.find_first_of(".@")));
  std::replace(name.begin(), name.end(), '-', '_');
  const std::string language = name.substr(0, name.find('_'));
  if (language.empty() || language == "C" || language == "POSIX") return {};
  // An exact language_country match wins. Failing that, the first installed name of the same
  // language is taken, so with {de_CH, de_DE} installed, "de_AT" gives de_CH.
  for (const std::string& d : installed)
    if (d == name) return d;
  for (const std::string& d : installed)
    if (d == language || d.rfind(language + "_", 0) == 0) return d;
  return {};
}

SpellChecker::SpellChecker(const std::vector<fs::path>& dictionaryFolders,
                           const std::string& language, fs::path userDictionary)
    : userDictionary_(std::move(userDictionary)) {
  std::error_code ec;
  for (const fs::path& folder : dictionaryFolders) {
    // A language that is not a plain name opens nothing and ends up with the not-available
    // message.
    if (!IsPlainName(language)) break;
    const fs::path aff = folder / (language + ".aff");
    const fs::path dic = folder / (language + ".dic");
    if (fs::is_regular_file(aff, ec) && fs::is_regular_file(dic, ec)) {
      // Only the first folder holding both files is used; later folders are not examined.
      hunspell_ = std::make_unique<Hunspell>(aff.c_str(), dic.c_str());
      break;
    }
  }
  if (!hunspell_) {
    std::string where;
    for (const fs::path& folder : dictionaryFolders) {
      where += (where.empty() ? "" : ", ") + folder.string();
    }
    problem_ =
        where.empty()
            ? Arg(Translate("Spelling",
                            "Spell checking is not available: no %1 dictionary was found."),
                  language)
            : Args(Translate("Spelling",
                             "Spell checking is not available: no %1 dictionary was found in %2."),
                   {language, where});
    return;
  }
  charset_ = hunspell_->get_dict_encoding();
  // The encoding name is compared in upper case, so "utf-8" also counts as UTF-8.
  utf8_ = AsciiUpperCase(charset_) == "UTF-8";

  // A missing user dictionary is treated as an empty one and leaves problem_ empty.
  if (userDictionary_.empty() || !fs::exists(userDictionary_, ec)) return;
  std::string bytes, error;
  if (!ReadWholeFile(userDictionary_, bytes, error)) {
    problem_ = Translate("Spelling", "The user dictionary could not be read:") + " " + error;
    return;
  }
  size_t start = 0;
  while (start < bytes.size()) {
    size_t nl = bytes.find('\n', start);
    if (nl == std::string::npos) nl = bytes.size();
    const std::string line = Trim(std::string_view(bytes).substr(start, nl - start));
    start = nl + 1;
    // Blank lines and lines that are not valid UTF-8 are skipped. A word the dictionary's encoding
    // cannot hold is skipped without a message.
    if (line.empty() || !IsValidUtf8(line)) continue;
    std::string entry;
    if (ToDictionary(ToNfc(line).text, entry)) hunspell_->add(entry);
  }
}

SpellChecker::~SpellChecker() = default;
SpellChecker::SpellChecker(SpellChecker&&) noexcept = default;
SpellChecker& SpellChecker::operator=(SpellChecker&&) noexcept = default;

bool SpellChecker::ToDictionary(std::string_view word, std::string& out) const {
  // ASCII words go to an 8-bit dictionary unchanged, with no conversion.
  if (utf8_ || IsAscii(word)) {
    out = std::string(word);
    return true;
  }
  return EncodeInCharset(charset_, word, out);
}

bool SpellChecker::Check(std::string_view word) const {
  // The comparator std::less<> lets count take the string_view directly.
  if (!hunspell_ || word.empty() || ignored_.count(word)) return true;
  std::string entry;
  // A word the encoding cannot hold cannot be judged, so it passes.
  if (!ToDictionary(word, entry)) return true;
  return hunspell_->spell(entry);
}

std::vector<std::string> SpellChecker::Suggest(std::string_view word) const {
  std::vector<std::string> out;
  std::string entry;
  if (!hunspell_ || word.empty() || !ToDictionary(word, entry)) return out;
  for (const std::string& s : hunspell_->suggest(entry)) {
    std::string back;
    if (utf8_) {
      // Suggestions that are not valid UTF-8 are dropped, and the rest are brought to normal form
      // C.
      if (IsValidUtf8(s)) out.push_back(ToNfc(s).text);
    } else if (DecodeFromCharset(charset_, s, back)) {
      out.push_back(std::move(back));
    }
  }
  return out;
}

void SpellChecker::Ignore(std::string_view word) {
  if (!word.empty()) ignored_.emplace(word);
}

SpellOutcome SpellChecker::Add(std::string_view word) {
  SpellOutcome outcome;
  auto fail = [&](std::string message) {
    outcome.ok = false;
    outcome.message = std::move(message);
    return outcome;
  };
  if (!hunspell_) return fail(problem_);
  if (word.empty())
    return fail(Translate("Spelling", "There is no word to add to the dictionary."));
  // Bytes of UTF-8 letters beyond ASCII are all above 0x7F, so only blanks, controls and DEL are
  // refused here.
  for (unsigned char c : word) {
    if (c <= ' ' || c == 0x7F)
      return fail(Translate("Spelling", "Only a single word can be added to the dictionary."));
  }
  std::string entry;
  if (!ToDictionary(word, entry)) {
    return fail(Arg(Translate("Spelling", "\"%1\" has letters the dictionary cannot hold."), word));
  }
  if (userDictionary_.empty())
    return fail(Translate("Spelling", "There is no user dictionary to add the word to."));

  // Append to the file as it is now, so no word that is already there is lost.
  std::string bytes, error;
  std::error_code ec;
  // When the file is missing, bytes stays empty and the write below creates the file.
  if (fs::exists(userDictionary_, ec) && !ReadWholeFile(userDictionary_, bytes, error)) {
    return fail(Translate("Spelling", "The word could not be added to the user dictionary:") + " " +
                error);
  }
  const std::string line(word);
  bool listed = false;
  // A word already listed on a trimmed line leaves the file untouched but is still given to
  // Hunspell.
  for (size_t start = 0; start < bytes.size() && !listed;) {
    size_t nl = bytes.find('\n', start);
    if (nl == std::string::npos) nl = bytes.size();
    listed = Trim(std::string_view(bytes).substr(start, nl - start)) == line;
    start = nl + 1;
  }
  if (!listed) {
    // Without this, the new word would be joined to an unterminated last line.
    if (!bytes.empty() && bytes.back() != '\n') bytes += '\n';
    bytes += line + "\n";
    const FileOutcome written = WriteFileAtomically(userDictionary_, bytes);
    if (!written.ok) {
      return fail(Translate("Spelling", "The word could not be added to the user dictionary:") +
                  " " + written.error);
    }
  }
  // Hunspell learns the word only after the file write succeeds, so a failure leaves both the file
  // and the dictionary as they were.
  hunspell_->add(entry);
  return outcome;
}

std::vector<TextWord> SpellChecker::FindMisspelt(std::string_view text) const {
  std::vector<TextWord> misspelt;
  if (!hunspell_) return misspelt;
  for (TextWord& word : SplitWordsForSpelling(text)) {
    if (!Check(word.word)) misspelt.push_back(std::move(word));
  }
  return misspelt;
}

}  // namespace lexi
