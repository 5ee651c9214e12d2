/*
 * Builds a table of every shipped language once, on first use, from the embedded files in
 * printed_data::kFiles. Each file is parsed into its [Instructions] and [Labels] pairs; the
 * instructions are laid over the English defaults and the labels go into a map. Lookups try the
 * language first and fall back to English: ShippedInstructionTexts falls back to the built-in
 * defaults, and PrintedLabel to the kLabels table. The parsed pairs are kept beside the merged
 * results so that ShippedPrintedTextFile can return them as read. PrintedLanguageOf and
 * IsLanguageName work on names alone.
 */
#include "settings/printed_texts.h"

#include <algorithm>
#include <map>

#include "settings/printed_data.h"
#include "text/text.h"
#include "text/translate.h"

namespace lexi {
namespace {

// The English text of each label, in the order PrintedLabelKeys returns. A key that is neither
// here nor in the language's own file prints as empty.
constexpr PrintedLabelEntry kLabels[] = {
    // Activity pages.
    {"FormOfSet", "Form %1 of %2"},
    {"MatchingDirectionsMirrored",
     "Place the letter of the matching description from the left column on the blank in front "
     "of the number of the right column."},
    // The web page: buttons, headings, hints, what its status line says,
    // and the names a screen reader reads out.
    {"WebAnswerKey", "answer key"},
    {"WebNeedsScript", "This page needs JavaScript to play. It prints as it is."},
    {"WebNoActivity", "This page holds no activity."},
    {"WebControls", "Controls"},
    {"WebCheck", "Check"},
    {"WebTryAgain", "Try again"},
    {"WebShowSolution", "Show solution"},
    {"WebSolutionShown", "Solution shown."},
    {"WebRight", "\u2713 right"},
    {"WebNotYet", "\u2717 not yet"},
    {"WebCorrect", "%1 of %2 correct"},
    {"WebWords", "Words"},
    {"WebClues", "Clues"},
    {"WebWordsFound", "%1 of %2 words found"},
    {"WebLetterGrid", "Letter grid, %1 rows of %2 letters"},
    {"WebCell", "%1, row %2, column %3"},
    {"WebBlankCell", "blank, row %1, column %2"},
    {"WebWordsToFind", "Words to find"},
    {"WebHiddenPhrase", "Hidden phrase:"},
    {"WebFoundMark", "(found)"},
    {"WebFound", "Found %1."},
    {"WebAllFound", "All words found!"},
    {"WebNotAWord", "That is not one of the words."},
    {"WebFirstLetter", "First letter chosen; now the last letter."},
    {"WebChoiceCleared", "Choice cleared."},
    {"WebSearchHint",
     "Choose a word by its first and last letter: drag across it, click or tap both letters, or "
     "move with the arrow keys and press Space or Enter on each."},
    {"WebMatched", "%1 of %2 matched"},
    {"WebMatchedWith", "%1 matched with %2."},
    {"WebMatchHint", "Choose a word, then its clue (or a clue, then its word)."},
    {"WebLettersOfWord", "Letters of word %1"},
    {"WebLetter", "Letter %1"},
    {"WebUndoLetter", "Undo letter"},
    {"WebWordNumber", "Word %1"},
    {"WebWordStartsWith", "Word %1 (starts with %2)"},
    {"WebStartsWith", "Starts with %1"},
    {"WebHelpLetters", "Help letters: %1"},
    {"WebCryptoHint",
     "Type a letter under a code letter: every place with the same code letter gets it."},
    {"WebLetterForCode", "Letter for code %1"},
    {"WebMagicSquare", "Magic square"},
    {"WebMagicHint",
     "Find the word that fits each clue and type the clue\u2019s number into that word\u2019s "
     "square."},
    {"WebMagicDone", "Every row and column adds up to %1."},
    {"WebMagicSum", "The magic sum is %1."},
    {"WebCardFront", "Front: %1. Flip the card"},
    {"WebCardBack", "Back: %1. Flip the card"},
    {"WebCardOf", "Card %1 of %2"},
    {"WebKnownMark", "(known)"},
    {"WebAgainMark", "(again)"},
    {"WebPiles", "Known: %1. Again: %2."},
    {"WebKnownCount", "%1 of %2 known"},
    {"WebCards", "Cards"},
    {"WebPrevious", "Previous"},
    {"WebNext", "Next"},
    {"WebShuffle", "Shuffle"},
    {"WebAgain", "Again"},
    {"WebKnown", "Known"},
    {"WebFlashHint", "Click the card, or press Enter or Space on it, to turn it over."},
    {"WebAllCards", "All cards"},
    {"WebBingoCard", "Bingo card %1"},
    {"WebCard", "Card %1"},
    {"WebBingoHint", "Mark a square when its word is called."},
    {"WebMarked", "%1 of %2 marked"},
    {"WebBingo", "Bingo!"},
    {"WebNoLine", "No line yet."},
    {"WebNowCalled", "Now called"},
    {"WebCaller", "Caller"},
    {"WebCallNext", "Call next"},
    {"WebCardNumber", "Card number"},
    {"WebCheckCard", "Check card"},
    {"WebCalledSoFar", "Called so far"},
    {"WebCalled", "Called"},
    {"WebCalledCount", "%1 of %2 called"},
    {"WebCalledWord", "Called: %1."},
    {"WebAllCalled", "Every word has been called."},
    {"WebNoCard", "There is no card %1."},
    {"WebCardBingo", "Card %1: Bingo!"},
    {"WebCardNoBingo", "Card %1: no bingo yet."},
    {"WebCallingAgain", "Calling starts again."},
};

// One shipped language. instructions is complete, with English wherever the file had no text.
// labels holds only what the file gave. file keeps the pairs as parsed, including repeats and
// unknown keys.
struct Language {
  InstructionTexts instructions;
  std::map<std::string, std::string, std::less<>> labels;
  PrintedTextFile file;
};

// "key=value" lines under "[section]" headers; ';' and '#' start comments.
// A value loses blanks at either end and one pair of enclosing quotes, so a
// text that needs an outer blank is written inside quotes.
PrintedTextFile ParseFile(std::string_view text) {
  PrintedTextFile file;
  std::string section;
  size_t start = 0;
  while (start < text.size()) {
    // A last line with no newline runs to the end of the text, and start then moves past the end,
    // which ends the loop.
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    // A header sets the section for the lines after it. Lines under any section other than the two
    // known ones are read and then dropped.
    if (line.front() == '[' && line.back() == ']') {
      section = Trim(std::string_view(line).substr(1, line.size() - 2));
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string key = Trim(std::string_view(line).substr(0, eq));
    std::string value = Trim(std::string_view(line).substr(eq + 1));
    // Example: the line Inst01 = " hi " trims to "\" hi \"", and losing the quotes leaves " hi "
    // with its inner blanks.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
      value = value.substr(1, value.size() - 2);
    }
    // Pairs are appended in file order, so a repeated key appears twice. A line before any header
    // has section "" and is dropped.
    if (section == "Instructions") file.instructions.emplace_back(std::move(key), std::move(value));
    if (section == "Labels") file.labels.emplace_back(std::move(key), std::move(value));
  }
  return file;
}

const std::map<std::string, Language, std::less<>>& Languages() {
  static const auto kLanguages = [] {
    std::map<std::string, Language, std::less<>> all;
    for (const auto& f : printed_data::kFiles) {
      Language& l = all[std::string(f.language)];
      l.file = ParseFile(f.text);
      // A text the file lacks stays English, so a half-done file still prints.
      l.instructions = DefaultInstructionTexts();
      l.instructions.Language = std::string(f.language);
      // For each number, the whole pair list is scanned and every match is assigned, so when a key
      // repeats the last one wins. Keys must match exactly: "inst01", or keys past Inst40, are
      // never taken.
      for (int n = 1; n <= kInstructionCount; ++n) {
        for (const auto& [key, value] : l.file.instructions) {
          if (key == InstructionKey(n)) l.instructions[n] = value;
        }
      }
      // Assigning into the map also lets a later repeat of a label replace an earlier one.
      for (const auto& [key, value] : l.file.labels) l.labels[key] = value;
    }
    return all;
  }();
  return kLanguages;
}

const std::map<std::string, std::string, std::less<>>& EnglishLabels() {
  static const auto kEnglish = [] {
    std::map<std::string, std::string, std::less<>> m;
    // emplace keeps the first text if a key appears twice in kLabels.
    for (const PrintedLabelEntry& e : kLabels) m.emplace(e.key, e.english);
    return m;
  }();
  return kEnglish;
}

bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const PrintedLabelEntry> PrintedLabelKeys() { return kLabels; }

// The name up to the first '_', '-', '.' or '@' is lower-cased. "pt_BR.UTF-8" gives "pt" and
// "de@euro" gives "de". The locale names "C" and "POSIX", and an empty name, give English.
std::string PrintedLanguageOf(std::string_view name) {
  const size_t cut = name.find_first_of("_-.@");
  const std::string language = AsciiLowerCase(name.substr(0, cut));
  return language.empty() || language == "c" || language == "posix" ? std::string("en") : language;
}

// Trace of "de_DE_frami": "de" is two letters, then the part "DE" has 2 characters and "frami" has
// 5, so the name passes. "english" fails with 7 letters, "fr_" fails on an empty part, and a part
// longer than 8 fails.
bool IsLanguageName(std::string_view name) {
  size_t i = 0;
  while (i < name.size() && IsAsciiLetter(name[i])) ++i;
  if (i < 2 || i > 3) return false;
  while (i < name.size()) {
    if (name[i] != '_' && name[i] != '-') return false;
    size_t part = ++i;
    while (i < name.size() && (IsAsciiLetter(name[i]) || IsAsciiDigit(name[i]))) ++i;
    if (i == part || i - part > 8) return false;
  }
  return true;
}

std::vector<std::string> ShippedPrintedLanguages() {
  std::vector<std::string> codes;
  for (const auto& [code, language] : Languages()) codes.push_back(code);
  return codes;
}

// The lookup compares exactly, so the name must already be lowered and cut, as PrintedLanguageOf
// does.
bool HasShippedPrintedTexts(std::string_view language) {
  return Languages().find(language) != Languages().end();
}

const InstructionTexts& ShippedInstructionTexts(std::string_view language) {
  // A static of its own, so the fallback reference stays valid for any language, including one
  // with no table entry.
  static const InstructionTexts kEnglish = DefaultInstructionTexts();
  const auto it = Languages().find(language);
  return it == Languages().end() ? kEnglish : it->second.instructions;
}

const std::string& PrintedLabel(std::string_view language, std::string_view key) {
  // An empty static, so that an unknown key can still return a reference that outlives the call.
  static const std::string kNone;
  if (const auto l = Languages().find(language); l != Languages().end()) {
    if (const auto it = l->second.labels.find(key); it != l->second.labels.end()) return it->second;
  }
  const auto it = EnglishLabels().find(key);
  return it == EnglishLabels().end() ? kNone : it->second;
}

// The arguments fill the %1, %2 places of whichever text the lookup found, so a translation may
// put them in another order.
std::string PrintedLabel(std::string_view language, std::string_view key,
                         std::initializer_list<std::string_view> args) {
  return Args(PrintedLabel(language, key), args);
}

// Returns a copy. An unknown language, English included, gives an empty file rather than a
// fallback.
PrintedTextFile ShippedPrintedTextFile(std::string_view language) {
  const auto it = Languages().find(language);
  return it == Languages().end() ? PrintedTextFile{} : it->second.file;
}

}  // namespace lexi
