#include "session/session.h"

#include "settings/printed_texts.h"

#include <algorithm>
#include <system_error>

#include "activities/prepare.h"
#include "session/autosave.h"
#include "session/list_marker.h"
#include "settings/settings_store.h"
#include "spelling/spell_checker.h"
#include "text/text.h"
#include "wordlist/file_commands.h"
#include "wordlist/word_list_files.h"

namespace lexi {

// The word list commands of src/wordlist talk to the user through their own
// small port; it forwards to ours.
class Session::ListUi : public WordListUi {
 public:
  explicit ListUi(Session& session) : session_(session) {}
  bool Confirm(const std::string& text) override { return session_.prompts_.Confirm(text); }
  Answer AskYesNoCancel(const std::string& text) override {
    return session_.prompts_.AskYesNoCancel(text);
  }
  void SetStatusPane(int pane, const std::string& text) override {
    session_.view_.SetStatusText(pane, text);
  }

 private:
  Session& session_;
};

Session::Session(Prompts& prompts, SessionView& view, SettingsFolders folders, Random random)
    : random(std::move(random)),
      folders(std::move(folders)),
      prompts_(prompts),
      view_(view),
      listUi_(std::make_unique<ListUi>(*this)) {
  texts = DefaultInstructionTexts();
}

Session::~Session() = default;

WordListUi& Session::ListPort() { return *listUi_; }

void Session::Start() {
  const SettingsOutcome read = ReadSettings(folders.SettingsFile, settings, texts);
  ClampToControlRanges(settings);
  // The start tip moves on by one at each start, written back with the
  // settings below, so the teacher does not meet the same tip every time.
  startupTip_ = std::max(settings.TipNumber, 0);
  if (settings.ShowTips == 1) settings.TipNumber = (startupTip_ + 1) % kTipNumberWrap;
  if (!read.ok) {
    // Keep the user's file as it is: writing now would replace it by defaults.
    prompts_.Error(read.message);
  } else if (!folders.SettingsFile.empty()) {
    const SettingsOutcome written = WriteSettings(folders.SettingsFile, settings, texts);
    if (!written.ok) prompts_.Error(written.message);
  }
  list.WLDrive = settings.WLDrive;
  list.WLName1 = settings.WLName1;
  list.WordListExt = settings.WordListExt;
  list.Modified = false;
  programState = ReadProgramState(folders.SettingsFile);
  geometry.ActivityPreview.SizeMode = programState.PreviewSize;
  UsePrintedLanguage();
}

void Session::SetCommandLineFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  commandLineFile_ = ec ? file : absolute;
}

bool Session::ApplySettingsToWindow() {
  if (SettingsApplied) return false;
  view_.SetWindowTitle(kProgramTitle);
  if (settings.FormLocation != 1) {
    settings.MFHeight = 580;
    settings.MFWidth = 795;
  }
  for (int n = 1; n <= kShownInstructionCount; ++n) instGrid.Cells[static_cast<size_t>(n)] = texts[n];
  const Page first = list.WLName1.empty() ? Page::WordLists : Page::PrintAct;
  view_.ShowPage(first);
  CurrentPage = first;
  SettingsApplied = true;
  return true;
}

bool Session::TakeStartupTip() {
  if (TipsShown) return false;
  TipsShown = true;
  return settings.ShowTips == 1;
}

void Session::LoadStartupWordList() {
  if (StartupLoadDone) return;
  StartupLoadDone = true;
  const WordList before = list;  // the last list's identity, from the settings
  if (commandLineFile_) {
    const std::filesystem::path& file = *commandLineFile_;
    std::string folder = file.parent_path().string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    list.WLDrive = folder;
    list.WLName1 = file.stem().string();
    list.WordListExt = file.extension().string();  // letter case kept: "WLC" reads the legacy file
  } else if (settings.AutoLoadWL == 1 && !list.WLName1.empty()) {
    if (list.WLDrive.empty()) list.WLDrive = folders.DefaultWordListFolder.string();
    if (!list.WLDrive.empty() && list.WLDrive.back() != '/') list.WLDrive += '/';
    if (list.WordListExt.empty()) list.WordListExt = ".wlc";
  } else {
    return;
  }

  const std::filesystem::path path =
      WordListPath(list, folders.DefaultWordListFolder, list.WordListExt);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return;

  ClearActivityLists(activity);
  const ReadOutcome outcome = list.WordListExt == ".wlc"
                                  ? ReadWlcFile(list, folders.DefaultWordListFolder)
                                  : ReadLegacyWlFile(list, folders.DefaultWordListFolder);
  if (!outcome.ok) {
    prompts_.Error(ReadErrorMessage(outcome.message));
    ClearWordList(list);
    // A file that could not be read is not the list's file: Save must not
    // offer to write over it.
    list.WLDrive = before.WLDrive;
    list.WLName1 = before.WLName1;
    list.WordListExt = before.WordListExt;
    ClearActivityLists(activity);
    EmptyGrid();
    return;
  }
  UpdateWordListStatus();
  ShowWordList();
  view_.UndoHistoryCleared();
  ShowListTitle();
  TrackListFile(path);
  RememberRecentFile(path);
  const std::string notice = UnmappableNotice(outcome.unmappable);
  if (!notice.empty()) prompts_.Info(notice);
}

void Session::CloseQuery() {
  // "Save Settings on Exit" keeps every change of the run; "Remember Last
  // Screen Location" saves them too, as it always has, for the window's place.
  if (settings.FormLocation == 1 || settings.AutoSave == 1) SaveAllSettings();
}

bool Session::Close() {
  CommitGridEdits();
  if (!ConfirmSaveChanges()) return false;
  DropAutosave();  // saved, or let go on purpose
  return true;
}

void Session::SyncListIdentityToSettings() {
  settings.WLDrive = list.WLDrive;
  settings.WLName1 = list.WLName1;
  settings.WordListExt = list.WordListExt;
}

void Session::ShowMessages(const std::vector<std::string>& messages) {
  for (const auto& message : messages) prompts_.Error(message);
}

void Session::EmptyGrid() {
  grid.TopicBox.clear();
  grid.ExtraInfoBox.clear();
  grid.ClearCells();
  grid.SetRowCount(kGridDefaultRows);
  grid.ClearSpellingMarks();
  view_.GridChanged();
}

bool Session::SaveAllSettings() {
  SyncListIdentityToSettings();
  int top = settings.MFTop, left = settings.MFLeft;
  int height = settings.MFHeight, width = settings.MFWidth;
  if (auto placement = view_.Placement()) {
    top = placement->top;
    left = placement->left;
    height = placement->height;
    width = placement->width;
  }
  // The English texts stay in "Instructions", where the other programs read
  // them; another language's edits go into a section of their own.
  const InstructionTexts* other = texts.Language == kEnglishLanguage ? nullptr : &texts;
  const SettingsOutcome outcome = lexi::SaveAllSettings(folders.SettingsFile, settings,
                                                        EnglishTexts(), width, height, top, left,
                                                        other);
  if (!outcome.ok) prompts_.Error(outcome.message);
  return outcome.ok;
}

}  // namespace lexi
