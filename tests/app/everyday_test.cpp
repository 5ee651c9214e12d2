// A teacher's everyday use of the window, driven by keys and the mouse: a
// list typed with the keyboard alone, click-and-type in the grid, options
// that stick, tool bar names, the word search rebuilt once its size is
// chosen, the whole-page and high-density preview, recent files, dropped
// files and the keys that act on the page shown.
#include <QAccessible>
#include <QCheckBox>
#include <QClipboard>
#include <QDropEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>

#include "activities/catalogue.h"
#include "app/activity_page.h"
#include "app/preview_widget.h"
#include "app/wordlist_print_page.h"
#include "window_fixture.h"

namespace lexi::testing {
namespace {

std::string NumberedWlc(int count) {
  std::string text = "Numbers\r\n";
  for (int i = 1; i <= count; ++i) {
    text += "word" + std::to_string(i) + ",\"the clue of word " + std::to_string(i) + "\"\r\n";
  }
  return text;
}

class EverydayTest : public WindowTest {
 protected:
  Session& S() { return window->session(); }
  ActivityPage& Page() { return *window->ActivityPg(); }
  template <typename T>
  T* Find(const char* name) {
    T* found = window->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QString Pane(int n) { return Find<QLabel>(("StatusPane" + std::to_string(n)).c_str())->text(); }

  // A key as the keyboard sends it, to whatever has the focus.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
  }
  // Each key to the widget with the focus then: the first key typed on a
  // cell opens its editor, which takes the rest.
  void Type(const QString& text) {
    for (const QChar c : text) {
      QTest::keyClicks(QApplication::focusWidget(), QString(c));
      QApplication::processEvents();
    }
  }
  void Tab() { Key(Qt::Key_Tab); }
  // X11 sends Shift+Tab as Backtab with Shift held.
  void ShiftTab() { Key(Qt::Key_Backtab, Qt::ShiftModifier); }
  // The activity chosen by its Activity menu key, Ctrl+Shift and the access key.
  void ChooseByKey(Qt::Key accessKey) { Key(accessKey, Qt::ControlModifier | Qt::ShiftModifier); }

  void Click(QWidget* widget, QPoint at = QPoint()) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      at.isNull() ? widget->rect().center() : at);
    QApplication::processEvents();
  }
  void ClickCell(int gridRow, int col) {
    Click(Table().viewport(), Table().visualRect(Cell(gridRow, col)).center());
  }
  bool TooltipShows(QWidget* widget) {
    QToolTip::hideText();
    QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), widget->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(widget, &help);
    return QToolTip::isVisible() && QToolTip::text() == widget->toolTip();
  }
  QToolButton* ToolButton(const char* action) {
    QAction* a = Action(action);
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
      if (auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(a))) return b;
    }
    return nullptr;
  }
};

TEST_F(EverydayTest, AListTypedWithTheKeyboardAloneKeepsEveryEntry) {
  Open();
  window->activateWindow();
  QApplication::processEvents();
  // A new list: the first key goes into "Topic:", not nowhere.
  EXPECT_EQ(window->focusWidget(), Find<QLineEdit>("TopicEdit"));
  Find<QLineEdit>("TopicEdit")->setFocus();
  Type("Planets");
  Tab();
  Type("Grade 4");
  Tab();  // from "Extra Info:" to row 1's word, never to "Cnt"
  EXPECT_EQ(Table().currentIndex(), Cell(1, 1));
  for (int i = 1; i <= 12; ++i) {
    Type(QString("planet%1").arg(i));
    Tab();
    Type(QString("clue %1").arg(i));
    Tab();
  }
  for (int i = 1; i <= 12; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CellText(i, 1), QString("planet%1").arg(i));
    EXPECT_EQ(CellText(i, 2), QString("clue %1").arg(i));
  }
  EXPECT_EQ(Find<QLineEdit>("TopicEdit")->text(), "Planets");
  EXPECT_EQ(Find<QLineEdit>("ExtraInfoEdit")->text(), "Grade 4");
  EXPECT_EQ(Table().currentIndex(), Cell(13, 1));

  // Shift+Tab walks back through the same cells and out to "Extra Info:".
  for (int step = 0; step < 24; ++step) ShiftTab();
  EXPECT_EQ(Table().currentIndex(), Cell(1, 1));
  ShiftTab();
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("ExtraInfoEdit"));
  ShiftTab();
  EXPECT_EQ(QApplication::focusWidget(), Find<QLineEdit>("TopicEdit"));

  S().CommitGridEdits();
  EXPECT_EQ(S().list.WordCount, 12);
  EXPECT_EQ(Pane(2), "12 Words Available");
}

TEST_F(EverydayTest, ARowNumberNeverTakesTheTyping) {
  OpenWith(kFruitWlc);
  ClickCell(2, 0);  // the "Cnt" of banana's row
  EXPECT_EQ(Table().currentIndex(), Cell(2, 1));
  Type("plum");
  Key(Qt::Key_Return);
  EXPECT_EQ(CellText(2, 1), "plum");
  EXPECT_EQ(CellText(2, 0), "2");
  // Left from a word stays on it; Home goes to the word, not the number.
  Key(Qt::Key_Left);
  Key(Qt::Key_Home);
  EXPECT_EQ(Table().currentIndex().column(), 1);
}

TEST_F(EverydayTest, ClickingTheFocusedCellAndTypingAtOnceEditsThatCell) {
  OpenWith("Space\r\nMoon,satellite\r\nMars,\"red planet\"\r\nMercury,closest\r\n");
  ClickCell(2, 1);
  ClickCell(2, 1);  // a second click on the selected cell
  Type("Mars3");    // at once, before any double-click interval has passed
  Key(Qt::Key_Return);
  EXPECT_EQ(CellText(2, 1), "Mars3");
  EXPECT_EQ(CellText(1, 1), "Moon");
  EXPECT_EQ(CellText(3, 1), "Mercury");
}

TEST_F(EverydayTest, NewShowsTheNewListInTheTitleAndStatusBar) {
  TMainForm& w = OpenWith(kFruitWlc);
  EXPECT_EQ(w.windowTitle(), "LEXIFORGE - list");
  EXPECT_EQ(Pane(1), "list.wlc");
  Key(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(w.windowTitle(), "LEXIFORGE");
  EXPECT_EQ(Pane(1), "Word List not opened yet.");
  EXPECT_EQ(Pane(2), "0 Words Available");
}

TEST_F(EverydayTest, SaveSettingsOnExitKeepsAChangedGridWidth) {
  for (bool ticked : {true, false}) {
    SCOPED_TRACE(ticked);
    WriteText(folders.SettingsFile, "[Preferences]\r\nShowTips=0\r\n");
    OpenWith(NumberedWlc(12));
    if (!ticked) {
      window->session().ShowPreferences();
      QApplication::processEvents();
      auto* box = Find<QCheckBox>("AutoSaveCB");
      ASSERT_TRUE(box->isChecked()) << "on by default";
      Click(box, QPoint(8, box->height() / 2));  // on the box, not beside its caption
      ASSERT_EQ(S().settings.AutoSave, 0);
    }
    ChooseByKey(Qt::Key_W);
    ASSERT_EQ(S().activity.ActivityType, kSearchWords);
    auto* columns = Find<QSpinBox>("SeaTotalColumns");
    columns->setFocus();
    for (int i = 0; i < 3; ++i) Key(Qt::Key_Up);
    EXPECT_EQ(S().settings.WSTotalCols, 23);
    prompts.confirmAnswers = {false};
    window->close();
    window.reset();
    EXPECT_EQ(ReadText(folders.SettingsFile).find("WSTotalCols=23") != std::string::npos, ticked);
  }
}

TEST_F(EverydayTest, ToolButtonsAreNamedInFullWhateverThePopUpHintSetting) {
  Open();
  ASSERT_EQ(S().settings.ShowHints, 0);
  const std::pair<const char*, const char*> names[] = {
      {"BinBtn", "Bingo"},
      {"CryBtn", "Crypto List"},
      {"FillBtn", "Fill-in-the-Blank"},
      {"MultBtn", "Multiple Choice"},
      {"WscBtn", "Word Search with Clues"},
      {"WsfBtn", "Word Search First Letter"},
      {"WswBtn", "Word Search with Words"},
      {"UndoBtn", "UnDo"},
      {"ProgPrnSingleBtn", "Print Page"},
      {"ProgWholePageBtn", "Whole Page"},
  };
  for (const auto& [action, name] : names) {
    SCOPED_TRACE(action);
    QToolButton* button = ToolButton(action);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), name);
    EXPECT_EQ(button->accessibleName(), name);
    window->ShowPage(action == std::string("UndoBtn") ? lexi::Page::WordLists
                                                      : lexi::Page::PrintAct);
    EXPECT_TRUE(TooltipShows(button));
  }
  // Every button of every tool bar has a name of its own for screen readers.
  for (QToolBar* bar : window->findChildren<QToolBar*>()) {
    for (QAction* action : bar->actions()) {
      auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
      if (button) {
        EXPECT_FALSE(button->accessibleName().isEmpty())
            << bar->objectName().toStdString() << " " << action->objectName().toStdString();
      }
    }
  }
  // The two boxes kept for other programs say so, also with hints off;
  // other hints stay off.
  window->ShowPage(lexi::Page::Preferences);
  for (const char* name : {"CapitalizeCB", "DuplicatesCB"}) {
    auto* box = Find<QCheckBox>(name);
    EXPECT_TRUE(
        box->toolTip().startsWith("Kept for the other programs that share the settings file"));
    EXPECT_TRUE(TooltipShows(box)) << name;
  }
  window->ShowPage(lexi::Page::WordLists);
  EXPECT_FALSE(TooltipShows(Find<QWidget>("GoToActBtn")));
}

TEST_F(EverydayTest, EveryActivityHasAKeyInTheActivityMenu) {
  OpenWith(NumberedWlc(30));
  ChooseByKey(Qt::Key_A);
  EXPECT_EQ(S().activity.ActivityType, kMatching);
  // On the activities page every activity has its key (elsewhere
  // Ctrl+Shift+S is Save As).
  for (const ActivityInfo& info : Activities()) {
    QAction* item = Action(std::string(info.MenuItem).c_str());
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->shortcut().isEmpty()) << info.MenuItem;
  }
  ChooseByKey(Qt::Key_H);
  EXPECT_EQ(S().activity.ActivityType, kFlashCards);
  ChooseByKey(Qt::Key_S);
  EXPECT_EQ(S().activity.ActivityType, kSearchClues);
}

TEST_F(EverydayTest, AShortListDoesNotShortenTheNextQuizzes) {
  OpenWith("Two\r\nsun,star\r\nmoon,satellite\r\n");
  ChooseByKey(Qt::Key_A);
  EXPECT_EQ(S().activity.WordsUsed, 2);
  auto* used = Find<QLabel>("PActWordsUsedLbl");
  EXPECT_TRUE(used->isVisible());
  EXPECT_EQ(used->text(), "2 of 25 wanted");
  EXPECT_EQ(Find<QSpinBox>("PActMaxWords")->value(), 25);

  WriteText(folders.DefaultWordListFolder / "long.wlc", NumberedWlc(25));
  prompts.fileAnswers = {folders.DefaultWordListFolder / "long.wlc"};
  Key(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(S().list.WordCount, 25);
  ChooseByKey(Qt::Key_A);
  EXPECT_EQ(S().activity.WordsUsed, 25);
  EXPECT_FALSE(used->isVisible());
  ChooseByKey(Qt::Key_F);
  EXPECT_EQ(S().activity.WordsUsed, 25);
}

TEST_F(EverydayTest, TheWordSearchIsBuiltAnewOnceItsSizeIsChosen) {
  OpenWith(NumberedWlc(12));
  ChooseByKey(Qt::Key_W);
  const LetterGrid before = S().activity.KeyGrid;
  auto* rows = Find<QSpinBox>("SeaTotalRows");
  rows->setFocus();
  Key(Qt::Key_Down);
  Key(Qt::Key_Down);
  EXPECT_EQ(S().activity.KeyGrid, before) << "not at every step of the box";
  EXPECT_TRUE(Page().SearchRebuildTimer()->isActive());
  QTest::qWait(800);
  EXPECT_NE(S().activity.KeyGrid, before);
  EXPECT_EQ(S().settings.WSTotalRows, 13);
  EXPECT_EQ(prompts.Count("info: "), 0) << "no resize message any more";

  const LetterGrid resized = S().activity.KeyGrid;
  Find<QLineEdit>("HiddenEdit")->setFocus();
  Type("SUN");
  EXPECT_EQ(S().activity.KeyGrid, resized);
  QTest::qWait(800);
  EXPECT_NE(S().activity.KeyGrid, resized);
  EXPECT_EQ(S().settings.WSHidden, "SUN");
}

TEST_F(EverydayTest, TheWholePageFitsThePanelAndIsRemembered) {
  OpenWith(NumberedWlc(12));
  ChooseByKey(Qt::Key_F);
  Click(ToolButton("ProgWholePageBtn"));
  EXPECT_TRUE(Action("ProgWholePageBtn")->isChecked());
  auto* scroll = Find<QScrollArea>("PActScrollBox");
  const QSize box = Page().Preview()->PaintBox()->size();
  EXPECT_LE(box.height(), scroll->height());
  EXPECT_LE(box.width(), scroll->width());
  EXPECT_NEAR(box.height() * 8.5 / 11.0, box.width(), 3.0);

  window->close();
  window.reset();
  OpenWith(NumberedWlc(12));
  EXPECT_TRUE(Action("ProgWholePageBtn")->isChecked());
  Click(ToolButton("ProgWholePageBtn"));
  EXPECT_EQ(S().geometry.ActivityPreview.SizeMode, kPreviewFitToPanel);
}

// The screen's device pixel ratio: every test run forces 2 on the preview;
// the run with QT_SCALE_FACTOR=2 (see CMakeLists) takes it from the screen.
TEST_F(EverydayTest, ThePreviewIsDrawnAtTheScreensPixelRatio) {
  OpenWith(NumberedWlc(12));
  const qreal screenRatio = Page().Preview()->devicePixelRatioF();
  RecordProperty("screenRatio", QString::number(screenRatio).toStdString());
  if (screenRatio == 1) Page().View().devicePixelRatio = [] { return 2.0; };
  ChooseByKey(Qt::Key_F);
  const QImage& image = Page().View().Image();
  const PreviewSurface& preview = S().geometry.ActivityPreview;
  EXPECT_EQ(image.devicePixelRatio(), 2.0);
  EXPECT_EQ(image.width(), 2 * preview.BitmapWidth);
  EXPECT_EQ(image.height(), 2 * preview.BitmapHeight);

  // The paint box shows the whole page, not a magnified corner of it.
  PreviewPaintBox* box = Page().Preview()->PaintBox();
  EXPECT_EQ(box->size(), QSize(preview.BitmapWidth + 2, preview.BitmapHeight + 2));
  const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
  const QImage page =
      image
          .scaled(QSizeF(image.deviceIndependentSize() * shown.devicePixelRatio()).toSize(),
                  Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
          .convertToFormat(QImage::Format_Grayscale8);
  const int inset = static_cast<int>(shown.devicePixelRatio());
  long difference = 0;
  for (int y = 0; y < page.height(); y += 3) {
    for (int x = 0; x < page.width(); x += 3) {
      difference += std::abs(qGray(shown.pixel(x + inset, y + inset)) - qGray(page.pixel(x, y)));
    }
  }
  const long samples = (page.width() / 3 + 1) * (page.height() / 3 + 1);
  EXPECT_LT(difference / samples, 6) << "mean grey difference";
}

TEST_F(EverydayTest, TheFileMenuListsRecentListsAndForgetsMissingOnes) {
  OpenWith(kFruitWlc);
  WriteText(folders.DefaultWordListFolder / "gone.wlc", kFruitWlc);
  prompts.fileAnswers = {folders.DefaultWordListFolder / "gone.wlc"};
  Key(Qt::Key_O, Qt::ControlModifier);
  auto* file = Find<QMenu>("FileMenu");
  emit file->aboutToShow();
  ASSERT_NE(Action("RecentFile2"), nullptr);
  EXPECT_EQ(Action("RecentFile1")->text(), "&1 gone.wlc");
  EXPECT_EQ(Action("RecentFile2")->text(), "&2 list.wlc");

  Key(Qt::Key_N, Qt::ControlModifier);
  Action("RecentFile2")->trigger();
  EXPECT_EQ(S().list.WLName1, "list");
  EXPECT_EQ(S().list.WordCount, 3);

  std::filesystem::remove(folders.DefaultWordListFolder / "gone.wlc");
  emit file->aboutToShow();
  EXPECT_EQ(Action("RecentFile2")->text(), "&2 gone.wlc (missing)");
  prompts.confirmAnswers = {true};
  Action("RecentFile2")->trigger();
  emit file->aboutToShow();
  EXPECT_EQ(Action("RecentFile1")->text(), "&1 list.wlc");
  EXPECT_EQ(Action("RecentFile2"), nullptr);
}

TEST_F(EverydayTest, AFileDroppedOnTheWindowOpensOrIsImported) {
  Open();
  WriteText(root / "drop" / "space.wlc", "Space\r\nsun,star\r\nmoon,satellite\r\n");
  WriteText(root / "drop" / "more.csv", "comet,\"icy visitor\"\r\n");
  WriteText(root / "drop" / "photo.png", "\x89PNG");
  const auto mime = [this](std::vector<std::string> names) {
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const auto& n : names)
      urls << QUrl::fromLocalFile(QString::fromStdString((root / "drop" / n).string()));
    data->setUrls(urls);
    return data;
  };
  // Over the "Topic:" box, which would otherwise take the path as text.
  auto* topic = Find<QLineEdit>("TopicEdit");
  const auto drop = [&](QMimeData* data) {
    const QPoint at = topic->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(topic, &enter);
    bool accepted = enter.isAccepted();
    if (accepted) {
      QDropEvent dropped(at, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(topic, &dropped);
      accepted = dropped.isAccepted();
    }
    QApplication::processEvents();
    delete data;
    return accepted;
  };

  EXPECT_TRUE(drop(mime({"space.wlc"})));
  EXPECT_EQ(S().list.WLName1, "space");
  EXPECT_EQ(CellText(2, 1), "moon");
  EXPECT_EQ(topic->text(), "Space") << "the topic, not a path";

  EXPECT_TRUE(drop(mime({"more.csv"})));
  EXPECT_EQ(CellText(1, 1), "comet");
  EXPECT_FALSE(drop(mime({"photo.png"})));
  EXPECT_FALSE(drop(mime({"space.wlc", "more.csv"}))) << "one list at a time";
  EXPECT_EQ(CellText(1, 1), "comet");
}

TEST_F(EverydayTest, TheTitleAndStatusBarShowAnUnsavedList) {
  OpenWith(NumberedWlc(3));
  window->ShowPage(lexi::Page::WordLists);
  auto* modified = Find<QLabel>("ModifiedLabel");
  EXPECT_EQ(window->windowTitle(), "LEXIFORGE - list");
  EXPECT_FALSE(modified->isVisible());
  TypeInto(4, 1, "word4");
  EXPECT_EQ(window->windowTitle(), "LEXIFORGE - list*") << "as soon as a cell is typed";
  EXPECT_TRUE(modified->isVisible());
  EXPECT_EQ(modified->text(), "Modified");
  Table().setFocus();
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(prompts.Count("save: "), 0);
  EXPECT_EQ(window->windowTitle(), "LEXIFORGE - list");
  EXPECT_FALSE(modified->isVisible());
  EXPECT_NE(ReadText(folders.DefaultWordListFolder / "list.wlc").find("word4"), std::string::npos);

  // "No" at a page change keeps the mark: the list is still unsaved.
  Find<QLineEdit>("TopicEdit")->setText("Numbers and more");
  EXPECT_EQ(window->windowTitle(), "LEXIFORGE - list*");
  prompts.threeWayAnswers = {Answer::No};
  window->ShowPage(lexi::Page::Preferences);
  EXPECT_TRUE(Find<QLabel>("ModifiedLabel")->isVisibleTo(window.get()));
  EXPECT_TRUE(window->windowTitle().endsWith("*"));
}

TEST_F(EverydayTest, TheActivityPagesToolBarIsInTheActivityMenu) {
  OpenWith(NumberedWlc(30));
  ChooseByKey(Qt::Key_F);
  QMenu* menu = window->ActivityMenu();
  QStringList items;
  for (QAction* a : menu->actions()) items << a->text();
  for (const char* caption : {"&New Activity", "S&ave Activity...", "Copy &Picture", "Copy &Text",
                              "Pre&vious Page", "Ne&xt Page", "&Whole Page", "Print Pa&ge"}) {
    EXPECT_TRUE(items.contains(caption)) << caption;
  }
  // An item does what its button does, and follows its state.
  S().settings.ActBlank = 30;
  Action("ProgNewActBtn")->trigger();
  ASSERT_GE(S().canvas.PageCount, 1);
  const int page = S().canvas.ShowPage;
  EXPECT_EQ(Action("PreviousPage1")->isEnabled(), Action("ProgPrevPageBtn")->isEnabled());
  if (Action("NextPage1")->isEnabled()) {
    Trigger("NextPage1");
    EXPECT_EQ(S().canvas.ShowPage, page + 1);
  }
  Trigger("WholePage1");
  EXPECT_TRUE(Action("ProgWholePageBtn")->isChecked());
  EXPECT_TRUE(Action("WholePage1")->isChecked());
  Trigger("SaveActivity1");
  EXPECT_EQ(prompts.Count("export: "), 1);

  // Spell Check, Manipulate and Merge have menu items too.
  for (const char* name : {"SpellCheck1", "Manipulate1", "Merge1"}) {
    EXPECT_NE(Action(name), nullptr) << name;
  }
}

TEST_F(EverydayTest, ThePictureCopyIsAPrintSharpPage) {
  OpenWith(NumberedWlc(12));
  ChooseByKey(Qt::Key_F);
  Trigger("ProgCopyBmpBtn");
  const QImage picture = QApplication::clipboard()->image();
  EXPECT_EQ(picture.width(), 2550);  // Letter at 300 dpi
  EXPECT_EQ(picture.height(), 3300);
  EXPECT_EQ(qRound(picture.dotsPerMeterX() * 0.0254), 300);
  // Something is drawn on it.
  int dark = 0;
  for (int y = 0; y < picture.height(); y += 25) {
    for (int x = 0; x < picture.width(); x += 5) dark += qGray(picture.pixel(x, y)) < 128;
  }
  EXPECT_GT(dark, 50);
}

TEST_F(EverydayTest, ShortcutsActOnThePageShown) {
  OpenWith(NumberedWlc(12));
  // Ctrl+P on the word list page opens its print preview.
  window->ShowPage(lexi::Page::WordLists);
  Table().setFocus();
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(window->WordListPrintPg()->isVisible());

  // On the activities page Ctrl+P prints the activity and Ctrl+E exports it.
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(QString::fromStdString((root / "fill.pdf").string()));
  Page().UsePrinter(std::move(printer));
  ChooseByKey(Qt::Key_F);
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(prompts.Count("print: Print - Fill-In-Blank"), 1);
  EXPECT_TRUE(std::filesystem::exists(root / "fill.pdf"));
  Key(Qt::Key_E, Qt::ControlModifier);
  EXPECT_EQ(prompts.Count("export: Save Activity as PDF file"), 1);

  // Ctrl+S on the activities page saves the activity, not the list.
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(prompts.Count("export: "), 2);
  EXPECT_EQ(prompts.Count("save: "), 0);

  // The usual keys work from the activities and preferences pages too; Save
  // writes the list to its own file, Save As asks where.
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(prompts.Count("open: "), 1);
  window->session().ShowPreferences();
  std::filesystem::remove(folders.DefaultWordListFolder / "list.wlc");
  Key(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(prompts.Count("save: "), 0);
  EXPECT_TRUE(std::filesystem::exists(folders.DefaultWordListFolder / "list.wlc"));
  Key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(prompts.Count("save: Save Word List"), 1);

  // Undo and redo in the grid.
  window->ShowPage(lexi::Page::WordLists);
  TypeInto(1, 1, "changed");
  Table().setFocus();
  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(CellText(1, 1), "word1");
  Key(Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(CellText(1, 1), "changed");
}

}  // namespace
}  // namespace lexi::testing

namespace lexi::testing {
namespace {

// The print dialogue on a real print queue: run by tests/e2e with a private
// cupsd (LEXI_CUPS_QUEUE names its cups-pdf queue), which then checks what
// the queue printed: page 2 of the quiz alone.
TEST_F(EverydayTest, CupsQueueThroughThePrintDialogue) {
  const QString queue = qEnvironmentVariable("LEXI_CUPS_QUEUE");
  if (queue.isEmpty()) GTEST_SKIP() << "set LEXI_CUPS_QUEUE (tests/e2e does)";
  WriteText(folders.DefaultWordListFolder / "list.wlc", NumberedWlc(30));
  TMainForm::Options options;
  options.folders = folders;
  options.commandLineFile = folders.DefaultWordListFolder / "list.wlc";
  window = std::make_unique<TMainForm>(options);  // the program's own dialogues
  window->show();
  window->ActivateFirstTime();
  QApplication::processEvents();
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setPrinterName(queue);
  Page().UsePrinter(std::move(printer));
  S().settings.PrnAlways = 1;
  S().settings.MatchFontSize = 24;
  ChooseByKey(Qt::Key_F);
  ASSERT_GE(S().canvas.PageCount, 2);

  bool asked = false;
  QTimer::singleShot(0, [&asked] {
    auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    asked = true;
    dialog->findChild<QRadioButton*>("printRange")->setChecked(true);
    dialog->findChild<QSpinBox*>("from")->setValue(2);
    dialog->findChild<QSpinBox*>("to")->setValue(2);
    dialog->accept();
  });
  Key(Qt::Key_P, Qt::ControlModifier);
  EXPECT_TRUE(asked);
  EXPECT_EQ(window->findChild<QLabel*>("StatusPane4")->text().contains("rror"), false);
}

}  // namespace
}  // namespace lexi::testing
