// Spell checking of the word list (topic, extra information, every cell)
// and of the instruction texts, one misspelt word at a time through the
// spell dialogue of the Prompts port.
#include "session/session.h"
#include "settings/printed_texts.h"
#include "settings/settings_store.h"
#include "spelling/spell_checker.h"
#include "text/text.h"

namespace lexi {

// QT_TRANSLATE_NOOP only marks the text for translation; it is translated when it is shown,
// through Translate with the same "Spelling" context.
inline constexpr const char* kSpellCheckDone =
    QT_TRANSLATE_NOOP("Spelling", "Spell check complete.");

namespace {

std::vector<std::filesystem::path> DictionaryFolders(const std::vector<std::filesystem::path>& given,
                                                     const std::filesystem::path& wordListFolder) {
  // Folders that were given replace the default search entirely.
  if (!given.empty()) return given;
  // With none given, the search uses the word list folder, then the shipped dictionary folder.
  return {wordListFolder, kDefaultDictionaryFolder};
}

}  // namespace

std::vector<std::string> Session::SpellLanguages() const {
  return InstalledDictionaries(DictionaryFolders(dictionaryFolders_, folders.DefaultWordListFolder));
}

std::string Session::SpellLanguage() const {
  // A language the user picked always wins. Without a picked language or a known system locale,
  // the stored one is used.
  if (programState.SpellLanguageChosen || systemLocale_.empty()) return programState.SpellLanguage;
  const std::string system = DictionaryForLocale(systemLocale_, SpellLanguages());
  // If no installed dictionary matches the system locale, the stored language is used as well.
  return system.empty() ? programState.SpellLanguage : system;
}

void Session::SetSpellLanguage(const std::string& language) {
  // Names that fail IsPlainName are ignored, so nothing is stored and no dictionary is reloaded.
  if (!IsPlainName(language)) return;
  // Picking what is in use already changes nothing, so filling the choice
  // box at start does not fix the system's language as a choice.
  if (language == SpellLanguage()) return;
  programState.SpellLanguage = language;
  programState.SpellLanguageChosen = true;
  speller_.reset();  // the next check opens the new dictionary
  // The choice is also remembered for the open list's file, so that opening the list again brings
  // it back.
  if (listFile_) RememberListLanguage(programState, ListFileKey(*listFile_), language);
  SaveProgramState();
  // This runs after the save, so the instruction texts follow the new language.
  UsePrintedLanguage();
}

std::string Session::PrintedLanguage() const {
  const std::string language = PrintedLanguageOf(SpellLanguage());
  // A spelling language with no shipped instruction texts prints in English.
  return HasShippedPrintedTexts(language) ? language : std::string(kEnglishLanguage);
}

const InstructionTexts& Session::EnglishTexts() const {
  // While English texts are in use they are the English texts themselves. Otherwise the copy kept
  // on leaving English is returned.
  return texts.Language == kEnglishLanguage ? texts : englishTexts_;
}

void Session::UsePrintedLanguage() {
  const std::string language = PrintedLanguage();
  if (language == texts.Language) return;
  // English is kept before it is replaced, so that going back to English copies it rather than
  // reading it again.
  if (texts.Language == kEnglishLanguage) englishTexts_ = texts;
  texts = language == kEnglishLanguage ? englishTexts_
                                       : ReadLanguageInstructions(folders.SettingsFile, language);
  // Instruction rows 1 to kShownInstructionCount are rewritten with the new texts. Text typed
  // there is replaced.
  if (SettingsApplied) {
    for (int n = 1; n <= kShownInstructionCount; ++n) instGrid.Cells[static_cast<size_t>(n)] = texts[n];
  }
}

void Session::FollowListLanguage(const std::filesystem::path& file, bool opened) {
  const std::string key = ListFileKey(file);
  const std::string remembered = RememberedListLanguage(programState, key);
  // Only an opened list with a remembered language that differs from the current one switches the
  // language. The switch counts as the user's choice.
  if (opened && !remembered.empty() && remembered != SpellLanguage()) {
    programState.SpellLanguage = remembered;
    programState.SpellLanguageChosen = true;
    speller_.reset();
    UsePrintedLanguage();
    view_.ListLanguageChanged();
  }
  // A list without a language of its own takes the one in use.
  if (RememberListLanguage(programState, key, SpellLanguage())) SaveProgramState();
}

SpellChecker* Session::Speller() {
  if (!speller_) {
    // Loaded at the first check, not at start: dictionaries take a moment.
    const std::vector<std::filesystem::path> dictionaryFolders =
        DictionaryFolders(dictionaryFolders_, folders.DefaultWordListFolder);
    std::filesystem::path user = userDictionary_;
    // Without an explicit user dictionary or a settings folder, the path stays empty.
    if (user.empty() && !folders.SettingsFolder.empty()) {
      user = folders.SettingsFolder / kUserDictionaryFileName;
    }
    speller_ = std::make_unique<SpellChecker>(dictionaryFolders, SpellLanguage(), user);
  }
  // This is checked on every call, so a dictionary that failed to load reports its problem at each
  // check until speller_ is reset.
  if (!speller_->IsAvailable()) {
    prompts_.Error(
        speller_->Problem().empty()
            ? Translate("Spelling", "Spell checking needs a dictionary, and none is installed.")
            : speller_->Problem());
    return nullptr;
  }
  return speller_.get();
}

// Checks one text word by word; false when the user cancelled.
bool Session::SpellCheckText(std::string& text, const std::function<void()>& show) {
  // Relies on speller_ being set: callers first get a non-null result from Speller().
  SpellChecker& speller = *speller_;
  size_t from = 0;
  for (;;) {
    // The text is searched again after each word because a replacement shifts later positions.
    // from skips words already dealt with, so a word ignored once is not asked about again.
    // Example: "teh cat" with "teh" changed to "the" gives from = 3.
    const std::vector<TextWord> misspelt = speller.FindMisspelt(text);
    const TextWord* next = nullptr;
    for (const TextWord& w : misspelt) {
      if (w.position >= from) {
        next = &w;
        break;
      }
    }
    if (!next) return true;
    const TextWord word = *next;
    const std::string original = text.substr(word.position, word.length);
    std::string replacement;
    bool change = false;
    // A word earlier told to Change All is replaced without asking and without show().
    if (auto known = changeAll_.find(original); known != changeAll_.end()) {
      replacement = known->second;
      change = true;
    } else {
      show();
      SpellQuery query;
      query.word = original;
      query.context = text;
      query.suggestions = speller.Suggest(word.word);
      const SpellDecision decision = prompts_.AskSpelling(query);
      switch (decision.action) {
        case SpellAction::Cancel:
          return false;
        case SpellAction::Ignore:
          break;
        case SpellAction::IgnoreAll:
          speller.Ignore(word.word);
          break;
        case SpellAction::Add: {
          const SpellOutcome added = speller.Add(word.word);
          if (!added.ok) prompts_.Error(added.message);
          break;
        }
        case SpellAction::Change:
        case SpellAction::ChangeAll:
          replacement = ToNfc(decision.replacement).text;
          change = true;
          // The key is the word exactly as it appeared in the text.
          if (decision.action == SpellAction::ChangeAll) changeAll_[original] = replacement;
          break;
      }
    }
    if (change) {
      text.replace(word.position, word.length, replacement);
      from = word.position + replacement.size();
    } else {
      from = word.position + word.length;
    }
  }
}

void Session::SpellCheckWordList() {
  if (!SettingsApplied) return;
  CommitGridEdits();
  if (list.WordCount == 0) return;
  if (!Speller()) return;
  if (!ConfirmSaveBeforeLeaving()) return;
  // Change All replacements last for one run only: they are cleared here and in done.
  changeAll_.clear();
  const auto done = [this](bool finished) {
    view_.GridChanged();
    changeAll_.clear();
    if (finished) prompts_.Info(Translate("Spelling", kSpellCheckDone));
  };
  for (std::string* box : {&grid.TopicBox, &grid.ExtraInfoBox}) {
    // The topic box is checked first, then the extra information box, before any grid cell.
    if (!SpellCheckText(*box, [this] { view_.GridChanged(); })) return done(false);
  }
  grid.ClearSpellingMarks();
  // Row 0 is skipped. In each row the word is checked, then the clue.
  for (int row = 1; row < grid.RowCount(); ++row) {
    for (int col : {kWordColumn, kClueColumn}) {
      std::string text = grid.Cell(col, row);
      if (text.empty()) continue;
      const std::string before = text;
      const bool finished = SpellCheckText(text, [this, row, col] {
        view_.GridChanged();
        view_.FocusGridCell(row, col);
      });
      // The cell is written back before the cancel check, so changes made before a cancel are
      // kept.
      if (text != before) grid.SetCell(col, row, text);
      if (!finished) return done(false);
    }
  }
  done(true);
}

void Session::SpellCheckInstructions() {
  if (!SettingsApplied) return;
  if (!Speller()) return;
  changeAll_.clear();
  bool finished = true;
  // The loop stops at the first cancel, and no completion message is shown.
  for (int row = 1; row <= kShownInstructionCount && finished; ++row) {
    finished = SpellCheckText(instGrid.Cells[static_cast<size_t>(row)],
                              [this, row] { view_.FocusInstructionCell(row); });
  }
  changeAll_.clear();
  if (finished) prompts_.Info(Translate("Spelling", kSpellCheckDone));
}

}  // namespace lexi
