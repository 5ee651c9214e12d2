// The window as a whole: first start, placement, pages, hints, shut-down.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>

#include "app/help_window.h"

#include "window_fixture.h"

namespace lexi::testing {
namespace {

TEST_F(WindowTest, FirstStartIsDefaultSizeOnTheWordListsPage) {
  std::filesystem::remove(folders.SettingsFile);
  TMainForm& w = Open();
  // 795 by 580 is the size expected when no settings file exists.
  EXPECT_EQ(w.width(), 795);
  EXPECT_EQ(w.height(), 580);
  EXPECT_EQ(w.windowTitle(), "LEXIFORGE");
  auto* pages = w.findChild<QTabWidget*>("PageControl");
  ASSERT_NE(pages, nullptr);
  EXPECT_EQ(pages->currentWidget()->objectName(), "WLGridPage");
  // A first start shows the tips dialogue; the tests that write their own settings put ShowTips=0
  // into them.
  EXPECT_TRUE(w.findChild<QWidget*>("TipDialog")->isVisible());
  // Open() has written a settings file even though none was read.
  EXPECT_TRUE(std::filesystem::exists(folders.SettingsFile));
}

TEST_F(WindowTest, PagesMenusAndPanesAreThoseOfTheDesign) {
  TMainForm& w = Open();
  auto* pages = w.findChild<QTabWidget*>("PageControl");
  // names and captions are parallel: entry i of each describes tab i, in tab order.
  const char* const names[] = {"AboutPg", "WLGridPage", "PreferencesPg", "InstructionsPg", "OrderPg",
                               "PrintActPg"};
  const char* const captions[] = {"Welcome", "Word Lists", "Preferences", "Instructions",
                                  "Order Info", "Print Act"};
  ASSERT_EQ(pages->count(), 6);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(pages->widget(i)->objectName(), names[i]);
    EXPECT_EQ(pages->tabText(i), captions[i]);
  }
  // WLPrintPg is a child of the window but is not one of the six tabs.
  ASSERT_NE(w.findChild<QWidget*>("WLPrintPg"), nullptr);
  QStringList menus;
  // Menu texts keep their '&' access-key markers, so the expected list keeps them too.
  for (QAction* a : w.menuBar()->actions()) menus << a->text();
  EXPECT_EQ(menus, QStringList({"&File", "&Edit", "&Activity", "&Settings", "&Help"}));
  QStringList file;
  for (QAction* a : w.findChild<QMenu*>("FileMenu")->actions()) file << a->text();
  // Each empty string is a separator, whose text is empty.
  EXPECT_EQ(file, QStringList({"&New Word List", "&Open...", "&Import", "&Merge...", "", "&Save",
                               "Sa&ve As...", "&Close", "", "Print Word &List", "Printer SetUp", "",
                               "E&xit"}));
  // Every caption has one access key and no stray character.
  for (QMenu* menu : w.findChildren<QMenu*>()) {
    for (QAction* a : menu->actions()) {
      if (a->isSeparator()) continue;
      // Each "&&" is a literal ampersand that adds two '&' characters, so twice their count is
      // subtracted to leave only the markers. For example, "Sa&ve As..." gives 1 - 0 = 1, and "A
      // && &B" gives 3 - 2 = 1.
      EXPECT_LE(a->text().count('&') - 2 * a->text().count("&&"), 1) << a->text().toStdString();
      EXPECT_EQ(a->text(), a->text().trimmed()) << a->text().toStdString();
    }
  }
  // The tool bars have names that a screen reader can say.
  for (QToolBar* bar : w.findChildren<QToolBar*>()) {
    EXPECT_FALSE(bar->accessibleName().isEmpty()) << bar->objectName().toStdString();
  }
  QStringList tools;
  for (QAction* a : w.findChild<QToolBar*>("WLToolBar")->actions()) {
    // Only actions with both a tooltip and an object name are kept, so separators and unnamed
    // actions drop out of the comparison.
    if (!a->isSeparator() && !a->toolTip().isEmpty() && a->objectName() != "") tools << a->toolTip();
  }
  EXPECT_EQ(tools, QStringList({"New", "Open", "Save", "Print SetUp", "Print", "Copy to Clipboard",
                                "Cut", "Paste to Clipboard", "UnDo", "ReDo Editing Change", "Find",
                                "Find and Replace", "Spell Check", "Delete word & clue",
                                "Manipulate Words & Clues", "Special Characters", "Merge",
                                "Word List Help"}));
  // These widths are lower bounds, so a pane may be wider.
  EXPECT_GE(w.findChild<QLabel*>("StatusPane1")->minimumWidth(), 181);
  EXPECT_GE(w.findChild<QLabel*>("StatusPane2")->minimumWidth(), 106);
  EXPECT_GE(w.findChild<QLabel*>("StatusPane3")->minimumWidth(), 91);
}

TEST_F(WindowTest, RememberedLocationPlacesTheWindow) {
  // The lines end in CRLF, as in the written file. With FormLocation=1 the stored values are
  // applied: pos() is (MFLeft, MFTop), which here is (300, 200).
  WriteText(folders.SettingsFile,
            "[Preferences]\r\nShowTips=0\r\nFormLocation=1\r\nMFTop=200\r\nMFLeft=300\r\n"
            "MFHeight=600\r\nMFWidth=760\r\n");
  TMainForm& w = Open();
  EXPECT_EQ(w.pos(), QPoint(300, 200));
  EXPECT_EQ(w.size(), QSize(760, 600));
}

TEST_F(WindowTest, HintLongPartGoesToPaneFour) {
  TMainForm& w = Open();
  // Showing the status text through the toolbar fills the hint. For OpenWLBtn the expected hint is
  // longer than its toolbar tooltip "Open", while FindBtn's hint equals its tooltip.
  Action("OpenWLBtn")->showStatusText(w.findChild<QToolBar*>("WLToolBar"));
  EXPECT_EQ(w.HintText(), "Open existing Orvane Word List");
  Action("FindBtn")->showStatusText(w.findChild<QToolBar*>("WLToolBar"));
  EXPECT_EQ(w.HintText(), "Find");
}

TEST_F(WindowTest, ClosingWithUnsavedEditsAsksOnce) {
  Open();
  // The typed cell leaves the list modified, which is what makes closing ask. A count of one shows
  // that the question is not asked a second time.
  TypeInto(1, 1, "apple");
  window->close();
  EXPECT_EQ(prompts.Count("confirm: Save Word List changes before proceeding?"), 1);
}

TEST_F(WindowTest, CancelAtTheSaveQuestionKeepsTheWindowAndTheList) {
  Open();
  TypeInto(1, 1, "apple");
  // The scripted answer is set again before each of the three actions that ask.
  prompts.threeWayAnswers = {Answer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(CellText(1, 1), "apple");
  prompts.threeWayAnswers = {Answer::Cancel};
  // New Word List asks the same question, and Cancel there also keeps the cell.
  Trigger("NewWordList1");
  EXPECT_EQ(CellText(1, 1), "apple");
  // No lets the window close without saving, so close() returns true.
  prompts.threeWayAnswers = {Answer::No};
  EXPECT_TRUE(window->close());
}

TEST_F(WindowTest, UnsavedWorkOfAKilledWindowIsOfferedAtTheNextStart) {
  Open();
  TypeInto(1, 1, "apple");
  TypeInto(2, 1, "pear");
  // The minute timer keeps a copy; then the program dies without closing.
  auto* timer = window->findChild<QTimer*>("AutosaveTimer");
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 60 * 1000);
  EXPECT_TRUE(timer->isActive());
  // Invoking the timeout signal runs the autosave at once instead of after a minute;
  // DirectConnection makes its slots finish before the call returns.
  ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
  window->hide();
  // Destroying the window this way skips closeEvent, so there is no save question and the copy the
  // timer wrote stays on disk.
  window.reset();  // no close: as a kill would leave it

  prompts.restoreAnswers = {RestoreAnswer::Restore};
  Open();
  EXPECT_EQ(prompts.Count("restore: "), 1);
  EXPECT_EQ(CellText(1, 1), "apple");
  EXPECT_EQ(CellText(2, 1), "pear");
  // The restored list is still marked modified and has no file behind it.
  EXPECT_TRUE(window->session().list.Modified);
  EXPECT_EQ(window->findChild<QLabel*>("StatusPane1")->text(), "");  // never saved: no name
  EXPECT_EQ(window->findChild<QLabel*>("StatusPane2")->text(), "2 Words Available");
}

TEST_F(WindowTest, StartupFileIsShownWithItsStatus) {
  TMainForm& w = OpenWith(kFruitWlc);
  EXPECT_EQ(CellText(2, 1), "banana");
  // The pane shows the file name with its extension, and pane two shows the word count.
  EXPECT_EQ(w.findChild<QLabel*>("StatusPane1")->text(), "list.wlc");
  EXPECT_EQ(w.findChild<QLabel*>("StatusPane2")->text(), "3 Words Available");
}

TEST_F(WindowTest, MenuCommandsSetTitlesAndPages) {
  TMainForm& w = Open();
  Trigger("Preferences1");
  EXPECT_EQ(w.windowTitle(), "LEXIFORGE - Preferences");
  Trigger("InstructionText1");
  EXPECT_EQ(w.windowTitle(), "LEXIFORGE - Instructions");
  Trigger("About1");
  EXPECT_EQ(w.windowTitle(), "LEXIFORGE from ORVANE Computing");
  // Edit items follow the "Word Lists" page.
  EXPECT_FALSE(Action("Copy1")->isEnabled());
  Trigger("EditWordList1");
  EXPECT_TRUE(Action("Copy1")->isEnabled());
}

TEST_F(WindowTest, GoToActivitiesHandsOverToTheActivitiesPage) {
  TMainForm& w = OpenWith(kFruitWlc);
  w.findChild<QPushButton*>("GoToActBtn")->click();
  EXPECT_EQ(w.findChild<QTabWidget*>("PageControl")->currentWidget()->objectName(), "PrintActPg");
  // The title becomes the list's name without its extension: list.wlc gives "list".
  EXPECT_EQ(w.windowTitle(), "list");
}

TEST_F(WindowTest, HelpOpensAtTheTopic) {
  TMainForm& w = Open();
  Trigger("WLHelpBtn");
  EXPECT_TRUE(w.Help()->isVisible());
  // Topic anchors are "t" followed by the number: WLHelpBtn opens 3010, and 4090 gives "t4090".
  EXPECT_EQ(w.Help()->CurrentAnchor(), "t3010");
  w.ShowHelpTopic(4090);
  EXPECT_EQ(w.Help()->CurrentAnchor(), "t4090");
}

TEST_F(WindowTest, VersionCheckAsksFirst) {
  Open();
  Trigger("CheckVersion1");  // answered No: nothing is opened
  EXPECT_EQ(prompts.Count("confirm: Are you connected to the Internet?"), 1);
}

}  // namespace
}  // namespace lexi::testing
