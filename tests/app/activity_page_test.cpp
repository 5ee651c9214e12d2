// The "Print Act" page and the word list print page in the window: choosing
// activities, the options column, paging, export, the clipboard, printing
// to a PDF-format printer, and the word list preview.
#include "app/activity_page.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QToolBar>
#include <functional>

#include "activities/catalogue.h"
#include "app/help_window.h"
#include "app/options_panel_widget.h"
#include "app/preview_widget.h"
#include "app/wordlist_print_page.h"
#include "window_fixture.h"

namespace lexi::testing {
namespace {

// Scripted prompts whose "let the window run" can act, as a click on
// "Abort Printing" between two printed pages would.
class LoopPrompts : public ScriptedPrompts {
 public:
  // Called with the 1-based count of ProcessPendingEvents calls so far, so a test can act on one
  // chosen call, such as the second; when empty, the pump only counts.
  std::function<void(int)> onEvents;  // with the number of the call
  int eventRuns = 0;
  // Counts the call before running onEvents, so the first pump passes 1 and each later one passes
  // the next number.
  void ProcessPendingEvents() override {
    ++eventRuns;
    if (onEvents) onEvents(eventRuns);
  }
};

// Fifty words with clues of a few words each.
std::string WordList(int count) {
  // Fifty entries; the loop below also stops at 50, so asking for more still gives at most fifty
  // words.
  static const char* const words[] = {
      "apple",  "banana", "cherry",  "damson",  "elder",  "fig",    "grape",   "guava",  "kiwi",
      "lemon",  "lime",   "mango",   "melon",   "nectar", "olive",  "orange",  "papaya", "peach",
      "pear",   "plum",   "quince",  "raisin",  "sloe",   "tomato", "ugli",    "walnut", "yam",
      "almond", "acorn",  "beet",    "carrot",  "celery", "chive",  "cress",   "endive", "fennel",
      "garlic", "kale",   "leek",    "lentil",  "marrow", "onion",  "parsnip", "pea",    "pepper",
      "potato", "radish", "shallot", "spinach", "turnip"};
  // The first line is the list's title; each later line is a word, a comma and a quoted clue,
  // ending in CR LF. WordList(2) gives the title plus an "apple" line and a "banana" line.
  std::string text = "Fruit and Vegetables\r\n";
  // A count of zero or less leaves only the title line.
  for (int i = 0; i < count && i < 50; ++i) {
    text +=
        std::string(words[i]) + ",\"a clue about the " + words[i] + " in a garden or a shop\"\r\n";
  }
  return text;
}

// Counts dark pixels as a rough measure of how much was drawn. It samples every second row and
// column, so an all-black 100 by 100 image gives 50 * 50 = 2500. A pixel counts when its gray
// level is below 128.
int InkPixels(const QImage& image) {
  int ink = 0;
  for (int y = 0; y < image.height(); y += 2) {
    // Reading each row as QRgb values needs an image that stores 32 bits per pixel.
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); x += 2) ink += qGray(line[x]) < 128 ? 1 : 0;
  }
  return ink;
}

// Counts pages by matching page objects in the raw bytes of the file; the [^s] keeps the "/Type
// /Pages" tree nodes out of the count. A file that cannot be read gives an empty string and 0
// pages.
int PdfPages(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), {});
  static const QRegularExpression page(R"(/Type\s*/Page[^s])");
  // Latin-1 turns each byte into one character, so binary streams in the PDF cannot break the
  // conversion before the match.
  return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

class ActivityPageTest : public WindowTest {
 protected:
  // Writes a list of the given number of words into the default word list folder and opens a new
  // window on it, as if it were named on the command line. The window uses the loop prompts and
  // seed 7, so random choices repeat from run to run. The fixture keeps ownership of the window.
  TMainForm& OpenList(int words = 30) {
    WriteText(folders.DefaultWordListFolder / "list.wlc", WordList(words));
    TMainForm::Options options;
    options.folders = folders;
    options.prompts = &loop;
    options.seed = 7;
    options.commandLineFile = folders.DefaultWordListFolder / "list.wlc";
    window = std::make_unique<TMainForm>(options);
    window->show();
    // Events are pumped after the first activation so queued work has finished before a test reads
    // the window.
    window->ActivateFirstTime();
    QApplication::processEvents();
    return *window;
  }

  // These shortcuts dereference the fixture's window, so they are only valid once a window has
  // been opened.
  ActivityPage& Page() { return *window->ActivityPg(); }
  Session& S() { return window->session(); }
  template <typename T>
  T* Find(const char* name) {
    // A name that is not found is reported as a failure that names it, but the null pointer is
    // still returned to the caller.
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString Text(const char* label) { return Find<QLabel>(label)->text(); }
  void Choose(int type) {
    // The ASSERT returns from Choose when the type is not in the catalogue, so no menu action is
    // triggered for it.
    const ActivityInfo* info = FindActivity(type);
    ASSERT_NE(info, nullptr);
    // The activity is chosen through its menu action, found by the catalogue's MenuItem name, just
    // as a user would choose it.
    Trigger(std::string(info->MenuItem).c_str());
    QApplication::processEvents();
  }
  QString ShownOptionsPage() {
    // The options column is a stack with one page per activity; the object name of the page on top
    // identifies which one is showing.
    return Find<QStackedWidget>("PrnActSetNBook")->currentWidget()->objectName();
  }
  // The PDF-format printer in place of the system's; its output file.
  std::filesystem::path PrintToPdf(const std::string& name) {
    // The page takes ownership of this PDF-format printer, so each later print in the test writes
    // to the returned file, where PdfPages can count the result.
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    const std::filesystem::path file = root / name;
    printer->setOutputFileName(QString::fromStdString(file.string()));
    Page().UsePrinter(std::move(printer));
    return file;
  }
  // Raises the page count: the activity's font at its largest.
  void LargestFont() {
    // Setting the value runs the spin box's change handling; the events pass lets any queued
    // redraw finish before the page count is read.
    Find<QSpinBox>("ProgFontSize")->setValue(24);
    QApplication::processEvents();
  }

  // Every window opened by OpenList reports its prompts, file requests, beeps and messages here,
  // which the tests then count.
  LoopPrompts loop;
};

TEST_F(ActivityPageTest, EveryActivityShowsItsOptionsPageTypeLabelCaptionAndAPreview) {
  TMainForm& w = OpenList();
  // SCOPED_TRACE adds the activity's name to each failure inside this loop.
  for (const ActivityInfo& info : Activities()) {
    SCOPED_TRACE(std::string(info.Name));
    Choose(info.Type);
    EXPECT_EQ(w.PageWidget(lexi::Page::PrintAct)->isVisible(), true);
    EXPECT_EQ(ShownOptionsPage(),
              QString::fromLatin1(info.OptionsPage.data(),
                                  static_cast<qsizetype>(info.OptionsPage.size())));
    EXPECT_EQ(Text("ProgTypeLbl").toStdString(), std::string(info.Name));
    // The title is the program title, then the activity's title part, then the name of the word
    // list file without its extension.
    EXPECT_EQ(w.windowTitle().toStdString(),
              std::string(kProgramTitle) + std::string(info.TitlePart) + "list");
    const QImage& image = Page().View().Image();
    // More than 500 dark samples is the test's sign that something was drawn; a blank preview
    // gives none.
    EXPECT_GT(InkPixels(image), 500);
    // The paint box is at least one pixel wider than the drawn image.
    EXPECT_GE(Page().Preview()->PaintBox()->width(), image.width() + 1);
    auto* pageLabel = Find<QLabel>("ProgPgNumLbl");
    // Bingo and Magic Squares hide the page label; every other activity shows "Page 1 of N", where
    // N is the canvas page count.
    if (info.Type == kBingo || info.Type == kMagicSquares) {
      EXPECT_FALSE(pageLabel->isVisibleTo(&w));
    } else {
      EXPECT_TRUE(pageLabel->isVisibleTo(&w));
      EXPECT_EQ(pageLabel->text(), QString("Page 1 of %1").arg(S().canvas.PageCount));
    }
    // The button for printing several forms is shown only for Bingo and for the word search types.
    EXPECT_EQ(Find<QPushButton>("ProgPrnMultiBtn")->isVisibleTo(&w),
              info.Type == kBingo || IsWordSearchType(info.Type));
  }
  // The log may be empty; when it is not, it must hold no error lines.
  EXPECT_TRUE(loop.log.empty() || loop.Count("error: ") == 0);
}

TEST_F(ActivityPageTest, GoToActivitiesShowsTheOfferedActivityWithNothingBuilt) {
  TMainForm& w = OpenList();
  Find<QPushButton>("GoToActBtn")->click();
  QApplication::processEvents();
  EXPECT_TRUE(w.PageWidget(lexi::Page::PrintAct)->isVisible());
  EXPECT_EQ(Text("ProgTypeLbl"), "Choose Activity");
  // Before any choice is made, the stack shows the BingoPg page, the type label asks for a choice,
  // the page label is empty and the title is only the list name.
  EXPECT_EQ(ShownOptionsPage(), "BingoPg");
  EXPECT_EQ(Text("ProgPgNumLbl"), "");
  EXPECT_EQ(w.windowTitle(), "list");
  // Nothing is shown until an activity is chosen.
  EXPECT_EQ(S().activity.WordsUsed, 0);
  // The Bingo tool bar action is enough to build and draw the activity.
  Action("BinBtn")->trigger();
  EXPECT_EQ(Text("ProgTypeLbl"), "Bingo");
  EXPECT_GT(InkPixels(Page().View().Image()), 500);
}

TEST_F(ActivityPageTest, MenuToolBarsAndHintsAreThoseOfTheDesign) {
  TMainForm& w = OpenList();
  QStringList menu;
  // Each entry is written as text=data and each separator as "-". Activity entries carry their
  // type number as data; the tool bar commands have none, so their entries end with "=".
  for (QAction* a : w.ActivityMenu()->actions()) {
    menu << (a->isSeparator() ? QString("-") : a->text() + "=" + a->data().toString());
  }
  EXPECT_EQ(menu,
            QStringList({"&Bingo Cards=1", "&Crypto Lists=2", "&Fill-in-the-Blanks=3",
                         "Flas&h Cards=4", "-", "&Juggle Letters=6", "&Magic Squares=9",
                         "M&atching Quiz=10", "M&ultiple Choice=11", "-", "&Search / Clues=13",
                         "Search / First &Letter=14", "Search / &Words=15", "-",
                         // The tool bars' commands, for the keyboard.
                         "&New Activity=", "S&ave Activity...=", "Copy &Picture=", "Copy &Text=",
                         "-", "Pre&vious Page=", "Ne&xt Page=", "Change Preview Wi&dth=",
                         "&Whole Page=", "-", "Print Pa&ge=", "Print Set&Up=",
                         "Activity &Help="}));
  QStringList bar;
  for (QAction* a : Find<QToolBar>("PActActivityBar")->actions()) {
    bar << (a->isSeparator() ? QString("-") : a->text());
  }
  // Only the first 14 tool bar entries are compared: the activity buttons and the separators
  // between them.
  EXPECT_EQ(bar.mid(0, 14), QStringList({"Bin", "Cry", "Fill", "Fla", "-", "Jug", "Mag", "Mat",
                                         "Mult", "-", "Wsc", "Wsf", "Wsw", "-"}));
  // Hints: the short part pops up, the long part goes to the status bar.
  const struct {
    // Each row gives an action's object name, its expected pop-up tip and its expected status bar
    // text.
    const char* name;
    const char* tip;
    const char* status;
  } hints[] = {
      {"BinBtn", "Bingo", "Bingo Cards"},
      {"WscBtn", "Word Search with Clues", "Words Search with Clues"},
      {"ProgNewActBtn", "New", "New activity"},
      {"ProgPrevPageBtn", "Previous Page", "Display previous page"},
      {"ProgNextPageBtn", "Next Page", "Display next page"},
      {"ProgPreviewBtn", "Change Preview Width", "Change Preview Width"},
      {"ProgPrnSingleBtn", "Print Page", "Print Page"},
      {"ProgPrnAbortBtn", "Abort Printing", "Abort Printing"},
      {"ProgPrnSetBtn", "Print SetUp", "Print SetUp"},
      {"ProgSaveActBtn", "Save", "Save displayed activity"},
      {"ProgCopyBmpBtn", "Copy Picture", "Copy displayed page to clipboard"},
      {"ProgCopyTxtBtn", "Copy Text", "Copy displayed page to clipboard"},
      {"WLPrevPageBtn", "Previous Page", "Display previous page"},
      {"WLPrintBtn", "Print Page", "Print Page"},
      {"WLCancelPrnBtn", "Abort Printing", "Abort Printing"},
      {"EditWLBtn", "Edit Word List", "Edit Word List"},
  };
  for (const auto& h : hints) {
    QAction* a = Action(h.name);
    // A missing action ends the test here, before it is dereferenced.
    ASSERT_NE(a, nullptr) << h.name;
    EXPECT_EQ(a->toolTip(), h.tip) << h.name;
    EXPECT_EQ(a->statusTip(), h.status) << h.name;
  }
  EXPECT_EQ(Find<QWidget>("ProgFontName")->statusTip(), "Activity font name - for clues");
  EXPECT_EQ(Find<QWidget>("ProgFontSize")->statusTip(), "Activity font size");
  EXPECT_EQ(Find<QWidget>("ListFontName")->toolTip(), "Font Name");
  // The word list font size cannot be set above 24.
  EXPECT_EQ(Find<QSpinBox>("WLFontSize")->maximum(), 24);
}

TEST_F(ActivityPageTest, MirroringThePanelNeverCallsAHandlerBack) {
  OpenList();
  Choose(kMatching);
  const int formNumber = S().activity.FormNumber;
  const int wordsUsed = S().activity.WordsUsed;
  const double left = S().settings.LeftMargin;
  const int totalCols = S().settings.WSTotalCols;

  // The panel lives in the session as plain values; writing its fields changes no widget until
  // MirrorPanel copies them into the controls.
  OptionsPanel& p = S().panel;
  p.PActMaxWords.Value = 7;
  p.ProgLMargin.Value = 1.25;
  p.SeaTotalColumns.Value = 9;
  // A Checked value of 3 picks the third form, which is the PActBothRB button checked below.
  p.PActForm.Checked = 3;
  p.PActBSpacerCBox.Checked = !p.PActBSpacerCBox.Checked;
  p.HiddenEdit = "SECRET";
  p.ProgFontName = "Liberation Serif";
  Page().MirrorPanel();

  EXPECT_EQ(Find<QSpinBox>("PActMaxWords")->value(), 7);
  EXPECT_DOUBLE_EQ(Find<QDoubleSpinBox>("ProgLMargin")->value(), 1.25);
  EXPECT_EQ(Find<QSpinBox>("SeaTotalColumns")->value(), 9);
  EXPECT_TRUE(Find<QRadioButton>("PActBothRB")->isChecked());
  EXPECT_EQ(Find<QCheckBox>("PActBSpacerCBox")->isChecked(), p.PActBSpacerCBox.Checked);
  EXPECT_EQ(Find<QLineEdit>("HiddenEdit")->text(), "SECRET");
  EXPECT_EQ(Find<QFontComboBox>("ProgFontName")->currentText(), "Liberation Serif");
  // Nothing was rebuilt, redrawn into the settings or asked.
  EXPECT_EQ(S().activity.FormNumber, formNumber);
  EXPECT_EQ(S().activity.WordsUsed, wordsUsed);
  EXPECT_EQ(S().settings.LeftMargin, left);
  EXPECT_EQ(S().settings.WSTotalCols, totalCols);
  EXPECT_EQ(S().settings.WhichForm, 1);
  EXPECT_EQ(loop.Count("info: "), 0);
}

TEST_F(ActivityPageTest, OptionsRebuildRedrawOrWaitAsTheirControlsSay) {
  OpenList();
  Choose(kMatching);
  const int formNumber = S().activity.FormNumber;
  const QImage before = Page().View().Image().copy();

  // A new word count rebuilds at once: WordsUsed and the stored ActMatch setting both become 10,
  // and FormNumber goes up by one, from N to N + 1.
  Find<QSpinBox>("PActMaxWords")->setValue(10);
  EXPECT_EQ(S().activity.WordsUsed, 10);
  EXPECT_EQ(S().settings.ActMatch, 10);
  EXPECT_EQ(S().activity.FormNumber, formNumber + 1);
  EXPECT_NE(Page().View().Image(), before);

  const QImage tenWords = Page().View().Image().copy();
  // A margin change is stored in the settings and redraws the preview at the new margin.
  Find<QDoubleSpinBox>("ProgLMargin")->setValue(1.5);
  EXPECT_DOUBLE_EQ(S().settings.LeftMargin, 1.5);
  EXPECT_NE(Page().View().Image(), tenWords);

  Find<QRadioButton>("PActTeacherRB")->click();
  EXPECT_EQ(S().settings.WhichForm, 2);
  const int body = S().settings.BodySpacing;
  // The spacer check box flips BodySpacing between 0 and 1; 1 - body maps 0 to 1 and 1 to 0.
  Find<QCheckBox>("PActBSpacerCBox")->click();
  EXPECT_EQ(S().settings.BodySpacing, 1 - body);

  // The word search: the grid is resized by a build a moment after the
  // last change, without a word (see WordSearchSizeRebuildsAfterTheLastChange).
  Choose(kSearchWords);
  const auto grid = S().activity.KeyGrid;
  // The setting follows each quick change, but the grid is left as it was until the rebuild timer
  // fires; no message is shown.
  Find<QSpinBox>("SeaTotalColumns")->setValue(25);
  Find<QSpinBox>("SeaTotalColumns")->setValue(26);
  EXPECT_EQ(loop.Count("info: "), 0);
  EXPECT_EQ(S().settings.WSTotalCols, 26);
  EXPECT_EQ(S().activity.KeyGrid, grid);
  // Stopping the timer keeps its rebuild from running during the rest of this test.
  Page().SearchRebuildTimer()->stop();
  // The hidden phrase takes any script.
  auto* hidden = Find<QLineEdit>("HiddenEdit");
  hidden->setFocus();
  QTest::keyClicks(hidden, "SUN");
  // A key press with no key code that carries a non-Latin character, as an input method might
  // deliver it; the field and the WSHidden setting must keep it.
  QKeyEvent han(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\u4e00"));
  QApplication::sendEvent(hidden, &han);
  EXPECT_EQ(S().settings.WSHidden, "SUN\u4e00");
  // Word searches hide "Bold" and call the size their clue font size.
  EXPECT_FALSE(Find<QCheckBox>("PActBoldCBox")->isVisible());
  // The same label reads "Clue Font Size:" for word searches and "Size:" for Crypto Lists.
  EXPECT_EQ(Text("FontSizeLbl"), "Clue Font Size:");
  Choose(kCryptoList);
  EXPECT_TRUE(Find<QCheckBox>("PActBoldCBox")->isVisible());
  EXPECT_EQ(Text("FontSizeLbl"), "Size:");
}

TEST_F(ActivityPageTest, PagesTurnWithBeepsAtBothEndsAndARefreshReturnsToPageOne) {
  OpenList(50);
  Choose(kFillIn);
  // Fifty words at the largest font size are meant to need at least two pages; the ASSERT stops
  // the test when they do not.
  Find<QSpinBox>("PActMaxWords")->setValue(50);
  LargestFont();
  const int pages = S().canvas.PageCount;
  ASSERT_GE(pages, 2);
  QAction* prev = Action("ProgPrevPageBtn");
  QAction* next = Action("ProgNextPageBtn");
  // Previous stays enabled on page 1; triggering it there only beeps.
  EXPECT_TRUE(prev->isEnabled());

  prev->trigger();
  EXPECT_EQ(loop.Count("beep"), 1);
  const QImage first = Page().View().Image().copy();
  next->trigger();
  EXPECT_EQ(Text("ProgPgNumLbl"), QString("Page 2 of %1").arg(pages));
  EXPECT_NE(Page().View().Image(), first);
  // From page 2, pages - 2 more triggers reach the last page; with 4 pages, p = 2 and p = 3 reach
  // page 4, and the extra trigger below only beeps.
  for (int p = 2; p < pages; ++p) next->trigger();
  next->trigger();
  EXPECT_EQ(loop.Count("beep"), 2);
  EXPECT_EQ(Text("ProgPgNumLbl"), QString("Page %1 of %1").arg(pages));

  // A font size change rebuilds the activity, and the preview goes back to page 1.
  Find<QSpinBox>("ProgFontSize")->setValue(23);
  EXPECT_EQ(Text("ProgPgNumLbl"), QString("Page 1 of %1").arg(S().canvas.PageCount));

  // One page: both buttons off.
  Choose(kBingo);
  EXPECT_FALSE(prev->isEnabled());
  EXPECT_FALSE(next->isEnabled());
}

TEST_F(ActivityPageTest, ResizingRedrawsAtTheNewWidthAndKeepsThePageShown) {
  TMainForm& w = OpenList(50);
  Choose(kFillIn);
  Find<QSpinBox>("PActMaxWords")->setValue(50);
  LargestFont();
  ASSERT_GE(S().canvas.PageCount, 2);
  Action("ProgNextPageBtn")->trigger();
  const int width = Page().View().Image().width();

  // Making the window 200 pixels wider makes the preview image exactly 200 pixels wider, and page
  // 2 stays shown.
  w.resize(w.width() + 200, w.height() + 100);
  QApplication::processEvents();
  EXPECT_EQ(Page().View().Image().width(), width + 200);
  EXPECT_EQ(S().canvas.ShowPage, 2);
  EXPECT_EQ(Text("ProgPgNumLbl"), QString("Page 2 of %1").arg(S().canvas.PageCount));
  EXPECT_GT(InkPixels(Page().View().Image()), 500);

  // Actual size does not follow the window.
  Action("ProgPreviewBtn")->trigger();
  const int actual = Page().View().Image().width();
  w.resize(w.width() - 150, w.height());
  QApplication::processEvents();
  EXPECT_EQ(Page().View().Image().width(), actual);
}

TEST_F(ActivityPageTest, SaveWritesAPdfOfEveryPageAndABitmapOfThePreview) {
  OpenList();
  Choose(kCryptoList);
  const int pages = S().canvas.PageCount;
  // Each queued answer replies to one save dialogue, in order; the folder is created first because
  // saving does not create it.
  loop.fileAnswers.push_back(root / "out" / "unit.pdf");
  std::filesystem::create_directories(root / "out");
  Action("ProgSaveActBtn")->trigger();
  ASSERT_EQ(loop.fileRequests.size(), 1u);
  EXPECT_EQ(loop.fileRequests[0].title, "Save Activity as PDF file");
  EXPECT_EQ(loop.fileRequests[0].filter, kExportFilterQt);
  // The proposed name is the list file's name with a .pdf extension.
  EXPECT_EQ(loop.fileRequests[0].proposedName, "list.pdf");
  // The file is written with "-CR" added before the extension, and it holds every page of the
  // activity.
  const auto pdf = root / "out" / "unit-CR.pdf";
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_EQ(PdfPages(pdf), pages);

  // The answer's upper-case .BMP gives a lower-case .bmp file, with "-S" added and a page number
  // when there are several pages: "unit.BMP" with 3 pages gives "unit-CR-S1.bmp".
  loop.fileAnswers.push_back(root / "out" / "unit.BMP");
  Action("ProgSaveActBtn")->trigger();
  const auto bmp = root / "out" / (pages > 1 ? "unit-CR-S1.bmp" : "unit-CR-S.bmp");
  ASSERT_TRUE(std::filesystem::exists(bmp));
  const QImage saved(QString::fromStdString(bmp.string()));
  // The bitmap is the same size as the preview image.
  EXPECT_EQ(saved.size(), Page().View().Image().size());
  EXPECT_GT(InkPixels(saved), 500);
  EXPECT_EQ(loop.Count("error: "), 0);
}

TEST_F(ActivityPageTest, CopiesPutThePageOrTheTextOnTheClipboard) {
  OpenList();
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->setText("before");
  Choose(kFillIn);
  Action("ProgCopyBmpBtn")->trigger();
  // 2550 by 3300 pixels is 8.5 by 11 inches at 300 dots per inch.
  EXPECT_EQ(clipboard->image().size(), QSize(2550, 3300)) << "the page at 300 dpi";

  Action("ProgCopyTxtBtn")->trigger();
  // Copy Text puts the activity's words and clues on the clipboard as plain text.
  EXPECT_TRUE(clipboard->text().contains("a clue about the")) << clipboard->text().toStdString();

  // Bingo cards refuse the text copy with a message and leave what was on the clipboard.
  clipboard->setText("kept");
  Choose(kBingo);
  Action("ProgCopyTxtBtn")->trigger();
  EXPECT_EQ(loop.Count("info: Bingo Cards can not be copied to the clipboard."), 1);
  EXPECT_EQ(clipboard->text(), "kept");
}

TEST_F(ActivityPageTest, PrintingBothCopiesAndMultipleBingoFormsToAPdfPrinter) {
  OpenList(50);
  const auto quiz = PrintToPdf("quiz.pdf");
  Choose(kMatching);
  Find<QSpinBox>("PActMaxWords")->setValue(50);
  LargestFont();
  const int pages = S().canvas.PageCount;
  ASSERT_GE(pages, 2);
  // With both forms chosen, WhichForm becomes 3 and each page is printed for both forms, so the
  // PDF holds twice the page count.
  Find<QRadioButton>("PActBothRB")->click();
  Action("ProgPrnSingleBtn")->trigger();
  // The first print after start shows the print dialogue.
  EXPECT_EQ(loop.Count("print: "), 1);
  EXPECT_EQ(PdfPages(quiz), 2 * pages);
  EXPECT_EQ(S().settings.WhichForm, 3);
  // After printing, the preview is back on page 1.
  EXPECT_EQ(Text("ProgPgNumLbl"), QString("Page 1 of %1").arg(pages));

  const auto cards = PrintToPdf("cards.pdf");
  Choose(kBingo);
  // With three bingo forms asked for, the multiple print button writes one page per form.
  Find<QSpinBox>("PActBinSpinner")->setValue(3);
  Find<QPushButton>("ProgPrnMultiBtn")->click();
  EXPECT_EQ(PdfPages(cards), 3);
  EXPECT_EQ(loop.Count("error: "), 0);
}

TEST_F(ActivityPageTest, AbortPrintingStaysClickableWhileEverythingElseWaits) {
  OpenList(50);
  const auto file = PrintToPdf("aborted.pdf");
  Choose(kFillIn);
  Find<QSpinBox>("PActMaxWords")->setValue(50);
  LargestFont();
  ASSERT_GE(S().canvas.PageCount, 3);
  // Printing starts from page 2 of the preview, so the later page 1 label shows that the preview
  // went back to the first page.
  Action("ProgNextPageBtn")->trigger();

  bool checked = false;
  // The callback runs inside the event pump that printing calls; the second call comes between
  // pages 1 and 2, so exactly one page is written before the abort.
  loop.onEvents = [&](int call) {
    if (call != 2) return;  // between pages 1 and 2
    checked = true;
    EXPECT_TRUE(Page().Printing());
    EXPECT_TRUE(Action("ProgPrnAbortBtn")->isEnabled());
    EXPECT_FALSE(Action("ProgPrnSingleBtn")->isEnabled());
    EXPECT_FALSE(Action("BinBtn")->isEnabled());
    EXPECT_FALSE(Action("BingoCards1")->isEnabled());
    EXPECT_FALSE(Page().Options()->isEnabled());
    // A second print or another activity is refused while this one runs.
    Page().ChooseActivity(kBingo);
    EXPECT_EQ(S().activity.ActivityType, kFillIn);
    // Aborting from inside the pump stops the print after the page already written.
    Action("ProgPrnAbortBtn")->trigger();
  };
  Action("ProgPrnSingleBtn")->trigger();
  EXPECT_TRUE(checked);
  EXPECT_EQ(PdfPages(file), 1);
  EXPECT_FALSE(Page().Printing());
  EXPECT_TRUE(Action("ProgPrnSingleBtn")->isEnabled());
  EXPECT_TRUE(Action("ProgNextPageBtn")->isEnabled());
  EXPECT_TRUE(Page().Options()->isEnabled());
  EXPECT_EQ(Text("ProgPgNumLbl"), QString("Page 1 of %1").arg(S().canvas.PageCount));
  // Once printing has ended, the abort request is back to false.
  EXPECT_FALSE(S().PrintAbortRequested);
}

TEST_F(ActivityPageTest, WithoutAPrinterPrintingSaysSoAndAsksNothing) {
  // Runs only on a machine with no printer; with one installed, a real print would be asked for.
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  OpenList();
  Choose(kCryptoList);
  Action("ProgPrnSingleBtn")->trigger();
  Action("ProgPrnSetBtn")->trigger();
  // Printing and print setup each report the same error once, and neither logs a print prompt.
  EXPECT_EQ(loop.Count("error: No printer is installed."), 2);
  EXPECT_EQ(loop.Count("print"), 0);
  EXPECT_FALSE(Page().Printer().HasPrinter());
}

// The page's help button and the help action both open the help window at the topic of the current
// activity.
TEST_F(ActivityPageTest, HelpOpensTheActivitysTopic) {
  TMainForm& w = OpenList();
  Choose(kJuggle);
  Find<QPushButton>("PrnActHelpBtn")->click();
  EXPECT_EQ(w.Help()->CurrentAnchor(), "t4050");
  Choose(kSearchClues);
  Action("ProgHelpBtn")->trigger();
  EXPECT_EQ(w.Help()->CurrentAnchor(), "t4090");
}

TEST_F(ActivityPageTest, WordListPrintPagePreviewsPagesAndSharesTheFontName) {
  TMainForm& w = OpenList(50);
  // The print word list command switches the window to the word list print page.
  Trigger("PrintWordList1");
  QApplication::processEvents();
  WordListPrintPage* page = w.WordListPrintPg();
  ASSERT_TRUE(page->isVisible());
  EXPECT_GT(InkPixels(page->View().Image()), 500);
  const int pages = S().wordListPage.WLPageCount;
  // Fifty words need at least two pages at the default list font size.
  ASSERT_GE(pages, 2);
  EXPECT_TRUE(Action("WLNextPageBtn")->isEnabled());
  Action("WLNextPageBtn")->trigger();
  EXPECT_EQ(S().wordListPage.WLShowPage, 2);
  // From page 2, the first Previous reaches page 1 and the second only beeps.
  Action("WLPrevPageBtn")->trigger();
  Action("WLPrevPageBtn")->trigger();
  EXPECT_EQ(loop.Count("beep"), 1);

  auto* listFont = Find<QFontComboBox>("ListFontName");
  auto* actFont = Find<QFontComboBox>("ProgFontName");
  // Emitting textActivated acts as a pick from the list without opening a popup. The font name is
  // shared both ways, and this choice is also stored as WLFontName.
  emit listFont->textActivated("Liberation Serif");
  EXPECT_EQ(S().settings.WLFontName, "Liberation Serif");
  EXPECT_EQ(actFont->currentText(), "Liberation Serif");
  emit actFont->textActivated("Liberation Mono");
  EXPECT_EQ(listFont->currentText(), "Liberation Mono");

  // The larger list font is stored and spreads the same words over more pages than before.
  Find<QSpinBox>("WLFontSize")->setValue(20);
  EXPECT_EQ(S().settings.WLFontSize, 20);
  EXPECT_GT(S().wordListPage.WLPageCount, pages);

  // Printing the previewed pages on a PDF-format printer.
  const auto file = PrintToPdf("list.pdf");
  // Every page of the word list preview is printed, so the PDF holds WLPageCount pages.
  Action("WLPrintBtn")->trigger();
  EXPECT_EQ(PdfPages(file), S().wordListPage.WLPageCount);

  // Edit Word List leaves the print page and shows the word table.
  Action("EditWLBtn")->trigger();
  EXPECT_FALSE(page->isVisible());
  EXPECT_TRUE(w.WordTable()->isVisible());
}

TEST_F(ActivityPageTest, EnteringTheWordListPrintPageWithNoListOffersOpen) {
  // Open() starts a window with no word list and uses the fixture's own prompts, not the loop
  // prompts.
  TMainForm& w = Open();
  w.ShowPage(lexi::Page::WordListPrint);
  QApplication::processEvents();
  // With no list loaded, showing the print page asks once to open a file; no pages are built and
  // Next stays disabled.
  EXPECT_EQ(prompts.Count("open: "), 1);
  EXPECT_EQ(S().wordListPage.WLPageCount, 0);
  EXPECT_FALSE(Action("WLNextPageBtn")->isEnabled());
}

// Pictures of the page for every activity in both forms, for looking at
// them: LEXI_SCREENSHOT_DIR=/some/folder.
TEST_F(ActivityPageTest, Screenshots) {
  const QString folder = qEnvironmentVariable("LEXI_SCREENSHOT_DIR");
  // Skipped unless the variable names a folder, which is created when it is missing.
  if (folder.isEmpty()) GTEST_SKIP() << "set LEXI_SCREENSHOT_DIR to save pictures";
  const std::filesystem::path examples =
      std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "examples";
  // The same window set-up as OpenList, but opened on a list from the examples folder.
  TMainForm::Options options;
  options.folders = folders;
  options.prompts = &loop;
  options.seed = 7;
  options.commandLineFile = examples / "solar-system.wlc";
  window = std::make_unique<TMainForm>(options);
  window->show();
  window->ActivateFirstTime();
  QApplication::processEvents();
  QDir().mkpath(folder);
  for (const ActivityInfo& info : Activities()) {
    for (int form : {1, 2}) {
      Choose(info.Type);
      // Bingo and Flash Cards are given no form buttons here and get only the student picture;
      // word searches use the Sea buttons, the rest the PAct buttons.
      const char* student = info.Type == kBingo || info.Type == kFlashCards ? nullptr
                            : IsWordSearchType(info.Type)                   ? "SeaStudentRB"
                                                                            : "PActStudentRB";
      const char* teacher = IsWordSearchType(info.Type) ? "SeaTeacherRB" : "PActTeacherRB";
      if (student) Find<QRadioButton>(form == 1 ? student : teacher)->click();
      // Activities with no form button skip the second pass instead of saving the same picture
      // twice.
      if (!student && form == 2) continue;
      QApplication::processEvents();
      // Names take the form "NN-caption-form.png", with the type number padded to two digits, such
      // as a "-student" picture for type 01.
      const QString name =
          QString("%1-%2-%3.png")
              .arg(info.Type, 2, 10, QChar('0'))
              .arg(QString::fromLatin1(info.ToolCaption.data(), info.ToolCaption.size()))
              .arg(form == 1 ? "student" : "teacher");
      EXPECT_TRUE(window->grab().save(QDir(folder).filePath(name)));
      // The whole preview page as drawn.
      EXPECT_TRUE(Page().View().Image().save(
          QDir(folder).filePath(QString(name).replace(".png", "-page.png"))));
    }
  }
  // The whole options column of each page, also what needs scrolling.
  for (int type : {kBingo, kMatching, kFlashCards, kSearchWords}) {
    Choose(type);
    EXPECT_TRUE(Page().Options()->grab().save(
        QDir(folder).filePath(QString("column-%1.png").arg(type, 2, 10, QChar('0')))));
  }
  window->ShowPage(lexi::Page::WordListPrint);
  QApplication::processEvents();
  // A second events pass lets work queued during the first one finish before the window is
  // grabbed.
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QDir(folder).filePath("wordlist-print.png")));
}

}  // namespace
}  // namespace lexi::testing
