// Printing, export and the clipboard copies of the activities page. The
// form, copy and page loops live in src/output; the session drives them
// through OutputPort, which lends them the activity, the options and the
// operations they run between forms.
#include "activities/catalogue.h"
#include "activities/word_search.h"
#include "layout/layout_context.h"
#include "layout/page_frame.h"
#include "output/text_export.h"
#include "session/session.h"
#include "text/text.h"

namespace lexi {

class Session::OutputPort : public OutputDriver {
 public:
  explicit OutputPort(Session& session) : s_(session) {}

  ActivityState& State() override { return s_.activity; }
  Settings& Options() override { return s_.settings; }
  int PageCount() override { return s_.canvas.PageCount; }
  int ShownPage() override { return s_.canvas.ShowPage; }
  bool PrinterSetupDialog() override { return s_.prompts_.PrinterSetup(); }
  void ProcessPendingEvents() override { s_.prompts_.ProcessPendingEvents(); }
  bool& AbortRequested() override { return s_.PrintAbortRequested; }
  void SetUpPageMetrics() override { s_.SetUpActivityPageMetrics(); }
  void ResetPreviewFont() override {
    s_.canvas.Mode = dmScreen;
    s_.SetUpActivityPageMetrics();
    s_.SelectPreviewFont(ActivityFontSize(s_.settings, s_.activity.ActivityType));
  }
  void NewActivity() override { s_.NewActivity(); }
  void FillEmptyCells() override { lexi::FillEmptyCells(s_.activity, s_.settings, s_.random); }
  void BuildSearchClueList() override { lexi::BuildSearchClueList(s_.activity); }
  void RedrawActivityPreview() override { s_.RedrawActivityPreview(); }
  void FitSearchToOnePage() override { s_.FitSearchToOnePage(); }
  void ShowFittedSearchValues() override { s_.ShowFittedSearchValues(); }
  void ShowPreviewPage(int page) override { s_.ShowActivityPage(page); }

  LayoutOutcome DrawPage(Surface& surface, int page, DrawMode mode, int pixelsPerInchX,
                         int pixelsPerInchY, int marginGuide) override {
    s_.canvas.Mode = mode;
    s_.canvas.ShowPage = page;
    LayoutContext ctx{s_.activity, s_.settings, s_.texts,      s_.list,
                      s_.geometry, s_.canvas,   s_.printObject};
    const LayoutOutcome out =
        DrawActivityPage(ctx, surface, pixelsPerInchX, pixelsPerInchY, marginGuide);
    // The page surface belongs to the sink and goes with its page.
    s_.canvas.Target = nullptr;
    return out;
  }
  bool PageContinues() override { return s_.canvas.PageDone; }
  int CountPages(Surface& measure, DrawMode mode, int pixelsPerInchX, int pixelsPerInchY) override {
    return s_.CountActivityPagesOn(measure, mode, pixelsPerInchX, pixelsPerInchY);
  }

 private:
  Session& s_;
};

namespace {

bool HasActivity(const ActivityState& state) {
  return state.PanelReady && state.BuildStatus == kBuildReady && state.WordsUsed > 0 &&
         FindActivity(state.ActivityType) != nullptr;
}

}  // namespace

bool Session::ReviewPrinterSetup() {
  OutputPort port(*this);
  return lexi::ReviewPrinterSetup(port);
}

LoopOutcome Session::PrintActivityTo(PageSink& printer, bool multipleForms) {
  if (!HasActivity(activity)) {
    LoopOutcome refused;
    refused.status = LoopOutcome::Status::Failed;
    refused.message = kNothingToPrintMessage;
    return refused;
  }
  OutputPort port(*this);
  const LoopOutcome out =
      multipleForms ? PrintActivityForms(port, printer) : PrintActivity(port, printer);
  NotifyPanel();
  return out;
}

void Session::ProgPrnSingleBtnClick() {
  if (!HasActivity(activity)) {
    prompts_.Error(kNothingToPrintMessage);
    return;
  }
  if (!sinks_) return;
  const std::unique_ptr<PageSink> printer = sinks_->PrinterSink(activityCaption_);
  const LoopOutcome out = PrintActivityTo(*printer, false);
  if (out.status == LoopOutcome::Status::Failed) prompts_.Error(out.message);
}

void Session::ProgPrnMultiBtnClick() {
  if (!HasActivity(activity)) {
    prompts_.Error(kNothingToPrintMessage);
    return;
  }
  if (!sinks_) return;
  const std::unique_ptr<PageSink> printer = sinks_->PrinterSink(activityCaption_);
  const LoopOutcome out = PrintActivityTo(*printer, true);
  if (out.status == LoopOutcome::Status::Failed) prompts_.Error(out.message);
}

void Session::ProgPrnSetBtnClick() { prompts_.PrinterSetup(); }

ExportOutcome Session::ExportActivity(const ExportTarget& target) {
  ExportOutcome out;
  const int type = activity.ActivityType;
  if (target.format == ExportFormat::Txt) {
    const TextExportOutcome text = ExportActivityText(target, activity, settings, texts, list);
    out.ok = text.ok;
    out.refused = !text.ok && !TextSaveRefusal(type).empty();
    out.message = text.message;
    if (text.ok) out.files.push_back(text.path);
    return out;
  }
  if (!HasActivity(activity)) {
    out.message = kNothingToSaveMessage;
    return out;
  }
  if (!sinks_) {
    out.message = "Pages cannot be saved here.";
    return out;
  }
  if (!SetUpActivityPageMetrics()) {
    out.message = "The printer's page size could not be read.";
    return out;
  }

  OutputPort port(*this);
  LoopOutcome loop;
  if (target.format == ExportFormat::Pdf) {
    const std::filesystem::path file =
        ExportPath(target, PdfExportName(target.base, type, settings.ActFileName));
    const std::unique_ptr<PageSink> pdf =
        sinks_->PdfSink(file, activityCaption_, geometry.ScreenPixelsPerInch);
    loop = ExportActivityPdf(port, *pdf);
    if (loop.status == LoopOutcome::Status::Done) out.files.push_back(file);
  } else {
    const std::unique_ptr<PageSink> images = sinks_->ImageSink(
        SinkFactory::PagesLike(geometry.ActivityPreview, target.format,
                               geometry.ScreenPixelsPerInch, settings.JPegQuality));
    loop = ExportActivityImages(port, *images, target);
    for (const auto& name : loop.pageNames) out.files.emplace_back(name);
  }
  out.ok = loop.status == LoopOutcome::Status::Done;
  out.message = loop.message;
  NotifyPanel();
  return out;
}

void Session::ProgSaveActBtnClick() {
  const ExportDialogStart start =
      ExportDialogDefaults(list.WLName1, list.WLDrive, folders.DefaultWordListFolder);
  // The dialogue keeps the last name given when the word list has none.
  if (!start.fileName.empty()) exportFileName_ = start.fileName;
  const FileRequest request{kExportDialogTitle, kExportFilterQt, start.folder, exportFileName_};
  const std::optional<std::filesystem::path> chosen = prompts_.ChooseExportFile(request);
  if (!chosen) return;
  exportFileName_ = chosen->filename().string();

  const ExportTargetOutcome split = SplitExportName(*chosen);
  if (!split.ok) {
    prompts_.Error(split.message);
    return;
  }
  const ExportOutcome out = ExportActivity(split.target);
  if (out.ok || out.message.empty()) return;
  if (out.refused) {
    prompts_.Info(out.message);
  } else {
    prompts_.Error(out.message);
  }
}

void Session::ProgCopyBmpBtnClick() {
  if (activity.WordsUsed < 1 || !clipboard_) return;
  clipboard_->CopyPreviewPicture();
}

void Session::ProgCopyTxtBtnClick() {
  const ClipboardTextOutcome copy = ActivityClipboardText(activity, settings, texts, list);
  if (!copy.message.empty()) prompts_.Info(copy.message);
  if (copy.hasText && clipboard_) clipboard_->CopyText(copy.text);
}

}  // namespace lexi
