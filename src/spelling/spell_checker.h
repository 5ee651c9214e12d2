// Spell checking of UTF-8 text over Hunspell, with a user dictionary.
//
// The text and the words handed in and out are UTF-8 in normal form C, like
// all word list text; they are converted to the dictionary's own encoding
// (its SET: UTF-8 for en_US) only when they meet Hunspell. The user dictionary is a UTF-8 file
// of one word per line, kept in the settings folder and shared by every run.
#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

namespace lexi {

inline constexpr char kDefaultDictionaryFolder[] = "/usr/share/hunspell";
inline constexpr char kDefaultDictionaryLanguage[] = "en_US";
inline constexpr char kUserDictionaryFileName[] = "lexiforge.dic";

// A word of a text: where it stands (0-based character position and length
// in the text as given, any <sub>/<sup> tags inside it included) and its
// letters (tags removed).
struct TextWord {
  size_t position = 0;
  size_t length = 0;
  std::string word;
};

// The dictionaries (language names such as en_US, with both .aff and .dic)
// found in the folders, sorted, each once.
std::vector<std::string> InstalledDictionaries(
    const std::vector<std::filesystem::path>& dictionaryFolders);

// The installed dictionary for a system locale ("de_DE.UTF-8", "de-AT",
// "el"): the one of that language and country, else the first of that
// language; empty when none is installed or the locale names no language.
std::string DictionaryForLocale(std::string_view locale, const std::vector<std::string>& installed);

// The words of a text that spell checking looks at: runs of letters, with
// apostrophes inside them ("don't", "O'Brien"); hyphens, blanks and other
// marks separate words. The tags "<sub>", "</sub>", "<sup>", "</sup>" are
// invisible, so "H<sub>2</sub>O" is one word. Words with a digit are left
// out (formulas, ordinals, codes).
std::vector<TextWord> SplitWordsForSpelling(std::string_view text);

struct SpellOutcome {
  bool ok = true;
  std::string message;  // UTF-8, when !ok
};

class SpellChecker {
 public:
  // Opens language.aff/.dic from the first folder that has both, then adds
  // the words of the user dictionary file (a missing file is an empty one).
  SpellChecker(const std::vector<std::filesystem::path>& dictionaryFolders,
               const std::string& language, std::filesystem::path userDictionary);
  ~SpellChecker();
  SpellChecker(SpellChecker&&) noexcept;
  SpellChecker& operator=(SpellChecker&&) noexcept;

  // False when no dictionary was found; Problem() then says so in words the
  // caller can show. Without a dictionary every word passes.
  bool IsAvailable() const { return hunspell_ != nullptr; }
  // Why spell checking is unavailable, or why the user dictionary could
  // not be read; empty when all is well.
  const std::string& Problem() const { return problem_; }

  // True when the word is spelt right, ignored, added, or cannot be judged
  // (no dictionary, or letters the dictionary's encoding lacks).
  bool Check(std::string_view word) const;
  // Suggestions for a word, best first, in UTF-8 (suggestions that do not
  // decode are left out).
  std::vector<std::string> Suggest(std::string_view word) const;
  // Accepts this exact word for the rest of the run.
  void Ignore(std::string_view word);
  // Adds the word to the user dictionary file (rewritten atomically, every
  // line already there kept) and accepts it from now on. A word with blanks
  // or control characters is refused. On failure nothing changes.
  SpellOutcome Add(std::string_view word);

  // The misspelt words of a text, in order.
  std::vector<TextWord> FindMisspelt(std::string_view text) const;

 private:
  // The word in the dictionary's encoding; false when it cannot be written there.
  bool ToDictionary(std::string_view word, std::string& out) const;

  std::unique_ptr<Hunspell> hunspell_;
  std::string charset_;  // the dictionary's SET
  bool utf8_ = false;    // dictionary in UTF-8; otherwise in an 8-bit code page
  std::filesystem::path userDictionary_;
  std::set<std::string, std::less<>> ignored_;
  std::string problem_;
};

}  // namespace lexi
