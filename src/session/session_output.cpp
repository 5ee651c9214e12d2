// Printing, export and the clipboard copies of the activities page. The
// form, copy and page loops live in src/output; the session drives them
// through OutputPort, which lends them the activity, the options and the
// operations they run between forms.
#include <algorithm>

#include "activities/catalogue.h"
#include "activities/word_search.h"
#include "layout/layout_context.h"
#include "layout/page_frame.h"
#include "layout/print_style.h"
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
  bool PrinterSetupDialog() override { return s_.AskPrintOptions(); }
  PageRange PrintRange() override { return s_.printRange_; }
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
    const LayoutOutcome out = DrawStyledActivityPage(ctx, PrintStyleOf(s_.programState), surface,
                                                     pixelsPerInchX, pixelsPerInchY, marginGuide);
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

std::string FormsToPrint(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string CopiesToPrint(int whichForm) {
  if (whichForm == 3) return "student and teacher copies";
  return whichForm == 2 ? "teacher copies" : "student copies";
}

}  // namespace

std::string MultipleFormsSummary(const ActivityState& activity, const Settings& settings) {
  if (activity.ActivityType == kBingo) {
    const int pages = std::max(settings.BingoForms, 1);
    const int cards = pages * (settings.BingoPage == 2 ? 2 : 1);
    return FormsToPrint(pages, "page", "pages") + " of bingo cards will print (" +
           FormsToPrint(cards, "card", "cards") + ").";
  }
  if (IsWordSearchType(activity.ActivityType)) {
    const int forms = std::max(settings.WSForms, 1);
    return FormsToPrint(forms, "form", "forms") + " will print (" +
           CopiesToPrint(settings.WhichForm) + ").";
  }
  return std::string();
}

bool Session::AskPrintOptions() {
  const std::optional<PrintChoice> choice = prompts_.ChoosePrint(printRequest_);
  if (!choice) return false;
  printRange_ = PageRange{choice->pages};
  printedToFile_ = choice->toFile;
  return true;
}

void Session::BeginPrintRequest(const std::string& title, const std::string& summary,
                                int pageCount) {
  printRequest_ = PrintRequest{title, summary, pageCount};
  printRange_ = PageRange{};
  printedToFile_ = false;
}

void Session::EndPrintRequest() {
  // A file printed to is not printed over silently: the next print asks again.
  if (printedToFile_) settings.PrnCheck = 0;
  printRange_ = PageRange{};
  printedToFile_ = false;
}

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
  const std::string name(ActivityTypeName(activity.ActivityType));
  if (multipleForms) {
    const std::string summary = MultipleFormsSummary(activity, settings);
    BeginPrintRequest("Print Multiple Forms - " + name, summary, 0);
    if (!summary.empty()) view_.SetStatusText(4, summary);
  } else {
    // Bingo prints the one page shown.
    BeginPrintRequest("Print - " + name, std::string(),
                      activity.ActivityType == kBingo ? 0 : canvas.PageCount);
  }
  OutputPort port(*this);
  const LoopOutcome out =
      multipleForms ? PrintActivityForms(port, printer) : PrintActivity(port, printer);
  EndPrintRequest();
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

std::vector<std::filesystem::path> Session::ExportFilesFor(const ExportTarget& target) {
  ImageNaming naming;
  naming.base = target.base;
  naming.activityType = activity.ActivityType;
  naming.actFileName = settings.ActFileName;
  naming.whichForm = settings.WhichForm;
  naming.bingoForms = std::max(settings.BingoForms, 1);
  naming.wsForms = std::max(settings.WSForms, 1);
  naming.pageCount = canvas.PageCount;
  return ExportFilePaths(target, naming);
}

std::string Session::DescribeExport(const std::filesystem::path& chosen) {
  const ExportTargetOutcome split = SplitExportName(chosen);
  if (!split.ok) return split.message;
  if (split.target.format == ExportFormat::Txt) {
    const std::string refusal = TextSaveRefusal(activity.ActivityType);
    if (!refusal.empty()) return refusal;
  }
  if (!HasActivity(activity)) return kNothingToSaveMessage;
  const std::vector<std::filesystem::path> files = ExportFilesFor(split.target);
  constexpr size_t kShown = 8;
  std::string text = files.size() == 1 ? "Will write:" : "Will write " + std::to_string(files.size()) + " files:";
  for (size_t i = 0; i < files.size() && i < kShown; ++i) {
    std::error_code ec;
    text += "\n" + files[i].filename().string();
    if (std::filesystem::exists(files[i], ec)) text += " (replaces the file there)";
  }
  if (files.size() > kShown) text += "\n... and " + std::to_string(files.size() - kShown) + " more";
  return text;
}

void Session::ProgSaveActBtnClick() {
  const ExportDialogStart start =
      ExportDialogDefaults(list.WLName1, list.WLDrive, folders.DefaultWordListFolder);
  // The dialogue keeps the last name given when the word list has none.
  if (!start.fileName.empty()) exportFileName_ = start.fileName;
  FileRequest request{kExportDialogTitle, kExportFilterQt, start.folder, exportFileName_};
  request.describe = [this](const std::filesystem::path& chosen) { return DescribeExport(chosen); };
  const std::optional<std::filesystem::path> chosen = prompts_.ChooseExportFile(request);
  if (!chosen) return;
  exportFileName_ = chosen->filename().string();

  const ExportTargetOutcome split = SplitExportName(*chosen);
  if (!split.ok) {
    prompts_.Error(split.message);
    return;
  }
  const ExportOutcome out = ExportActivity(split.target);
  if (out.ok) {
    view_.SetStatusText(4, SavedFilesNotice(out.files));
    return;
  }
  if (out.message.empty()) return;
  if (out.refused) {
    prompts_.Info(out.message);
  } else {
    prompts_.Error(out.message);
  }
}

std::string SavedFilesNotice(const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return std::string();
  if (files.size() == 1) return "Saved " + files.front().filename().string();
  std::string text = "Saved " + std::to_string(files.size()) + " files: ";
  constexpr size_t kNamed = 3;
  for (size_t i = 0; i < files.size() && i < kNamed; ++i) {
    if (i > 0) text += ", ";
    text += files[i].filename().string();
  }
  if (files.size() > kNamed) text += ", ...";
  return text;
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
