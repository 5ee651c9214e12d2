// The options column of the activities page: its set-up for the chosen
// activity, the handler of every control, and "Shrink to 1 Page".
#include <algorithm>

#include "activities/activity_options.h"
#include "activities/catalogue.h"
#include "activities/word_search.h"
#include "session/session.h"
#include "text/translate.h"

namespace lexi {
namespace {

// Control positions the set-up moves per activity. The word search's size label starts further
// left, at 456, where it carries the longer "Clue Font Size:" caption.
constexpr int kSizeLabelLeft = 504;
constexpr int kSearchSizeLabelLeft = 456;
constexpr int kJuggleCluesTop = 88;
constexpr int kExtraCluesLeft = 4;
constexpr int kExtraCluesLabelLeft = 52;
// The smallest font size the fit loops shrink to; 8 ends every shrinking loop below.
constexpr int kSmallestFitFont = 8;
// The column gutter, in inches, set whenever margins are shrunk to fit one page.
constexpr double kFitGutter = 0.1;

// Settings store options as the ints 1 and 0, not as bools.
int Flag(bool on) { return on ? 1 : 0; }

// std::clamp needs Min <= Max; the integer boxes are relied on to keep that order.
int Within(const IntSpin& spin, int value) { return std::clamp(value, spin.Min, spin.Max); }
double Within(const InchSpin& spin, double value) {
  return std::clamp(value, spin.Min, std::max(spin.Min, spin.Max));
}

// A spin box showing a value it was given: the box takes it, brought into
// its range.
void Show(IntSpin& spin, int value) { spin.Value = Within(spin, value); }

}  // namespace

void Session::SyncMarginBoxes() {
  // A fitted margin may lie below the box's usual least value (an edge
  // under 0.3 inch); the box then accepts it.
  const auto sync = [](InchSpin& box, double value, double minimum) {
    // Min is recomputed on each call, so it returns to the geometry minimum once the margin is
    // back at or above it. Example: margin 0.25 with minimum 0.3 gives Min 0.25 and Value 0.25; a
    // later margin of 0.5 gives Min 0.3.
    box.Min = std::min(minimum, value);
    box.Value = value;
  };
  sync(panel.ProgLMargin, settings.LeftMargin, geometry.LeftMarginMin);
  sync(panel.ProgRMargin, settings.RightMargin, geometry.RightMarginMin);
  sync(panel.ProgTMargin, settings.TopMargin, geometry.TopMarginMin);
  sync(panel.ProgBMargin, settings.BottomMargin, geometry.BottomMarginMin);
}

void Session::SetUpOptionsPanel() {
  // Set-up runs once per activity. A second call is a no-op until something clears PanelReady.
  // Until the flag is set at the end, handlers that check it only clamp their own box.
  if (activity.PanelReady) return;
  OptionsPanel& p = panel;
  Settings& s = settings;

  p.EditCommandsEnabled = false;
  view_.ShowPage(Page::PrintAct);

  // Build state starts fresh: form 1, no words used yet, and the canvas in counting mode.
  activity.BuildStatus = kBuildReady;
  activity.FormNumber = 1;
  activity.WordsUsed = 0;
  canvas.Mode = dmCount;
  PrintAbortRequested = false;

  // Defaults shared by every activity; the per-type branches below hide, show or move some of
  // them.
  p.ProgPrnMultiBtn.Visible = true;
  p.ProgPrnMultiBtn.Enabled = true;
  p.ProgPgNumLbl.Visible = true;
  p.ProgPrevPageBtn.Enabled = true;
  p.ProgNextPageBtn.Enabled = true;
  p.ProgNewActBtn.Visible = true;
  p.PActLineWidthSpinner.Visible = false;
  p.PActJuggleCluesCBox.Visible = false;
  p.PActExtraSpinner.Visible = false;
  p.PActWordsUsedLbl = Label{"", false};
  p.PActExtraUsedLbl = Label{"", false};
  p.PActClueCol.Visible = false;
  p.PActColGutter.Visible = true;
  p.PActHelpSpinner.Visible = true;
  p.PActBSpacerCBox.Visible = true;
  p.PActBoldCBox.Visible = true;
  p.FontSizeLbl.Left = kSizeLabelLeft;
  p.FontSizeLbl.Caption = Translate("Session", "Size:");
  p.PActJuggleCluesCBox.Top = kJuggleCluesTop;

  // Margins are synced before any activity is chosen, so the boxes reflect the stored settings
  // even if that setting lies below the usual least value.
  SyncMarginBoxes();
  p.ProgFontName = s.WLFontName;
  p.PActBoldCBox.Checked = s.WLFontBold == 1;
  // Only the radio group is clamped to 1..3; the stored WhichForm keeps whatever value it had.
  p.PActForm.Checked = std::clamp(s.WhichForm, 1, 3);
  p.PActColGutter.Value = Within(p.PActColGutter, s.Gutter);
  // Every box shows its option as it is, off as well as on.
  p.PActOptimizeCBox.Checked = s.ActOptimize == 1;
  p.SeaOptimizeCBox.Checked = s.WSOptimize == 1;
  // The list page's head-spacing box and the search page's full-head box mirror one setting, as do
  // the pairs below.
  p.PActHSpacerCBox.Checked = p.SeaFullHeadCBox.Checked = s.HeadSpacing == 1;
  p.PActBSpacerCBox.Checked = s.BodySpacing == 1;
  p.PActJuggleCluesCBox.Checked = s.JuggleClues == 1;
  p.PActRemDirCBox.Checked = p.SeaRemDirCBox.Checked = s.WSRemDir == 1;
  p.PActRemLineCBox.Checked = p.SeaRemLinesCBox.Checked = s.WSRemLines == 1;

  const std::string_view typeName = ActivityTypeName(activity.ActivityType);
  // An activity without a name shows an empty caption rather than a translated empty string.
  p.ProgTypeLbl.Caption =
      typeName.empty() ? std::string() : Translate("Activities", typeName.data());
  if (activity.ActivityType == kNoActivity) {
    // With no activity chosen, the last one used is restored if the catalogue still knows it,
    // otherwise bingo. LastBuiltType is reset so nothing counts as already built.
    activity.ActivityType = FindActivity(s.FLastAct) ? s.FLastAct : kBingo;
    activity.LastBuiltType = kNoActivity;
    // The window shows the word list's name; print jobs carry the same.
    activityCaption_ = list.WLName1;
  }

  const int type = activity.ActivityType;
  const ActivityInfo* info = FindActivity(type);
  // FontSize is a pointer to a member of Settings, so each activity reads its own size field.
  // Activities without one leave the box as it was.
  if (info && info->FontSize) Show(p.ProgFontSize, s.*(info->FontSize));

  if (type == kBingo) {
    p.PrnActSetNBook = OptionsPage::BingoPg;
    p.ProgPgNumLbl.Visible = false;
    // Any stored value other than 1 shows the two-cards choice.
    p.CardsPerPage.Checked = s.BingoPage == 1 ? 1 : 2;
    Show(p.PActBinSpinner, s.BingoForms);
    p.FreeSpaceCBox.Checked = s.BingoFree == 1;
    Show(p.BingoLineWidthSpinner, s.BingoLine);
  } else if (type == kFlashCards) {
    p.PrnActSetNBook = OptionsPage::FlashPg;
    p.ProgNewActBtn.Visible = false;
    p.FlashPrintOptions.Checked = std::clamp(s.FlashType, 1, 4);
    Show(p.FlashRowsSpin, s.FlashRows);
    p.PActRemLineCBox.Checked = s.WSRemLines == 1;
    p.PActRemFlashCBox.Checked = s.FlashClear == 1;
    Show(p.FlashLineWidthSpinner, s.FlashLine);
    p.ProgPrnMultiBtn.Visible = false;
  } else if (FamilyOf(type) == ActivityFamily::kList) {
    p.PrnActSetNBook = OptionsPage::CryptPg;
    p.ProgPrnMultiBtn.Visible = false;
    const MaxWordsControl words = MaxWordsControlFor(type);
    // The box's range comes from the activity's own limits and is set before the stored value is
    // shown, so Show clamps against the right range.
    p.PActMaxWords.Min = words.Min;
    p.PActMaxWords.Max = words.Max;
    Show(p.PActMaxWords, s.*(words.Option));
    const HelpLettersControl help = HelpLettersControlFor(type);
    if (help.Option) {
      // The help-letter setting itself is clamped and written back, so a stored value above this
      // activity's maximum is lowered. Example: stored 7 with a maximum of 3 becomes 3.
      s.*(help.Option) = std::clamp(s.*(help.Option), 0, help.Max);
      p.PActHelpSpinner.Min = 0;
      p.PActHelpSpinner.Max = help.Max;
      p.PActHelpSpinner.Value = s.*(help.Option);
    } else {
      p.PActHelpSpinner.Visible = false;
    }
    if (type == kJuggle) p.PActJuggleCluesCBox.Visible = true;
    // A magic square is drawn as one page, so paging controls start off. CountActivityPages shows
    // the page label again if its clue table runs over.
    if (type == kMagicSquares) {
      p.ProgPgNumLbl.Visible = false;
      p.ProgPrevPageBtn.Enabled = false;
      p.ProgNextPageBtn.Enabled = false;
      p.PActBSpacerCBox.Visible = false;
      p.PActClueCol.Visible = true;
      Show(p.PActClueCol, s.MagicClueCnt);
      p.PActLineWidthSpinner.Visible = true;
      Show(p.PActLineWidthSpinner, s.ActLine);
    }
    if (type == kMatching) {
      p.PActExtraSpinner.Left = kExtraCluesLeft;
      p.PActExtraSpinner.LabelLeft = kExtraCluesLabelLeft;
      p.PActExtraSpinner.Visible = true;
      Show(p.PActExtraSpinner, s.ActExtra);
    }
    // Multiple choice hides the column gutter box; its value is still set above.
    if (type == kMultipleChoice) p.PActColGutter.Visible = false;
  } else if (IsWordSearchType(type)) {
    p.PrnActSetNBook = OptionsPage::SearchPg;
    p.PActBoldCBox.Visible = false;
    p.FontSizeLbl.Left = kSearchSizeLabelLeft;
    p.FontSizeLbl.Caption = Translate("Session", "Clue Font Size:");
    p.SeaForm.Checked = std::clamp(s.WhichForm, 1, 3);
    Show(p.SeaNumSpinner, s.WSForms);
    Show(p.SeaGridFontSize, s.WSFontSize);
    p.SeaColGutter.Value = Within(p.SeaColGutter, s.Gutter);
    Show(p.SeaClueSpinner, s.CWPClueCol);
    p.SeaFullHeadCBox.Checked = s.HeadSpacing == 1;
    p.SeaRemDirCBox.Checked = s.WSRemDir == 1;
    p.SeaRemLinesCBox.Checked = s.WSRemLines == 1;
    p.SeaReverseCBox.Checked = s.WSReverse == 1;
    p.SeaTotalColumns.Max = kMaxSearchCols;
    p.SeaTotalRows.Max = kMaxSearchRows;
    Show(p.SeaTotalColumns, s.WSTotalCols);
    Show(p.SeaTotalRows, s.WSTotalRows);
    // The grid's start cell is capped at the stored totals, so it cannot lie outside the grid.
    // Example: start column 20 with 15 total columns becomes 15.
    s.WSStartCol = std::min(s.WSStartCol, s.WSTotalCols);
    s.WSStartRow = std::min(s.WSStartRow, s.WSTotalRows);
    Show(p.SeaLineWidthSpinner, s.WSLine);
    p.HiddenEdit = s.WSHidden;
    // A word search counts forms from 0, not from the 1 set above.
    activity.FormNumber = 0;
  }

  // PanelReady is set before the notify, so listeners see a finished panel and handlers start
  // acting from here on.
  activity.PanelReady = true;
  NotifyPanel();
}

// ---- Handlers ----

void Session::ProgLMarginChange(double inches) {
  // The clamped value lands in both the box and the settings, since chained assignment runs right
  // to left. The preview is then redrawn with the new margin.
  settings.LeftMargin = panel.ProgLMargin.Value = Within(panel.ProgLMargin, inches);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::ProgRMarginChange(double inches) {
  settings.RightMargin = panel.ProgRMargin.Value = Within(panel.ProgRMargin, inches);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::ProgTMarginChange(double inches) {
  settings.TopMargin = panel.ProgTMargin.Value = Within(panel.ProgTMargin, inches);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::ProgBMarginChange(double inches) {
  settings.BottomMargin = panel.ProgBMargin.Value = Within(panel.ProgBMargin, inches);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::OneCardRBClick(bool checked) {
  // Unchecking the one-card button means two cards. Since both buttons of the pair report, either
  // event gives the same setting.
  settings.BingoPage = checked ? 1 : 2;
  panel.CardsPerPage.Checked = settings.BingoPage;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::TwoCardRBClick(bool checked) {
  settings.BingoPage = checked ? 2 : 1;
  panel.CardsPerPage.Checked = settings.BingoPage;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActBinSpinnerChange(int value) {
  settings.BingoForms = panel.PActBinSpinner.Value = Within(panel.PActBinSpinner, value);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::FreeSpaceCBoxClick(bool checked) {
  panel.FreeSpaceCBox.Checked = checked;
  settings.BingoFree = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::BingoLineWidthSpinnerChange(int value) {
  settings.BingoLine = panel.BingoLineWidthSpinner.Value =
      Within(panel.BingoLineWidthSpinner, value);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActStudentRBClick(bool checked) {
  // The button turning off also reports; only the one turning on writes the form. This handler has
  // no PanelReady check, unlike the word search's form buttons.
  if (!checked) return;
  settings.WhichForm = panel.PActForm.Checked = 1;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActTeacherRBClick(bool checked) {
  if (!checked) return;
  settings.WhichForm = panel.PActForm.Checked = 2;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActBothRBClick(bool checked) {
  if (!checked) return;
  settings.WhichForm = panel.PActForm.Checked = 3;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActColGutterChange(double inches) {
  settings.Gutter = panel.PActColGutter.Value = Within(panel.PActColGutter, inches);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActMaxWordsChange(int value) {
  panel.PActMaxWords.Value = Within(panel.PActMaxWords, value);
  // Before set-up finishes, only the box changes and no build runs.
  if (!activity.PanelReady) return;
  // The build reads the box (and for a matching quiz the "Extra Clues"
  // box) and writes the counts it used back.
  RunListBuild();
  // For a matching quiz, each rebuild also steps the form number by one before the redraw.
  if (activity.ActivityType == kMatching) activity.FormNumber += 1;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActHelpSpinnerChange(int value) {
  panel.PActHelpSpinner.Value = Within(panel.PActHelpSpinner, value);
  if (!activity.PanelReady) return;
  const HelpLettersControl help = HelpLettersControlFor(activity.ActivityType);
  // The spinner value is clamped again to the activity's help maximum before it is stored, since
  // the box's own range may differ.
  if (help.Option) settings.*(help.Option) = std::clamp(panel.PActHelpSpinner.Value, 0, help.Max);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActOptimizeCBoxClick(bool checked) {
  panel.PActOptimizeCBox.Checked = checked;
  settings.ActOptimize = Flag(checked);
  // Switching optimisation on fits the page at once and shows the fitted values. Switching it off
  // only clears the flag; shrunk margins and fonts stay as they are.
  if (checked && activity.PanelReady) {
    FitListToOnePage();
    ShowFittedListValues();
  }
  NotifyPanel();
}

void Session::PActHSpacerCBoxClick(bool checked) {
  panel.PActHSpacerCBox.Checked = panel.SeaFullHeadCBox.Checked = checked;
  settings.HeadSpacing = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActRemDirCBoxClick(bool checked) {
  panel.PActRemDirCBox.Checked = panel.SeaRemDirCBox.Checked = checked;
  settings.WSRemDir = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActBSpacerCBoxClick(bool checked) {
  panel.PActBSpacerCBox.Checked = checked;
  settings.BodySpacing = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActClueColChange(int value) {
  settings.MagicClueCnt = panel.PActClueCol.Value = Within(panel.PActClueCol, value);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActLineWidthSpinnerChange(int value) {
  settings.ActLine = panel.PActLineWidthSpinner.Value = Within(panel.PActLineWidthSpinner, value);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActExtraSpinnerChange(int value) {
  // The setting is not written here, and no redraw happens in this handler. Once the panel is
  // ready, a new activity is started.
  panel.PActExtraSpinner.Value = Within(panel.PActExtraSpinner, value);
  if (!activity.PanelReady) return;
  NewActivity();
}

void Session::PActWordClueRBClick(bool checked) {
  if (!checked) return;
  // Flash-card print types run from 1 to 4 across these four buttons, matching the 1..4 clamp in
  // set-up.
  settings.FlashType = panel.FlashPrintOptions.Checked = 1;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActWordRBClick(bool checked) {
  if (!checked) return;
  settings.FlashType = panel.FlashPrintOptions.Checked = 2;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActClueRBClick(bool checked) {
  if (!checked) return;
  settings.FlashType = panel.FlashPrintOptions.Checked = 3;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActDuplexRBClick(bool checked) {
  if (!checked) return;
  settings.FlashType = panel.FlashPrintOptions.Checked = 4;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::FlashRowsSpinChange(int value) {
  settings.FlashRows = panel.FlashRowsSpin.Value = Within(panel.FlashRowsSpin, value);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActRemLineCBoxClick(bool checked) {
  panel.PActRemLineCBox.Checked = panel.SeaRemLinesCBox.Checked = checked;
  settings.WSRemLines = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActJuggleCluesCBoxClick(bool checked) {
  panel.PActJuggleCluesCBox.Checked = checked;
  settings.JuggleClues = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActRemFlashCBoxClick(bool checked) {
  panel.PActRemFlashCBox.Checked = checked;
  settings.FlashClear = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::FlashLineWidthSpinnerChange(int value) {
  settings.FlashLine = panel.FlashLineWidthSpinner.Value =
      Within(panel.FlashLineWidthSpinner, value);
  RedrawActivityPreview();
  NotifyPanel();
}

// The save's result is not reported to the teacher.
void Session::PrnActSaveSetBtnClick() { SaveAllSettings(); }

// The word search's form buttons give the copy shown new consonants.
void Session::SeaStudentRBClick(bool checked) {
  // Unlike the list form buttons, these also ignore clicks before set-up has finished.
  if (!activity.PanelReady || !checked) return;
  settings.WhichForm = panel.SeaForm.Checked = 1;
  FillEmptyCells(activity, settings, random);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaTeacherRBClick(bool checked) {
  if (!activity.PanelReady || !checked) return;
  settings.WhichForm = panel.SeaForm.Checked = 2;
  FillEmptyCells(activity, settings, random);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaBothRBClick(bool checked) {
  if (!activity.PanelReady || !checked) return;
  settings.WhichForm = panel.SeaForm.Checked = 3;
  FillEmptyCells(activity, settings, random);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaNumSpinnerChange(int value) {
  // Only the stored count changes; the preview is not redrawn.
  settings.WSForms = panel.SeaNumSpinner.Value = Within(panel.SeaNumSpinner, value);
  NotifyPanel();
}

void Session::SeaGridFontSizeChange(int value) {
  panel.SeaGridFontSize.Value = Within(panel.SeaGridFontSize, value);
  // Before set-up finishes, the box is clamped but the stored size is left alone.
  if (!activity.PanelReady) return;
  settings.WSFontSize = panel.SeaGridFontSize.Value;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaColGutterChange(double inches) {
  panel.SeaColGutter.Value = Within(panel.SeaColGutter, inches);
  if (!activity.PanelReady) return;
  settings.Gutter = panel.SeaColGutter.Value;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaClueSpinnerChange(int value) {
  settings.CWPClueCol = panel.SeaClueSpinner.Value = Within(panel.SeaClueSpinner, value);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaOptimizeCBoxClick(bool checked) {
  panel.SeaOptimizeCBox.Checked = checked;
  settings.WSOptimize = Flag(checked);
  if (checked && activity.PanelReady) {
    FitSearchToOnePage();
    ShowFittedSearchValues();
  }
  NotifyPanel();
}

void Session::SeaFullHeadCBoxClick(bool checked) {
  panel.SeaFullHeadCBox.Checked = panel.PActHSpacerCBox.Checked = checked;
  settings.HeadSpacing = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaRemDirCBoxClick(bool checked) {
  panel.SeaRemDirCBox.Checked = checked;
  // The list page's mirror box and the setting follow only after set-up, so earlier events change
  // this box alone.
  if (!activity.PanelReady) return;
  panel.PActRemDirCBox.Checked = checked;
  settings.WSRemDir = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaRemLinesCBoxClick(bool checked) {
  panel.SeaRemLinesCBox.Checked = checked;
  if (!activity.PanelReady) return;
  panel.PActRemLineCBox.Checked = checked;
  settings.WSRemLines = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::SeaReverseCBoxClick(bool checked) {
  panel.SeaReverseCBox.Checked = checked;
  settings.WSReverse = Flag(checked);
  RedrawActivityPreview();
  NotifyPanel();
}

// The grid size and the hidden phrase are built into the grid: the window
// asks for the rebuild once the teacher has stopped changing them, so every
// step of a spin box does not throw a grid away.
void Session::SeaTotalColumnsChange(int value) {
  panel.SeaTotalColumns.Value = Within(panel.SeaTotalColumns, value);
  if (!activity.PanelReady) return;
  settings.WSTotalCols = panel.SeaTotalColumns.Value;
  // A rebuild is wanted only when words are already placed; an empty grid has nothing to throw
  // away.
  searchRebuildPending_ = activity.WordsUsed != 0;
}

void Session::SeaTotalRowsChange(int value) {
  panel.SeaTotalRows.Value = Within(panel.SeaTotalRows, value);
  if (!activity.PanelReady) return;
  settings.WSTotalRows = panel.SeaTotalRows.Value;
  searchRebuildPending_ = activity.WordsUsed != 0;
}

void Session::RebuildChangedWordSearch() {
  if (!searchRebuildPending_) return;
  // The flag is cleared before building, so one batch of changes gives one rebuild. It is cleared
  // even if the activity is no longer a word search.
  searchRebuildPending_ = false;
  if (activity.PanelReady && IsWordSearchType(activity.ActivityType)) RunWordSearchBuild();
}

void Session::SeaLineWidthSpinnerChange(int value) {
  settings.WSLine = panel.SeaLineWidthSpinner.Value = Within(panel.SeaLineWidthSpinner, value);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::HiddenEditChange(const std::string& text) {
  // Input longer than kHiddenPhraseMaxLength is cut to that length; shorter text is kept whole.
  panel.HiddenEdit = text.substr(0, kHiddenPhraseMaxLength);
  settings.WSHidden = panel.HiddenEdit;
  if (activity.PanelReady && IsWordSearchType(activity.ActivityType) && activity.WordsUsed != 0) {
    searchRebuildPending_ = true;
  }
}

void Session::ProgNewActBtnClick() { NewActivity(); }

// ---- Shrink to 1 Page ----

void Session::ShrinkMarginsToPrinter() {
  // Each margin above kMarginMinimum is replaced by the printer's edge offset for that side.
  // Margins already at or below the minimum stay as they are.
  const auto shrink = [](double& margin, float edge) {
    if (margin > kMarginMinimum) margin = edge;
  };
  shrink(settings.LeftMargin, printObject.LeftOffsetInches());
  shrink(settings.RightMargin, printObject.RightOffsetInches());
  shrink(settings.TopMargin, printObject.TopOffsetInches());
  shrink(settings.BottomMargin, printObject.BottomOffsetInches());
  // The gutter is always narrowed to 0.1 inch, even when no margin changed.
  settings.Gutter = kFitGutter;
}

bool Session::FitsOnePage() {
  // The preview's text wraps a little narrower than the paper's, so either
  // may need the second page; one page means one on both.
  return canvas.PageCount <= 1 && CountPrintedPages() <= 1;
}

// Fitting runs in two stages. First the margins shrink and head spacing is turned off. If the page
// still overflows, the activity's own font size drops one point per pass until the page fits or
// reaches 8. Example: size 12 that fits at 10 passes through 11, then 10, and stops.
void Session::FitListToOnePage() {
  const int type = activity.ActivityType;
  if (FamilyOf(type) != ActivityFamily::kList) return;
  if (settings.ActOptimize == 1 && !FitsOnePage()) {
    ShrinkMarginsToPrinter();
    panel.PActHSpacerCBox.Checked = panel.SeaFullHeadCBox.Checked = false;
    settings.HeadSpacing = 0;
    // The margins changed as well, so the pages are counted again even when
    // the head spacing was already off.
    RedrawActivityPreview();
  }
  if (settings.ActOptimize == 1 && !FitsOnePage()) {
    // The size is changed in place through the activity's member pointer, so the setting keeps the
    // fitted size.
    int& size = settings.*(FindActivity(type)->FontSize);
    do {
      // A size already at or below 8 still gets one redraw pass without shrinking, then the loop
      // ends.
      if (size > kSmallestFitFont) size -= 1;
      // Metrics are set up again and the smaller font is selected on the preview before each
      // recount, so the page count reflects the new size.
      SetUpActivityPageMetrics();
      canvas.Mode = dmCount;
      SelectPreviewFont(size);
      RedrawActivityPreview();
    } while (!FitsOnePage() && size > kSmallestFitFont);
  }
}

void Session::ShowFittedListValues() {
  const int type = activity.ActivityType;
  // Bingo and flash cards never shrink, and nothing was fitted while optimisation is off.
  if (type == kBingo || type == kFlashCards || settings.ActOptimize == 0) return;
  SyncMarginBoxes();
  panel.PActColGutter.Value = settings.Gutter;
  if (const ActivityInfo* info = FindActivity(type); info && info->FontSize) {
    Show(panel.ProgFontSize, settings.*(info->FontSize));
  }
  NotifyPanel();
}

void Session::FitSearchToOnePage() {
  // Same first stage as the list fit, driven by the word search's own optimise flag.
  if (settings.WSOptimize == 1 && !FitsOnePage()) {
    ShrinkMarginsToPrinter();
    panel.SeaFullHeadCBox.Checked = panel.PActHSpacerCBox.Checked = false;
    settings.HeadSpacing = 0;
    RedrawActivityPreview();
  }
  if (settings.WSOptimize == 1 && !FitsOnePage()) {
    // The clue font and the grid font shrink in turn, one point each. Example: clue 10 and grid 12
    // go to 9 and 11, then 8 and 10. Once the clue font reaches 8, the break ends the loop without
    // shrinking the grid further.
    do {
      if (settings.WSCFontSize > kSmallestFitFont) settings.WSCFontSize -= 1;
      RedrawActivityPreview();
      if (FitsOnePage() || settings.WSCFontSize <= kSmallestFitFont) break;
      if (settings.WSFontSize > kSmallestFitFont) settings.WSFontSize -= 1;
      RedrawActivityPreview();
    } while (!FitsOnePage() && settings.WSFontSize > kSmallestFitFont);
  }
}

void Session::ShowFittedSearchValues() {
  if (settings.WSOptimize != 1) return;
  SyncMarginBoxes();
  panel.SeaColGutter.Value = settings.Gutter;
  Show(panel.SeaGridFontSize, settings.WSFontSize);
  // For a word search, the shared font size box shows the clue font size.
  Show(panel.ProgFontSize, settings.WSCFontSize);
  NotifyPanel();
}

}  // namespace lexi
