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
#include "output/html/html_export.h"
#include "output/quiz/quiz.h"
#include "output/text_export.h"
#include "session/session.h"
#include "text/text.h"

namespace lexi {

// OutputPort adapts the Session to OutputDriver, the interface the print and export loops call.
// Each override forwards to a session member or function, so the loops reach the activity,
// options, canvas and prompts only through this class. It keeps a reference to the session, so it
// must not outlive it; every use here builds it on the stack for a single call.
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
  // Hands out a reference to the session's own flag, so the loop both sees an abort asked for
  // between pages and can reset it.
  bool& AbortRequested() override { return s_.PrintAbortRequested; }
  void SetUpPageMetrics() override { s_.SetUpActivityPageMetrics(); }
  // Screen mode is set before the page metrics are recomputed, and the font size then follows the
  // current activity type, so the preview draws as it did before output changed the mode.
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

  // The mode and page are written to the canvas first because the layout code reads them from
  // there through the LayoutContext. They stay changed after the call, which is why
  // ProgCopyBmpBtnClick puts them back.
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
  // Returns the canvas's PageDone flag exactly as the last DrawPage left it.
  bool PageContinues() override { return s_.canvas.PageDone; }
  int CountPages(Surface& measure, DrawMode mode, int pixelsPerInchX, int pixelsPerInchY) override {
    return s_.CountActivityPagesOn(measure, mode, pixelsPerInchX, pixelsPerInchY);
  }

 private:
  Session& s_;
};

namespace {

// An activity counts as printable or exportable only when its panel is set up, its build status is
// ready, at least one word was used, and its type is in the catalogue. If any of these fails, the
// callers show the nothing-to-print or nothing-to-save message.
bool HasActivity(const ActivityState& state) {
  return state.PanelReady && state.BuildStatus == kBuildReady && state.WordsUsed > 0 &&
         FindActivity(state.ActivityType) != nullptr;
}

// whichForm 3 means both copies and 2 means teacher copies; any other value gives student copies.
std::string CopiesToPrint(int whichForm) {
  if (whichForm == 3) return Translate("Session", "student and teacher copies");
  return whichForm == 2 ? Translate("Session", "teacher copies")
                        : Translate("Session", "student copies");
}

// The window asks before an export replaces files; the command line, as
// command-line tools do, replaces them.
bool ConfirmReplacing(Prompts& prompts, const std::vector<std::filesystem::path>& files) {
  // Only the names of paths that exist are collected. A path whose exists() check fails with an
  // error counts as absent, so no question is asked about it.
  std::vector<std::string> existing;
  for (const auto& file : files) {
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) existing.push_back(file.filename().string());
  }
  if (existing.empty()) return true;
  if (existing.size() == 1) {
    return prompts.Confirm(
        Arg(Translate("Session", "\"%1\" already exists.\r\rReplace it?"), existing[0]));
  }
  // At most three names go into the question: with five existing files, for example, the text
  // names the first three followed by ", ..." and gives the count 5.
  std::string names;
  constexpr size_t kNamed = 3;
  for (size_t i = 0; i < existing.size() && i < kNamed; ++i) {
    names += (i ? ", " : "") + existing[i];
  }
  if (existing.size() > kNamed) names += ", ...";
  const int count = static_cast<int>(existing.size());
  return prompts.Confirm(
      Arg(Translate("Session", "%n of the files to be saved already exist (%1).\r\rReplace them?",
                    nullptr, count),
          names));
}

}  // namespace

// Bingo counts pages as BingoForms, raised to at least 1, and doubles the cards when BingoPage is
// 2: BingoForms 3 at two cards a page gives 3 pages and 6 cards. Word searches give WSForms forms,
// also at least 1, and name the copies chosen. Every other type gives an empty string, so no
// status text is shown.
std::string MultipleFormsSummary(const ActivityState& activity, const Settings& settings) {
  if (activity.ActivityType == kBingo) {
    const int pages = std::max(settings.BingoForms, 1);
    const int cards = pages * (settings.BingoPage == 2 ? 2 : 1);
    return Arg(Translate("Session", "%n page(s) of bingo cards will print (%1).", nullptr, pages),
               Translate("Session", "%n card(s)", nullptr, cards));
  }
  if (IsWordSearchType(activity.ActivityType)) {
    const int forms = std::max(settings.WSForms, 1);
    return Arg(Translate("Session", "%n form(s) will print (%1).", nullptr, forms),
               CopiesToPrint(settings.WhichForm));
  }
  return std::string();
}

// A cancelled dialogue returns false and leaves the range and the to-file flag as they were.
// Otherwise both are kept for the rest of the print request.
bool Session::AskPrintOptions() {
  const std::optional<PrintChoice> choice = prompts_.ChoosePrint(printRequest_);
  if (!choice) return false;
  printRange_ = PageRange{choice->pages};
  printedToFile_ = choice->toFile;
  return true;
}

// Resets the range and the to-file flag, so nothing from the last job carries over into this one.
void Session::BeginPrintRequest(const std::string& title, const std::string& summary,
                                int pageCount) {
  printRequest_ = PrintRequest{title, summary, pageCount};
  printRange_ = PageRange{};
  printedToFile_ = false;
}

// Clearing PrnCheck makes the next print open the printer review again.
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

// Refuses with a Failed outcome instead of a prompt, so each caller decides how to show the
// message.
LoopOutcome Session::PrintActivityTo(PageSink& printer, bool multipleForms) {
  if (!HasActivity(activity)) {
    LoopOutcome refused;
    refused.status = LoopOutcome::Status::Failed;
    refused.message = Translate("Session", kNothingToPrintMessage);
    return refused;
  }
  const std::string_view typeName = ActivityTypeName(activity.ActivityType);
  const std::string name =
      typeName.empty() ? std::string() : Translate("Activities", typeName.data());
  if (multipleForms) {
    const std::string summary = MultipleFormsSummary(activity, settings);
    BeginPrintRequest(Arg(Translate("Session", "Print Multiple Forms - %1"), name), summary, 0);
    if (!summary.empty()) view_.SetStatusText(4, summary);
  } else {
    // Bingo prints the one page shown.
    BeginPrintRequest(Arg(Translate("Session", "Print - %1"), name), std::string(),
                      activity.ActivityType == kBingo ? 0 : canvas.PageCount);
  }
  // A set of forms is a new job: the print dialogue always opens, with one
  // copy of each form, not the copies of the last job.
  const int reviewBefore = settings.PrnCheck;
  if (multipleForms) {
    printRequest_.oneCopy = true;
    settings.PrnCheck = 0;
  }
  OutputPort port(*this);
  const LoopOutcome out =
      multipleForms ? PrintActivityForms(port, printer) : PrintActivity(port, printer);
  // The restore happens before EndPrintRequest, which can still zero PrnCheck if the output went
  // to a file.
  if (multipleForms && out.status == LoopOutcome::Status::Cancelled) settings.PrnCheck = reviewBefore;
  EndPrintRequest();
  NotifyPanel();
  return out;
}

void Session::ProgPrnSingleBtnClick() {
  if (!HasActivity(activity)) {
    prompts_.Error(Translate("Session", kNothingToPrintMessage));
    return;
  }
  // Without a sink factory the click does nothing and shows no message.
  if (!sinks_) return;
  const std::unique_ptr<PageSink> printer = sinks_->PrinterSink(activityCaption_);
  const LoopOutcome out = PrintActivityTo(*printer, false);
  if (out.status == LoopOutcome::Status::Failed) prompts_.Error(out.message);
}

void Session::ProgPrnMultiBtnClick() {
  if (!HasActivity(activity)) {
    prompts_.Error(Translate("Session", kNothingToPrintMessage));
    return;
  }
  if (!sinks_) return;
  const std::unique_ptr<PageSink> printer = sinks_->PrinterSink(activityCaption_);
  const LoopOutcome out = PrintActivityTo(*printer, true);
  if (out.status == LoopOutcome::Status::Failed) prompts_.Error(out.message);
}

void Session::ProgPrnSetBtnClick() { prompts_.PrinterSetup(); }

// Text export runs without the HasActivity check. Quiz formats check it only when the format
// accepts the type, so a refusal outranks the nothing-to-save message. HTML, PDF and images all
// need a built activity, and PDF and images also need sinks and page metrics.
ExportOutcome Session::ExportActivity(const ExportTarget& target) {
  ExportOutcome out;
  const int type = activity.ActivityType;
  if (target.format == ExportFormat::Txt) {
    const TextExportOutcome text = ExportActivityText(target, activity, settings, texts, list);
    out.ok = text.ok;
    // refused marks a failure caused by the type itself rather than by writing, and
    // ProgSaveActBtnClick shows such failures as information, not as an error.
    out.refused = !text.ok && !TextSaveRefusal(type).empty();
    out.message = text.message;
    if (text.ok) out.files.push_back(text.path);
    return out;
  }
  if (target.format == ExportFormat::MoodleXml || target.format == ExportFormat::Gift) {
    const std::string refusal = quiz::QuizRefusal(type, target.format);
    // When the quiz format refuses this type, ExportActivityQuiz runs anyway and its refusal
    // message is what gets reported.
    if (refusal.empty() && !HasActivity(activity)) {
      out.message = Translate("Session", kNothingToSaveMessage);
      return out;
    }
    LayoutContext ctx{activity, settings, texts, list, geometry, canvas, printObject};
    const quiz::QuizExportOutcome quiz =
        quiz::ExportActivityQuiz(target, activity, settings, list, PrintedDirectionsText(ctx));
    out.ok = quiz.ok;
    out.refused = quiz.refused;
    out.message = quiz.message;
    if (quiz.ok) out.files.push_back(quiz.path);
    return out;
  }
  if (!HasActivity(activity)) {
    out.message = Translate("Session", kNothingToSaveMessage);
    return out;
  }
  if (target.format == ExportFormat::Html) {
    LayoutContext ctx{activity, settings, texts, list, geometry, canvas, printObject};
    // Only a value of exactly 1 turns on the solution or the accent-insensitive checking; any
    // other value turns it off.
    const html::HtmlOptions options{programState.HtmlShowSolution == 1,
                                    programState.HtmlIgnoreAccents == 1,
                                    programState.SpellLanguage};
    const html::HtmlExportOutcome html =
        html::ExportActivityHtml(target, ctx, options, [this] { NewActivity(); });
    out.ok = html.ok;
    out.message = html.message;
    out.files = html.files;
    NotifyPanel();
    return out;
  }
  if (!sinks_) {
    out.message = Translate("Session", "Pages cannot be saved here.");
    return out;
  }
  // Page metrics must be in place before any page is drawn; if the page size cannot be read,
  // nothing is written.
  if (!SetUpActivityPageMetrics()) {
    out.message = Translate("Session", "The printer's page size could not be read.");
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
    // The PDF path is recorded only when the loop is Done, whereas image pages are recorded from
    // pageNames whatever the status.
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

// Gathers every value that decides the names and the number of export files. Form counts are
// raised to at least 1, as MultipleFormsSummary does, so the replace question and the description
// list the same files that ExportFilePaths predicts.
std::vector<std::filesystem::path> Session::ExportFilesFor(const ExportTarget& target) {
  ImageNaming naming;
  naming.base = target.base;
  naming.activityType = activity.ActivityType;
  naming.actFileName = settings.ActFileName;
  naming.whichForm = settings.WhichForm;
  naming.bingoForms = std::max(settings.BingoForms, 1);
  naming.wsForms = std::max(settings.WSForms, 1);
  naming.pageCount = canvas.PageCount;
  naming.bingoCardsPerPage = settings.BingoPage;
  return ExportFilePaths(target, naming);
}

// Runs while the chooser is open, in a fixed order: a name that cannot be split, then a text
// refusal, then a quiz refusal, then nothing-to-save, and only then the list of files.
std::string Session::DescribeExport(const std::filesystem::path& chosen) {
  const ExportTargetOutcome split = SplitExportName(chosen);
  if (!split.ok) return split.message;
  if (split.target.format == ExportFormat::Txt) {
    const std::string refusal = TextSaveRefusal(activity.ActivityType);
    if (!refusal.empty()) return refusal;
  }
  const std::string quizRefusal = quiz::QuizRefusal(activity.ActivityType, split.target.format);
  if (!quizRefusal.empty() && (split.target.format == ExportFormat::MoodleXml ||
                               split.target.format == ExportFormat::Gift)) {
    return quizRefusal;
  }
  if (!HasActivity(activity)) return Translate("Session", kNothingToSaveMessage);
  const std::vector<std::filesystem::path> files = ExportFilesFor(split.target);
  // At most eight names are listed: 11 files, for example, show eight names and "... and 3 more".
  constexpr size_t kShown = 8;
  const int count = static_cast<int>(files.size());
  std::string text = count == 1 ? Translate("Session", "Will write:")
                                : Translate("Session", "Will write %n files:", nullptr, count);
  for (size_t i = 0; i < files.size() && i < kShown; ++i) {
    std::error_code ec;
    const std::string name = files[i].filename().string();
    text += "\n" + (std::filesystem::exists(files[i], ec)
                        ? Arg(Translate("Session", "%1 (replaces the file there)"), name)
                        : name);
  }
  if (files.size() > kShown) {
    const int more = static_cast<int>(files.size() - kShown);
    text += "\n" + Translate("Session", "... and %n more", nullptr, more);
  }
  return text;
}

// The dialogue comes first, then the name is split, replacing is confirmed, the export runs, and
// finally the result goes to the status bar or a message box.
void Session::ProgSaveActBtnClick() {
  const ExportDialogStart start =
      ExportDialogDefaults(list.WLName1, list.WLDrive, folders.DefaultWordListFolder);
  // The dialogue keeps the last name given when the word list has none.
  if (!start.fileName.empty()) exportFileName_ = start.fileName;
  FileRequest request{Translate("Session", kExportDialogTitle), ExportActivityFilter(),
                      start.folder, exportFileName_};
  request.describe = [this](const std::filesystem::path& chosen) { return DescribeExport(chosen); };
  request.titleFor = ExportDialogTitleFor;
  const std::optional<std::filesystem::path> chosen = prompts_.ChooseExportFile(request);
  if (!chosen) return;
  exportFileName_ = chosen->filename().string();

  const ExportTargetOutcome split = SplitExportName(*chosen);
  if (!split.ok) {
    prompts_.Error(split.message);
    return;
  }
  // No replace question is asked when there is no activity or the text export refuses this type,
  // since nothing will be written and ExportActivity reports the reason.
  const bool refusedText = split.target.format == ExportFormat::Txt &&
                           !TextSaveRefusal(activity.ActivityType).empty();
  if (HasActivity(activity) && !refusedText &&
      !ConfirmReplacing(prompts_, ExportFilesFor(split.target))) {
    return;
  }
  const ExportOutcome out = ExportActivity(split.target);
  if (out.ok) {
    view_.SetStatusText(4, SavedFilesNotice(out.files));
    return;
  }
  // A failure without a message shows nothing at all.
  if (out.message.empty()) return;
  if (out.refused) {
    prompts_.Info(out.message);
  } else {
    prompts_.Error(out.message);
  }
}

// One file gives "Saved" with its name; five files name the first three followed by ", ..." along
// with the count 5. An empty list gives an empty notice.
std::string SavedFilesNotice(const std::vector<std::filesystem::path>& files) {
  if (files.empty()) return std::string();
  if (files.size() == 1)
    return Arg(Translate("Session", "Saved %1"), files.front().filename().string());
  std::string names;
  constexpr size_t kNamed = 3;
  for (size_t i = 0; i < files.size() && i < kNamed; ++i) {
    if (i > 0) names += ", ";
    names += files[i].filename().string();
  }
  if (files.size() > kNamed) names += ", ...";
  const int count = static_cast<int>(files.size());
  return Arg(Translate("Session", "Saved %n files: %1", nullptr, count), names);
}

// Nothing is copied unless at least one word was used and a clipboard exists.
void Session::ProgCopyBmpBtnClick() {
  if (activity.WordsUsed < 1 || !clipboard_) return;
  // The page shown at print resolution, so that it stays sharp pasted into
  // a document and printed from there.
  constexpr int kPictureDpi = 300;
  // Page size times 300, rounded to the nearest pixel: an 8.5 by 11 page gives 2550 by 3300
  // pixels. A size of zero or less skips straight to the fallback.
  const int width = static_cast<int>(geometry.PageWidth * kPictureDpi + 0.5f);
  const int height = static_cast<int>(geometry.PageHeight * kPictureDpi + 0.5f);
  Surface* picture = width > 0 && height > 0
                         ? clipboard_->PictureSurface(width, height, kPictureDpi,
                                                      geometry.ScreenPixelsPerInch)
                         : nullptr;
  // If no picture surface can be made, the preview picture is copied as it is on screen.
  if (!picture) {
    clipboard_->CopyPreviewPicture();
    return;
  }
  const int shown = canvas.ShowPage;
  const int pages = canvas.PageCount;
  OutputPort port(*this);
  // DrawPage rewrites the canvas mode and page; the saved values are put back afterwards so that
  // the window keeps showing the same page.
  port.DrawPage(*picture, shown, dmScreen, kPictureDpi, kPictureDpi, 0);  // no margin guide
  // The preview's own state is as it was.
  canvas.ShowPage = shown;
  canvas.PageCount = pages;
  canvas.Mode = dmScreen;
  clipboard_->CopyPicture();
}

// Any message is shown even when text is copied as well, and the text is copied only when there is
// some and a clipboard exists.
void Session::ProgCopyTxtBtnClick() {
  const ClipboardTextOutcome copy = ActivityClipboardText(activity, settings, texts, list);
  if (!copy.message.empty()) prompts_.Info(copy.message);
  if (copy.hasText && clipboard_) clipboard_->CopyText(copy.text);
}

}  // namespace lexi
