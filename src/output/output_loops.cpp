#include "output/output_loops.h"

#include <algorithm>
#include <functional>

#include "activities/catalogue.h"
#include "activities/generators.h"
#include "layout/page_frame.h"
#include "text/translate.h"

namespace lexi {
namespace {

constexpr int kStudent = 1;
constexpr int kTeacher = 2;
constexpr int kBothCopies = 3;

using Status = LoopOutcome::Status;

// One job or document on a sink: writes pages, tests for an abort, and
// remembers why it stopped.
class Job {
 public:
  Job(OutputDriver& driver, PageSink& sink) : d_(driver), sink_(sink) {}

  // Lets the window run and reports an abort; printing tests this between
  // pages, export never does.
  bool Aborted() {
    d_.ProcessPendingEvents();
    if (d_.AbortRequested()) {
      if (out_.status == Status::Done) out_.status = Status::Aborted;
      return true;
    }
    return false;
  }

  bool Stopped() const { return out_.status != Status::Done; }

  // One page on a fresh sink page; false (and the loops stop) when the sink
  // or the drawing failed.
  bool Write(int page, DrawMode mode, int marginGuide, const std::string& name = {}) {
    if (Stopped()) return false;
    Surface* surface = sink_.StartPage(name);
    if (!surface) return Fail(sink_.LastError());
    const LayoutOutcome drawn = d_.DrawPage(*surface, page, mode, sink_.PixelsPerInchX(),
                                            sink_.PixelsPerInchY(), marginGuide);
    if (!sink_.EndPage()) return Fail(sink_.LastError());
    if (!drawn.ok) return Fail(drawn.message);
    ++out_.pages;
    if (!name.empty()) out_.pageNames.push_back(name);
    return true;
  }

  // A printed page at the printer's scale, never with the margin guide.
  bool Print(int page) { return Write(page, dmPrinter, kMarginGuideNever); }

  // The pages of the current form as this sink gives them, counted on its
  // own surface; the preview's count when the sink cannot measure.
  int Count(DrawMode mode) {
    Surface* measure = sink_.MeasureSurface();
    if (!measure) return d_.PageCount();
    return d_.CountPages(*measure, mode, sink_.PixelsPerInchX(), sink_.PixelsPerInchY());
  }

  bool Fail(const std::string& message) {
    out_.status = Status::Failed;
    out_.message =
        message.empty() ? Translate("Output", "The pages could not be written.") : message;
    return false;
  }

  // Begins the sink, runs the body and ends the sink whatever happened in
  // the body, so that a job or document is always closed.
  LoopOutcome Run(const std::function<void(Job&)>& body) {
    if (!sink_.Begin()) {
      Fail(sink_.LastError());
      return out_;
    }
    struct EndGuard {
      PageSink& sink;
      bool ended = false;
      ~EndGuard() {
        if (!ended) sink.End();
      }
    } guard{sink_};
    body(*this);
    guard.ended = true;
    if (out_.status == Status::Failed) sink_.Discard();
    if (!sink_.End() && out_.status != Status::Failed) Fail(sink_.LastError());
    return out_;
  }

 private:
  OutputDriver& d_;
  PageSink& sink_;
  LoopOutcome out_;
};

// A layout that claims to go on for ever still ends here.
constexpr int kMostPages = 1000;

// Pages 1 to count through writePage, then further pages while the layout
// goes on past the last one written (follow: the activities whose pages
// are broken by their items' heights). False when a page failed or the
// loop was aborted.
bool WritePages(OutputDriver& d, Job& job, int count, bool testAbort, bool follow,
                const std::function<bool(int)>& writePage) {
  for (int p = 1; p <= count || (follow && p > 1 && p <= kMostPages && d.PageContinues()); ++p) {
    if (testAbort && job.Aborted()) return false;
    if (!writePage(p)) return false;
  }
  return true;
}

// The preview shows the page written, or its own last page when the output
// has more pages than the preview.
void ShowOnPreview(OutputDriver& d, int page) {
  d.ShowPreviewPage(std::min(page, std::max(d.PageCount(), 1)));
}

bool BreaksByItems(int type) {
  return type != kBingo && type != kFlashCards;
}

LoopOutcome Cancelled() {
  LoopOutcome out;
  out.status = Status::Cancelled;
  return out;
}

bool IsListFamily(int type) { return FamilyOf(type) == ActivityFamily::kList; }

// The copies a form is made of: Student then Teacher for Both Copies, else
// the selected form alone.
std::vector<int> CopiesOf(int whichForm) {
  if (whichForm == kBothCopies) return {kStudent, kTeacher};
  return {whichForm == kTeacher ? kTeacher : kStudent};
}

// Printing leaves the preview on page 1 and the abort flag cleared.
void AfterPrintJob(OutputDriver& d) {
  d.AbortRequested() = false;
  d.SetUpPageMetrics();
  d.ShowPreviewPage(1);
}

// Every page of the current form within the chosen range, printed with an
// abort test before each.
bool PrintPages(OutputDriver& d, Job& job) {
  const PageRange range = d.PrintRange();
  return WritePages(d, job, job.Count(dmPrinter), true, BreaksByItems(d.State().ActivityType),
                    [&](int p) { return !range.Contains(p) || job.Print(p); });
}

void PrintPageBody(OutputDriver& d, Job& job) {
  Settings& o = d.Options();
  const int type = d.State().ActivityType;
  if (type == kBingo) {
    job.Print(d.ShownPage() < 1 ? 1 : d.ShownPage());
  } else if (type == kFlashCards) {
    PrintPages(d, job);
  } else if (IsListFamily(type)) {
    if (o.WhichForm == kBothCopies) {
      for (int copy : {kStudent, kTeacher}) {
        if (job.Aborted()) break;
        o.WhichForm = copy;
        if (!PrintPages(d, job)) break;
        if (copy == kStudent) d.ResetPreviewFont();
      }
      o.WhichForm = kBothCopies;
    } else {
      PrintPages(d, job);
      d.ResetPreviewFont();
    }
  } else if (IsWordSearchType(type)) {
    if (o.WhichForm == kBothCopies) {
      for (int copy : {kStudent, kTeacher}) {
        if (job.Aborted()) break;
        o.WhichForm = copy;
        d.FillEmptyCells();
        d.BuildSearchClueList();
        d.RedrawActivityPreview();
        const PageRange range = d.PrintRange();
        WritePages(d, job, job.Count(dmPrinter), true, true, [&](int p) {
          if (!range.Contains(p)) return true;
          ShowOnPreview(d, p);
          return job.Print(p);
        });
        if (job.Stopped()) break;
      }
      o.WhichForm = kBothCopies;
    } else {
      PrintPages(d, job);
    }
  }
}

// Marks the pages drawn while it lives as form `form` of `forms` (only a set
// of two or more is labelled), and ends the set when it goes.
class FormOfSet {
 public:
  explicit FormOfSet(OutputDriver& d) : d_(d) {}
  ~FormOfSet() {
    d_.State().FormInSet = 0;
    d_.State().FormsInSet = 0;
    d_.State().BingoEarlierCards.clear();
  }
  void Set(int form, int forms) {
    d_.State().FormInSet = forms > 1 ? form : 0;
    d_.State().FormsInSet = forms > 1 ? forms : 0;
  }

 private:
  OutputDriver& d_;
};

// Bingo pages of a set: the cards on screen, then a new set of cards per
// page, each sharing no row, column or diagonal with a card printed before.
// writePage(i) writes page i; false stops the set. beforeNew runs before
// each new set of cards is made.
void BingoForms(OutputDriver& d, const std::function<bool(int)>& writePage,
                const std::function<void()>& beforeNew = {}) {
  const int pages = d.Options().BingoForms < 1 ? 1 : d.Options().BingoForms;
  FormOfSet set(d);
  d.State().BingoEarlierCards.clear();
  for (int i = 1; i <= pages; ++i) {
    if (i > 1) {
      if (beforeNew) beforeNew();
      ActivityState& s = d.State();
      s.BingoEarlierCards.push_back(BingoCard(s, 1));
      if (d.Options().BingoPage == 2) s.BingoEarlierCards.push_back(BingoCard(s, 2));
      d.NewActivity();
    }
    set.Set(i, pages);
    if (!writePage(i)) break;
  }
}

// The forms of a word search: each a new grid when there are several, each
// copy with new consonants, fitted to one page when that is asked for, its
// pages counted as `mode` draws them. writePage draws page p of form f,
// copy c, which has `pages` pages as counted.
void WordSearchForms(OutputDriver& d, Job& job, bool testAbort, DrawMode mode,
                     const std::function<bool(int f, int c, int p, int pages)>& writePage) {
  Settings& o = d.Options();
  const int forms = o.WSForms < 1 ? 1 : o.WSForms;
  const int chosen = o.WhichForm;
  FormOfSet set(d);
  for (int f = 1; f <= forms; ++f) {
    if (testAbort && job.Aborted()) break;
    d.SetUpPageMetrics();
    if (forms > 1) d.NewActivity();
    set.Set(f, forms);
    for (int copy : CopiesOf(chosen)) {
      if (testAbort && job.Aborted()) break;
      o.WhichForm = copy;
      d.FillEmptyCells();
      d.BuildSearchClueList();
      d.State().FormNumber += 1;
      d.RedrawActivityPreview();
      d.FitSearchToOnePage();
      const int pages = job.Count(mode);
      WritePages(d, job, pages, testAbort, true,
                 [&](int p) { return writePage(f, copy, p, pages); });
      if (job.Stopped()) break;
    }
    d.ShowFittedSearchValues();
    o.WhichForm = chosen;
    if (job.Stopped()) break;
  }
}

}  // namespace

bool ReviewPrinterSetup(OutputDriver& d) {
  Settings& o = d.Options();
  if (o.PrnCheck == 0 || o.PrnAlways == 1) {
    o.PrnCheck = 1;
    if (!d.PrinterSetupDialog()) return false;
  }
  return true;
}

LoopOutcome PrintActivity(OutputDriver& d, PageSink& printer) {
  if (!ReviewPrinterSetup(d)) return Cancelled();
  d.AbortRequested() = false;
  const LoopOutcome out = Job(d, printer).Run([&](Job& job) { PrintPageBody(d, job); });
  AfterPrintJob(d);
  return out;
}

LoopOutcome PrintActivityForms(OutputDriver& d, PageSink& printer) {
  const int type = d.State().ActivityType;
  if (type != kBingo && !IsWordSearchType(type)) return {};
  if (!ReviewPrinterSetup(d)) return Cancelled();
  d.AbortRequested() = false;
  const LoopOutcome out = Job(d, printer).Run([&](Job& job) {
    if (type == kBingo) {
      // NewActivity numbers the cards on, so the numbers run 1, 2, 3...
      // across pages.
      BingoForms(
          d, [&](int) { return !job.Aborted() && job.Print(1); },
          [&] { d.ResetPreviewFont(); });
    } else {
      WordSearchForms(d, job, true, dmPrinter, [&](int, int, int p, int) {
        ShowOnPreview(d, p);
        return job.Print(p);
      });
    }
  });
  AfterPrintJob(d);
  return out;
}

LoopOutcome ExportActivityPdf(OutputDriver& d, PageSink& pdf) {
  const LoopOutcome out = Job(d, pdf).Run([&](Job& job) {
    Settings& o = d.Options();
    const int type = d.State().ActivityType;
    // Each page is shown on the preview before it goes into the document.
    const auto write = [&](int previewPage, int page) {
      ShowOnPreview(d, previewPage);
      return job.Write(page, dmPrinter, kMarginGuideNever);
    };
    if (type == kBingo) {
      BingoForms(d, [&](int) { return write(1, 1); });
    } else if (type == kFlashCards) {
      WritePages(d, job, job.Count(dmPrinter), false, false, [&](int p) { return write(1, p); });
    } else if (IsListFamily(type)) {
      const int chosen = o.WhichForm;
      for (int copy : CopiesOf(chosen)) {
        o.WhichForm = copy;
        WritePages(d, job, job.Count(dmPrinter), false, true, [&](int p) { return write(p, p); });
        if (job.Stopped()) break;
      }
      o.WhichForm = chosen;
    } else if (IsWordSearchType(type)) {
      WordSearchForms(d, job, false, dmPrinter, [&](int, int, int p, int) { return write(p, p); });
    }
  });
  d.ShowPreviewPage(1);
  return out;
}

LoopOutcome ExportActivityImages(OutputDriver& d, PageSink& images, const ExportTarget& target) {
  Settings& o = d.Options();
  ImageNaming naming;
  naming.base = target.base;
  naming.activityType = d.State().ActivityType;
  naming.actFileName = o.ActFileName;
  naming.whichForm = o.WhichForm;
  naming.bingoForms = o.BingoForms < 1 ? 1 : o.BingoForms;
  naming.wsForms = o.WSForms < 1 ? 1 : o.WSForms;

  const LoopOutcome out = Job(d, images).Run([&](Job& job) {
    // Every image is the preview bitmap with the page drawn on it. A page
    // past the count (the layout went on) still gets a name of its own.
    int count = 1;
    const auto write = [&](int form, int copy, int page) {
      d.SetUpPageMetrics();
      naming.pageCount = std::max(count, page);
      const std::string name =
          ExportPath(target, ImageExportName(naming, form, copy, page)).string();
      return job.Write(page, dmScreen, kMarginGuideAllowed, name);
    };
    const auto counted = [&] {
      count = job.Count(dmScreen);
      return count;
    };
    const int type = naming.activityType;
    if (type == kBingo) {
      BingoForms(d, [&](int i) { return write(i, kStudent, 1); });
    } else if (type == kFlashCards) {
      WritePages(d, job, counted(), false, false, [&](int p) { return write(1, kStudent, p); });
    } else if (IsListFamily(type)) {
      const int chosen = o.WhichForm;
      for (int copy : CopiesOf(chosen)) {
        o.WhichForm = copy;
        WritePages(d, job, counted(), false, true, [&](int p) { return write(1, copy, p); });
        if (job.Stopped()) break;
      }
      o.WhichForm = chosen;
    } else if (IsWordSearchType(type)) {
      WordSearchForms(d, job, false, dmScreen, [&](int f, int copy, int p, int pages) {
        count = pages;
        return write(f, copy, p);
      });
    }
  });
  d.ShowPreviewPage(1);
  return out;
}

}  // namespace lexi
