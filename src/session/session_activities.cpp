// Choosing an activity from the Activity menu or tool bar, the "New"
// button, and the two build commands with what follows a successful build.
#include <algorithm>

#include "activities/catalogue.h"
#include "activities/list_build.h"
#include "activities/word_search.h"
#include "session/session.h"
#include "text/translate.h"

namespace lexi {
namespace {

constexpr int kWordsUsedPane = 3;

// "12 of 20 wanted" when a build used fewer than the teacher asked for.
void ShowUsedOfWanted(Label& label, int used, int wanted) {
  label.Visible = used != wanted;
  label.Caption = label.Visible ? Arg(Arg(Translate("Session", "%1 of %2 wanted"), used), wanted)
                                : std::string();
}

}  // namespace

void Session::ChooseActivity(int type) {
  const ActivityInfo* info = FindActivity(type);
  if (!info) return;
  if (!EnsureWordListReady()) return;

  // The print job and the PDF keep the English title; the window shows it translated.
  activityCaption_ = std::string(kProgramTitle) + std::string(info->TitlePart) + list.WLName1;
  const std::string shownTitle =
      std::string(kProgramTitle) + Translate("Activities", info->TitlePart.data()) + list.WLName1;
  if (IsListBuildType(type)) {
    activity.ActivityType = type;
    view_.SetWindowTitle(shownTitle);
    activity.PanelReady = false;
    SetUpOptionsPanel();
    RunListBuild();
    activity.LastBuiltType = type;
  } else if (IsWordSearchType(type)) {
    view_.SetWindowTitle(shownTitle);
    activity.ActivityType = type;
    if (IsWordSearchType(activity.LastBuiltType) && activity.LastBuiltType != type &&
        !searchRebuildPending_) {
      // The three word searches share one grid; only the clue list differs.
      panel.ProgTypeLbl.Caption = Translate("Activities", info->Name.data());
      BuildSearchClueList(activity);
      RedrawActivityPreview();
    } else {
      activity.PanelReady = false;
      SetUpOptionsPanel();
      RunWordSearchBuild();
    }
    activity.LastBuiltType = type;
  }
  NotifyPanel();
}

void Session::NewActivity() {
  if (!activity.PanelReady) return;
  const int type = activity.ActivityType;
  if (IsListBuildType(type)) {
    RunListBuild();
    activity.FormNumber += type == kBingo && settings.BingoPage == 2 ? 2 : 1;
    RedrawActivityPreview();
  } else if (IsWordSearchType(type)) {
    RunWordSearchBuild();
  }
  NotifyPanel();
}

void Session::RunListBuild() {
  const ListBuildInput input{panel.PActMaxWords.Value, panel.PActExtraSpinner.Value};
  const ListBuildOutcome out = BuildListActivity(activity, settings, list, random, input);
  if (!out.Built) {
    ShowUsedOfWanted(panel.PActWordsUsedLbl, 0, 0);
    ShowUsedOfWanted(panel.PActExtraUsedLbl, 0, 0);
    ShowBuildFailure(out.Message);
    if (!out.Message.empty()) prompts_.Error(out.Message);
    return;
  }
  buildFailure_.clear();
  view_.ShowPage(Page::PrintAct);
  if (out.MaxWords) panel.PActMaxWords.Value = *out.MaxWords;
  if (out.ExtraClues) panel.PActExtraSpinner.Value = *out.ExtraClues;
  ShowUsedOfWanted(panel.PActWordsUsedLbl, activity.WordsUsed, out.WordsWanted);
  ShowUsedOfWanted(panel.PActExtraUsedLbl, out.ExtraUsed, out.ExtraClues.value_or(0));
  if (activity.ActivityType == kBingo) {
    // A 24-word list needs the free space; with more words the box is the
    // teacher's choice again.
    panel.FreeSpaceCBox.Enabled = !out.ForceFreeSpace;
    if (out.ForceFreeSpace) panel.FreeSpaceCBox.Checked = true;
  }
  if (activity.WordsUsed != 0) {
    view_.SetStatusText(kWordsUsedPane, out.StatusText);
    RedrawActivityPreview();
    FitListToOnePage();
    ShowFittedListValues();
  }
  NotifyPanel();
}

void Session::RunWordSearchBuild() {
  searchRebuildPending_ = false;
  const WordSearchOutcome out = BuildWordSearch(activity, list, settings, random);
  panel.SeaNotPlacedLbl = Label{out.NotPlaced, !out.NotPlaced.empty()};
  if (!out.Built) {
    ShowBuildFailure(out.Message);
    if (!out.Message.empty()) prompts_.Error(out.Message);
    return;
  }
  buildFailure_.clear();
  view_.ShowPage(Page::PrintAct);
  if (activity.WordsUsed != 0) {
    panel.SeaWdCntLbl.Caption = out.SeaWdCntLbl;
    view_.SetStatusText(kWordsUsedPane, out.StatusWC);
    RedrawActivityPreview();
    FitSearchToOnePage();
    ShowFittedSearchValues();
  }
  NotifyPanel();
}

void Session::ShowBuildFailure(const std::string& message) {
  // Nothing of the last activity may stay on screen under the new one's
  // title and options: the preview, the page label and the count go.
  buildFailure_ = message;
  activity.WordsUsed = 0;
  canvas.PageCount = 0;
  canvas.ShowPage = 0;
  panel.ProgPgNumLbl.Caption.clear();
  panel.ProgPrevPageBtn.Enabled = false;
  panel.ProgNextPageBtn.Enabled = false;
  view_.SetStatusText(kWordsUsedPane, "");
  if (!message.empty()) view_.SetStatusText(4, message);
  DrawBuildFailure();
  NotifyPanel();
}

void Session::DrawBuildFailure() {
  if (!SetUpActivityPageMetrics()) return;
  if (Surface* surface = PreviewTarget()) {
    surface->Clear();
    SelectPreviewFont(14);
    const PreviewSurface& preview = geometry.ActivityPreview;
    const int margin = std::max(preview.PixelsPerInchX / 2, 4);
    const int width = surface->Width() - 2 * margin;
    int y = margin;
    // The message, broken at blanks and at its own line breaks.
    std::string line, word;
    const auto flush = [&] {
      surface->DrawText(margin, y, line);
      y += surface->TextHeight(line.empty() ? std::string("X") : line);
      line.clear();
    };
    const auto place = [&] {
      if (word.empty()) return;
      if (!line.empty() && surface->TextWidth(line + " " + word) > width) flush();
      line = line.empty() ? word : line + " " + word;
      word.clear();
    };
    for (char c : buildFailure_) {
      if (c == ' ') {
        place();
      } else if (c == '\r' || c == '\n') {
        place();
        flush();
      } else {
        word += c;
      }
    }
    place();
    if (!line.empty()) flush();
    canvas.Target = nullptr;
  }
  if (activityView_) {
    activityView_->PreviewChanged(geometry.ActivityPreview.PaintBoxWidth,
                                  geometry.ActivityPreview.PaintBoxHeight);
  }
}

void Session::SeaNotPlacedLblClick() {
  if (activity.NotPlaced.empty()) return;
  const int total = activity.WordsUsed + static_cast<int>(activity.NotPlaced.size());
  std::string text = Arg(Translate("Session", "%1 of %n words placed. Not placed:", nullptr, total),
                         activity.WordsUsed);
  for (const UnplacedWord& u : activity.NotPlaced)
    text += "\r" + u.Word + " (" + ShownReason(u.Reason) + ")";
  prompts_.Info(text);
}

void Session::NotifyPanel() {
  if (activityView_) activityView_->PanelChanged();
}

}  // namespace lexi
