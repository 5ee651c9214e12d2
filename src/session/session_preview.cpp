// The activity preview: counting pages, drawing the page shown on the
// preview bitmap the window hands in, page navigation, the preview width
// and the font controls of the preview's tool bar.
#include <algorithm>

#include "activities/catalogue.h"
#include "layout/layout_context.h"
#include "layout/page_frame.h"
#include "layout/print_style.h"
#include "session/session.h"

namespace lexi {
namespace {

// Counting passes draw without the margin guide; only the visible page passes kMarginGuideAllowed.
constexpr int kNoMarginGuide = 0;

LayoutContext ContextOf(Session& s) {
  // Gathers the parts of session state that one layout call uses.
  return {s.activity, s.settings, s.texts, s.list, s.geometry, s.canvas, s.printObject};
}

}  // namespace

bool Session::SetUpActivityPageMetrics() {
  // On failure, the margin boxes are left untouched and callers skip drawing.
  if (!SetUpPageMetrics(printObject, settings, geometry, previewInputs).ok) return false;
  SyncMarginBoxes();
  return true;
}

void Session::SetPrintStyle(int style, bool lowerCase, bool keyOnOwnPage) {
  const ProgramState before = programState;
  // A style outside the standard-to-dyslexia range is stored as 0.
  programState.PrintStyle = style >= kStandardPrint && style <= kDyslexiaPrint ? style : 0;
  programState.LowerCaseLetters = lowerCase ? 1 : 0;
  programState.KeyOnOwnPage = keyOnOwnPage ? 1 : 0;
  // An unchanged choice neither saves nor redraws.
  if (programState.PrintStyle == before.PrintStyle &&
      programState.LowerCaseLetters == before.LowerCaseLetters &&
      programState.KeyOnOwnPage == before.KeyOnOwnPage) {
    return;
  }
  SaveProgramState();
  RedrawActivityPreview();
}

Surface* Session::PreviewTarget() {
  // Returns null when no activity view is attached. Otherwise, the view supplies a surface sized
  // to the preview bitmap.
  if (!activityView_) return nullptr;
  const PreviewSurface& preview = geometry.ActivityPreview;
  return activityView_->PreviewSurface(preview.BitmapWidth, preview.BitmapHeight);
}

void Session::CountActivityPages() {
  // The layout fills PageCount during this counting pass. If metrics fail or there is no surface,
  // it stays 0 and paging is disabled.
  canvas.Mode = dmCount;
  canvas.ShowPage = 0;
  canvas.PageCount = 0;
  if (SetUpActivityPageMetrics()) {
    if (Surface* surface = PreviewTarget()) {
      LayoutContext ctx = ContextOf(*this);
      DrawStyledActivityPage(ctx, PrintStyleOf(programState), *surface,
                             geometry.ActivityPreview.PixelsPerInchX,
                             geometry.ActivityPreview.PixelsPerInchY, kNoMarginGuide);
    }
  }
  const bool paging = canvas.PageCount >= 2;
  panel.ProgPrevPageBtn.Enabled = paging;
  panel.ProgNextPageBtn.Enabled = paging;
  // A magic square is one page unless its clue table runs over; then its
  // further pages must be reachable on screen too.
  if (activity.ActivityType == kMagicSquares) panel.ProgPgNumLbl.Visible = paging;
}

int Session::CountActivityPagesOn(Surface& measure, DrawMode mode, int pixelsPerInchX,
                                  int pixelsPerInchY) {
  // The preview's count, shown page and mode are saved and restored around the pass, so measuring
  // another surface leaves the screen state as it was. CountFor is reset to dmScreen rather than
  // to its earlier value.
  const int previewCount = canvas.PageCount;
  const int shown = canvas.ShowPage;
  const DrawMode previewMode = canvas.Mode;
  canvas.Mode = dmCount;
  canvas.CountFor = mode;
  canvas.ShowPage = 0;
  canvas.PageCount = 0;
  LayoutContext ctx = ContextOf(*this);
  DrawStyledActivityPage(ctx, PrintStyleOf(programState), measure, pixelsPerInchX,
                         pixelsPerInchY, kNoMarginGuide);
  const int pages = canvas.PageCount;
  canvas.CountFor = dmScreen;
  canvas.Mode = previewMode;
  canvas.ShowPage = shown;
  canvas.PageCount = previewCount;
  // The measuring surface belongs to the printer or the sink.
  canvas.Target = nullptr;
  return pages;
}

int Session::CountPrintedPages() {
  Surface* paper = printObject.MeasureSurface();
  // Without a printer surface, the preview's own count stands in.
  if (!paper) return canvas.PageCount;
  const PrinterScale scale = PrinterPageScale(printObject);
  return CountActivityPagesOn(*paper, dmPrinter, scale.PixelsPerInchX, scale.PixelsPerInchY);
}

void Session::DrawPreviewPage() {
  if (Surface* surface = PreviewTarget()) {
    LayoutContext ctx = ContextOf(*this);
    DrawStyledActivityPage(ctx, PrintStyleOf(programState), *surface,
                           geometry.ActivityPreview.PixelsPerInchX,
                           geometry.ActivityPreview.PixelsPerInchY, kMarginGuideAllowed);
  }
  panel.ProgPgNumLbl.Caption =
      activity.WordsUsed > 0
          ? Arg(Arg(Translate("Session", "Page %1 of %2"), canvas.ShowPage), canvas.PageCount)
          : std::string();
  if (activityView_) {
    activityView_->PreviewChanged(geometry.ActivityPreview.PaintBoxWidth,
                                  geometry.ActivityPreview.PaintBoxHeight);
  }
}

void Session::RedrawActivityPreview() {
  if (!activity.PanelReady) return;
  if (!buildFailure_.empty()) {
    DrawBuildFailure();  // a resized preview keeps the message, not a page
    NotifyPanel();
    return;
  }
  // Counting resets ShowPage to 0, which is why page 1 is chosen next. Metrics are then set up
  // again for screen drawing.
  CountActivityPages();
  canvas.Mode = dmScreen;
  const bool ready = SetUpActivityPageMetrics();
  // Every refresh starts again at page 1.
  if (canvas.ShowPage == 0) canvas.ShowPage = 1;
  if (ready) DrawPreviewPage();
  NotifyPanel();
}

void Session::ShowActivityPage(int page) {
  canvas.ShowPage = page;
  canvas.Mode = dmScreen;
  if (SetUpActivityPageMetrics()) DrawPreviewPage();
  NotifyPanel();
}

void Session::ProgPrevPageBtnClick() {
  // Beeps on page 1, and also on 0, where nothing has been shown yet.
  if (canvas.ShowPage < 2) {
    prompts_.Beep();
    return;
  }
  ShowActivityPage(canvas.ShowPage - 1);
}

void Session::ProgNextPageBtnClick() {
  // Beeps on the last page. With no pages counted, it beeps from any page.
  if (canvas.ShowPage >= canvas.PageCount) {
    prompts_.Beep();
    return;
  }
  ShowActivityPage(canvas.ShowPage + 1);
}

void Session::ProgPreviewBtnClick() {
  const int mode = geometry.ActivityPreview.SizeMode;
  // Toggles between actual size and fit-to-panel; from whole-page mode it goes to actual size.
  SetActivityPreviewSize(mode == kPreviewActualSize ? kPreviewFitToPanel : kPreviewActualSize);
}

void Session::ProgWholePageBtnClick(bool checked) {
  SetActivityPreviewSize(checked ? kPreviewWholePage : kPreviewFitToPanel);
}

void Session::SetActivityPreviewSize(int mode) {
  PreviewSurface& preview = geometry.ActivityPreview;
  preview.SizeMode = mode;
  canvas.Mode = dmScreen;
  // Metrics for the new mode are set up before the view is told the paint box size, then the
  // preview is redrawn at that size.
  SetUpActivityPageMetrics();
  if (activityView_) activityView_->PreviewChanged(preview.PaintBoxWidth, preview.PaintBoxHeight);
  RedrawActivityPreview();
  // The teacher's choice of size holds for the next start as well.
  if (programState.PreviewSize != mode) {
    programState.PreviewSize = mode;
    SaveProgramState();
  }
  NotifyPanel();
}

void Session::ProgFontNameChange(const std::string& name) {
  settings.WLFontName = name;
  panel.ProgFontName = name;
  if (activityView_) activityView_->ListFontNameChanged(name);
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::PActBoldCBoxClick(bool checked) {
  panel.PActBoldCBox.Checked = checked;
  settings.WLFontBold = checked ? 1 : 0;
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::ProgFontSizeChange(int value) {
  // The box is clamped to its own range before the value reaches the settings.
  panel.ProgFontSize.Value = std::clamp(value, panel.ProgFontSize.Min, panel.ProgFontSize.Max);
  // Each activity keeps its own size (crypto lists and juggle letters share one).
  if (const ActivityInfo* info = FindActivity(activity.ActivityType); info && info->FontSize) {
    settings.*(info->FontSize) = panel.ProgFontSize.Value;
  }
  RedrawActivityPreview();
  NotifyPanel();
}

void Session::ProgHelpBtnClick() {
  if (activityView_) activityView_->ShowHelp(HelpContextFor(activity.ActivityType));
}

void Session::SelectPreviewFont(int size) {
  Surface* surface = PreviewTarget();
  // Nothing happens without a preview surface. Otherwise, the canvas is connected and a pass begun
  // on the preview before the font is set, which the fit loop needs for its next count.
  if (!surface) return;
  ConnectCanvas(canvas, printObject, geometry, settings);
  canvas.BeginPass(*surface, geometry.ActivityPreview.PixelsPerInchX,
                   geometry.ActivityPreview.PixelsPerInchY);
  canvas.SetActivityFont(settings.WLFontName, false, size);
}

}  // namespace lexi
