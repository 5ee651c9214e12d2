// The "Word Lists" page: typing, the toolbar commands and the clipboard.
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <set>
#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>

#include "app/cell_delegate.h"
#include "app/grid_search.h"
#include "window_fixture.h"
#include "wordlist/editing_commands.h"

namespace lexi::testing {
namespace {

QString Pane4(TMainForm& w) { return w.findChild<QLabel*>("StatusPane4")->text(); }

// Key presses carrying any character, as a keyboard layout would send them.
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar c : text) {
    // Key code 0 leaves only the text for the widget to go by, so characters with no key of their
    // own, like ☃, reach it unchanged.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(widget, &release);
  }
}

TEST_F(WindowTest, TypedCellsAreTakenInAtCommit) {
  // Rows 1 and 5 are filled and rows 2 to 4 left empty; the commit packs the filled rows into list
  // entries 1 and 2, counted from 1, and redraws the grid without the gap.
  TMainForm& w = Open();
  w.findChild<QLineEdit*>("TopicEdit")->setText("Fruit");
  TypeInto(1, 1, "apple");
  TypeInto(1, 2, "a red fruit");
  TypeInto(5, 1, "kiwi");
  w.session().CommitGridEdits();
  const WordList& list = w.session().list;
  ASSERT_EQ(list.WordCount, 2);
  EXPECT_EQ(list.Words[1], "apple");
  EXPECT_EQ(list.Clues[1], "a red fruit");
  EXPECT_EQ(list.Words[2], "kiwi");
  EXPECT_EQ(list.Topic, "Fruit");
  EXPECT_EQ(CellText(2, 1), "kiwi");  // the gap is closed
  EXPECT_EQ(CellText(5, 1), "");
}

// A list opened with a language of its own shows it in the "Language:"
// choice, and the Instructions page holds that language's texts.
TEST_F(WindowTest, OpeningAListShowsItsLanguage) {
  const std::filesystem::path list = folders.DefaultWordListFolder / "greek.wlc";
  WriteText(list, "Animals\r\ngata,cat\r\n");
  // Replaces the settings SetUp wrote, keeping ShowTips=0 and adding a ListLanguages entry that
  // ties el_GR to this list's absolute, normalized path.
  WriteText(folders.SettingsFile, "[Preferences]\r\nShowTips=0\r\n[ListLanguages]\r\nList1=\"el_GR|" +
                                      std::filesystem::absolute(list).lexically_normal().string() +
                                      "\"\r\n");
  TMainForm& w = Open(list);
  auto* box = w.findChild<QComboBox*>("SpellLanguageBox");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->currentData().toString(), "el_GR");
  bool labelled = false;
  // Passes when some label names the box as its buddy.
  for (QLabel* label : w.findChildren<QLabel*>()) labelled |= label->buddy() == box;
  EXPECT_TRUE(labelled);
  // el_GR picks the el texts; the Instructions page's cell 27 must equal entry 27 of those texts
  // and differ from the English "Word Search".
  EXPECT_EQ(w.session().texts.Language, "el");
  EXPECT_EQ(w.session().instGrid.Cells[27], w.session().texts[27]);
  EXPECT_NE(w.session().texts[27], "Word Search");
}

TEST_F(WindowTest, LongListsGetTenSpareRows) {
  // 230 words plus ten spare rows make 240, with column 0 numbering them; a new list drops back to
  // 200 rows.
  std::string wlc = "Long\r\n";
  for (int i = 1; i <= 230; ++i) wlc += "w" + std::to_string(i) + "\r\n";
  OpenWith(wlc);
  EXPECT_EQ(Table().model()->rowCount(), 240);
  EXPECT_EQ(CellText(230, 1), "w230");
  EXPECT_EQ(CellText(240, 0), "240");
  window->session().NewWordList();
  EXPECT_EQ(Table().model()->rowCount(), 200);
}

TEST_F(WindowTest, TabMovesToTheNextCell) {
  Open();
  Table().setFocus();
  Table().setCurrentIndex(Cell(1, 1));
  // The first key opens the cell editor, which takes the focus, so the rest of the word goes to
  // it, and Tab commits "pear" and moves to column 2.
  QTest::keyClicks(&Table(), "p");
  QTest::keyClicks(QApplication::focusWidget(), "ear");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QApplication::processEvents();
  EXPECT_EQ(Table().currentIndex(), Cell(1, 2));
  EXPECT_EQ(CellText(1, 1), "pear");
}

TEST_F(WindowTest, CellEditorsStopAtTheirLimits) {
  Open();
  // 35 and 160 typed characters stop at the editors' limits: 30 for a word and 150 for a clue.
  TypeInto(1, 1, QString(35, 'w'));
  TypeInto(1, 2, QString(160, 'c'));
  EXPECT_EQ(CellText(1, 1).size(), 30);
  EXPECT_EQ(CellText(1, 2).size(), 150);
  // 150 typed clue characters are more than a clue may hold: reported, kept.
  window->session().CommitGridEdits();
  EXPECT_EQ(prompts.Count("error: 150 Characters\r"), 1);
  EXPECT_EQ(window->session().list.Clues[1].size(), 150u);
}

TEST_F(WindowTest, PastedLongWordIsReportedAndKept) {
  Open();
  // Paste goes past the editor, so all 31 characters reach the cell; only the commit reports the
  // length, with the 30-character maximum, and it keeps the word.
  QApplication::clipboard()->setText(QString(31, 'x'));
  Table().setCurrentIndex(Cell(1, 1));
  Trigger("PasteBtn");
  window->session().CommitGridEdits();
  EXPECT_EQ(prompts.Count("error: " + std::string(31, 'x') + "\rMaximum word length is 30 characters"), 1);
  EXPECT_EQ(window->session().list.Words[1].size(), 31u);
}

TEST_F(WindowTest, BoxesCellsAndPasteTakeAnyScript) {
  TMainForm& w = Open();
  auto* topic = w.findChild<QLineEdit*>("TopicEdit");
  topic->setFocus();
  // The topic reaches the session's grid as it is typed, with no commit.
  TypeText(topic, QString::fromUtf8("Caf\u00E9 \u2603"));
  EXPECT_EQ(topic->text(), QString::fromUtf8("Caf\u00E9 \u2603"));
  EXPECT_EQ(w.session().grid.TopicBox, "Caf\u00E9 \u2603");
  // A tab splits the pasted text into columns and a newline into rows: niño and 中 child fill row
  // 1, and the emoji line becomes row 2's word.
  QApplication::clipboard()->setText(QString::fromUtf8("ni\u00F1o\t\u4E2D child\n\U0001F600 smile"));
  Table().setCurrentIndex(Cell(1, 1));
  Trigger("PasteBtn");
  EXPECT_EQ(CellText(1, 1), QString::fromUtf8("ni\u00F1o"));
  EXPECT_EQ(CellText(1, 2), QString::fromUtf8("\u4E2D child"));
  EXPECT_EQ(w.session().grid.Word(1), "ni\u00F1o");
  // A line holding an emoji pastes whole.
  EXPECT_EQ(w.session().grid.Word(2), "\U0001F600 smile");
}

TEST_F(WindowTest, CellLimitsCountCharactersAsAReaderSeesThem) {
  Open();
  Table().setCurrentIndex(Cell(1, 1));
  Table().edit(Cell(1, 1));
  auto* editor = Table().findChild<QLineEdit*>("CellEditor");
  ASSERT_NE(editor, nullptr);
  // Thirty emoji (sixty UTF-16 units) fit a word; the thirty-first does not.
  const QString emoji = QString::fromUtf8("\U0001F600");
  for (int i = 0; i < 31; ++i) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, emoji);
    QApplication::sendEvent(editor, &press);
  }
  EXPECT_EQ(editor->text(), emoji.repeated(30));
}

TEST_F(WindowTest, DeleteRemovesTheCurrentRowAfterAsking) {
  OpenWith(kFruitWlc);
  Table().setCurrentIndex(Cell(2, 1));
  // Each queued answer serves one confirmation: No leaves banana in row 2; Yes removes it, so
  // cherry moves up, is renumbered 2, and row 3 empties.
  prompts.confirmAnswers = {false};
  Trigger("DeleteBtn");
  EXPECT_EQ(CellText(2, 1), "banana");
  prompts.confirmAnswers = {true};
  Trigger("DeleteBtn");
  EXPECT_EQ(CellText(2, 1), "cherry");
  EXPECT_EQ(CellText(2, 0), "2");
  EXPECT_EQ(CellText(3, 1), "");
}

TEST_F(WindowTest, EveryManipulateChoice) {
  struct Case {
    int choice;
    std::vector<std::string> words, clues;
  };
  // The single bytes \xC9 and \xE9 in the file come back as É and é, as the expected clues show.
  const std::string list = "T\r\nox,Beast\r\nhorse,Ride\r\ncat,Pet\r\nZebra,\xC9quid\xE9\r\n";
  // Sort by length puts the longest first and keeps horse before Zebra, both five letters, in file
  // order; Alphabetize puts Zebra before cat, capitals first. Clues move with their words.
  const Case cases[] = {
      {kNoChange, {"ox", "horse", "cat", "Zebra"}, {"Beast", "Ride", "Pet", "\u00C9quid\u00E9"}},
      {kCluesToLowerCase, {"ox", "horse", "cat", "Zebra"}, {"beast", "ride", "pet", "\u00E9quid\u00E9"}},
      {kCluesToUpperCase, {"ox", "horse", "cat", "Zebra"}, {"BEAST", "RIDE", "PET", "\u00C9QUID\u00C9"}},
      {kWordsToLowerCase, {"ox", "horse", "cat", "zebra"}, {"Beast", "Ride", "Pet", "\u00C9quid\u00E9"}},
      {kWordsToUpperCase, {"OX", "HORSE", "CAT", "ZEBRA"}, {"Beast", "Ride", "Pet", "\u00C9quid\u00E9"}},
      {kSortByLength, {"horse", "Zebra", "cat", "ox"}, {"Ride", "\u00C9quid\u00E9", "Pet", "Beast"}},
      {kAlphabetize, {"Zebra", "cat", "horse", "ox"}, {"\u00C9quid\u00E9", "Pet", "Ride", "Beast"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.choice);
    // Each case starts from the file as written, in a window of its own.
    if (window) window.reset();
    OpenWith(list);
    prompts.manipulateAnswers = {c.choice};
    Trigger("ManipBtn");
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(window->session().grid.Word(i + 1), c.words[static_cast<size_t>(i)]);
      EXPECT_EQ(window->session().grid.Clue(i + 1), c.clues[static_cast<size_t>(i)]);
    }
    // Only a choice that changes the list marks it modified.
    EXPECT_EQ(window->session().list.Modified, c.choice != kNoChange);
    prompts.confirmAnswers.clear();
  }
}

TEST_F(WindowTest, RandomizeKeepsEachWordWithItsClue) {
  OpenWith(kFruitWlc);
  // The order is random, so the rows are compared as a set of word/clue pairs, each pair kept
  // intact.
  prompts.manipulateAnswers = {kRandomizeOrder};
  Trigger("ManipBtn");
  std::set<std::string> rows;
  for (int i = 1; i <= 3; ++i) rows.insert(window->session().grid.Word(i) + "/" + window->session().grid.Clue(i));
  EXPECT_EQ(rows, (std::set<std::string>{"apple/a red fruit", "banana/a yellow fruit",
                                         "cherry/a small red fruit"}));
}

TEST_F(WindowTest, SpecialCharacterGoesInAtTheCaret) {
  OpenWith("T\r\npia,drink\r\n");
  Table().setFocus();
  Table().setCurrentIndex(Cell(1, 1));
  Table().edit(Cell(1, 1));
  auto* delegate = static_cast<CellDelegate*>(Table().itemDelegate());
  ASSERT_NE(delegate->ActiveEditor(), nullptr);
  // With the caret after "pi", the chosen ñ goes in between, giving piña with the caret after the
  // ñ at 3.
  delegate->ActiveEditor()->setCursorPosition(2);
  prompts.characterAnswers = {241};  // ñ
  Trigger("LangCharBtn");
  QLineEdit* editor = delegate->ActiveEditor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), QString::fromUtf8("pi\xC3\xB1" "a"));
  EXPECT_EQ(editor->cursorPosition(), 3);

  // Not being edited: appended.
  window->FlushPendingEdits();
  // After the pending edit is flushed no editor is open, so é is added to the end of the clue
  // cell.
  Table().setCurrentIndex(Cell(1, 2));
  prompts.characterAnswers = {233};  // é
  Trigger("LangCharBtn");
  EXPECT_EQ(CellText(1, 2), QString::fromUtf8("drink\xC3\xA9"));
}

TEST_F(WindowTest, UndoAndRedoCellEdits) {
  TMainForm& w = OpenWith(kFruitWlc);
  // A freshly opened list has no undo history; the typed word is one undoable step.
  EXPECT_EQ(w.UndoStack()->count(), 0);
  TypeInto(1, 1, "apricot");
  EXPECT_EQ(CellText(1, 1), "apricot");
  Trigger("UndoBtn");
  EXPECT_EQ(CellText(1, 1), "apple");
  Trigger("RedoBtn");
  EXPECT_EQ(CellText(1, 1), "apricot");
  // The standard keys work from the grid.
  Table().setFocus();
  QTest::keySequence(&Table(), QKeySequence::Undo);
  EXPECT_EQ(CellText(1, 1), "apple");
  // Ctrl+Y redoes as well.
  QTest::keySequence(&Table(), QKeySequence(Qt::CTRL | Qt::Key_Y));
  EXPECT_EQ(CellText(1, 1), "apricot");
  // Saving as a word list file clears the history.
  prompts.fileAnswers = {folders.DefaultWordListFolder / "list.wlc"};
  Trigger("SaveWLBtn");
  EXPECT_EQ(w.UndoStack()->count(), 0);
}

TEST_F(WindowTest, FindAndReplace) {
  TMainForm& w = OpenWith(kFruitWlc);
  SearchOptions options;
  options.text = "plum";
  EXPECT_FALSE(w.FindNext(options));
  EXPECT_EQ(prompts.log.back(), "info: Could not find text");

  options.text = "red";
  // With no current cell the search starts from the top: "red" is in the clues of rows 1 and 3,
  // then none are left.
  Table().setCurrentIndex(QModelIndex());
  EXPECT_TRUE(w.FindNext(options));
  EXPECT_EQ(Table().currentIndex(), Cell(1, 2));
  EXPECT_TRUE(w.FindNext(options));
  EXPECT_EQ(Table().currentIndex(), Cell(3, 2));
  EXPECT_FALSE(w.FindNext(options));
  EXPECT_EQ(prompts.log.back(), "info: No more occurences of text red");

  options.text = "fruit";
  options.replacement = "berry";
  // "fruit" is in all three clues; Undo then restores row 2's text.
  EXPECT_EQ(w.ReplaceAll(options), 3);
  EXPECT_EQ(CellText(2, 2), "a yellow berry");
  Trigger("UndoBtn");
  EXPECT_EQ(CellText(2, 2), "a yellow fruit");
}

TEST_F(WindowTest, FindOptions) {
  OpenWith("T\r\nCat,\"a <b>pet</b>\"\r\ncatalog,list\r\nbobcat,wild\r\n");
  GridSearch search(*Table().model(), 1);
  // Walks from an empty index through each hit to the end, writing each as its 1-based row and its
  // column.
  auto find = [&](SearchOptions o) {
    QStringList hits;
    for (QModelIndex i = search.FindNext(o, {}); i.isValid(); i = search.FindNext(o, i)) {
      hits << QString("%1,%2").arg(i.row() + 1).arg(i.column());
    }
    return hits;
  };
  SearchOptions o;
  o.text = "cat";
  // The rows hold Cat, catalog and bobcat. Case-sensitive drops Cat; whole words leaves only Cat,
  // since cat sits inside the other two; matching from the start of the cell keeps Cat and
  // catalog; bottom-to-top gives all three in reverse.
  EXPECT_EQ(find(o), QStringList({"1,1", "2,1", "3,1"}));
  o.caseSensitive = true;
  EXPECT_EQ(find(o), QStringList({"2,1", "3,1"}));
  o.caseSensitive = false;
  o.wholeWords = true;
  EXPECT_EQ(find(o), QStringList({"1,1"}));
  o.wholeWords = false;
  o.matchFromFirst = true;
  EXPECT_EQ(find(o), QStringList({"1,1", "2,1"}));
  o.matchFromFirst = false;
  o.direction = SearchOptions::BottomToTop;
  EXPECT_EQ(find(o), QStringList({"3,1", "2,1", "1,1"}));
  SearchOptions tags;
  // The clue a <b>pet</b> matches "a pet" only when the tags are ignored.
  tags.text = "a pet";
  EXPECT_TRUE(find(tags).isEmpty());
  tags.ignoreHtml = true;
  EXPECT_EQ(find(tags), QStringList({"1,2"}));
  SearchOptions wild;
  // b*t from the cell's start matches bobcat alone.
  wild.text = "b*t";
  wild.wildcards = true;
  wild.matchFromFirst = true;
  EXPECT_EQ(find(wild), QStringList({"3,1"}));
  SearchOptions fixed;
  // "2" is only in the fixed column 0, which holds the row numbers, so it is found only with
  // findInFixed, first at row 2.
  fixed.text = "2";
  EXPECT_TRUE(find(fixed).isEmpty());
  fixed.findInFixed = true;
  EXPECT_EQ(find(fixed).value(0), "2,0");
}

TEST_F(WindowTest, CopyCutAndPasteARange) {
  OpenWith(kFruitWlc);
  Table().selectionModel()->select(QItemSelection(Cell(1, 1), Cell(2, 2)),
                                   QItemSelectionModel::ClearAndSelect);
  Table().setCurrentIndex(Cell(1, 1));
  // setCurrentIndex can replace the selection, so the two-by-two range is selected again after it.
  Table().selectionModel()->select(QItemSelection(Cell(1, 1), Cell(2, 2)),
                                   QItemSelectionModel::ClearAndSelect);
  Trigger("CopyBtn");
  // Copy writes a tab between columns and CR LF after each row.
  EXPECT_EQ(QApplication::clipboard()->text(),
            "apple\ta red fruit\r\nbanana\ta yellow fruit\r\n");
  Table().setCurrentIndex(Cell(5, 1));
  // Pasting at row 5 fills the same two-by-two shape in rows 5 and 6; cutting it leaves them
  // empty.
  Trigger("PasteBtn");
  EXPECT_EQ(CellText(5, 1), "apple");
  EXPECT_EQ(CellText(6, 2), "a yellow fruit");
  Table().selectionModel()->select(QItemSelection(Cell(5, 1), Cell(6, 2)),
                                   QItemSelectionModel::ClearAndSelect);
  Trigger("CutBtn");
  EXPECT_EQ(CellText(5, 1), "");
  EXPECT_EQ(CellText(6, 2), "");
}

}  // namespace
}  // namespace lexi::testing
