// The "Preferences" and "Instructions" pages and what they write.
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "app/text_input.h"
#include "window_fixture.h"

namespace lexi::testing {
namespace {

TEST_F(WindowTest, PreferencesAreShownAndSavedToTheSettingsFile) {
  // WhichHeading=1 is read as the General heading; choosing School below writes 0.
  WriteText(folders.SettingsFile,
            "[Preferences]\r\nShowTips=0\r\nTeacherName=Ms Dale\r\n[Heading]\r\nWhichHeading=1\r\n");
  TMainForm& w = Open();
  auto* teacher = w.findChild<QLineEdit*>("TeacherNameEdit");
  EXPECT_EQ(teacher->text(), "Ms Dale");
  EXPECT_TRUE(w.findChild<QRadioButton*>("HeadingGeneralRB")->isChecked());
  // The limits count characters as a reader sees them, not UTF-16 units.
  const auto limit = [](QLineEdit* edit) {
    // The lambda returns -1 when the edit has no LengthValidator, so a missing validator fails the
    // comparison instead of crashing.
    const auto* v = qobject_cast<const LengthValidator*>(edit->validator());
    return v ? v->Limit() : -1;
  };
  EXPECT_EQ(limit(teacher), 40);
  EXPECT_EQ(limit(w.findChild<QLineEdit*>("TopLeftEdit")), 30);

  // é is two bytes in this UTF-8 literal, but the saved file must hold the single byte 0xE9, so
  // the settings are not written as UTF-8.
  teacher->setText(QString::fromUtf8("Mme B\xC3\xA9rub\xC3\xA9"));
  w.findChild<QLineEdit*>("TopLeftEdit")->setText("Biology");
  w.findChild<QRadioButton*>("HeadingSchoolRB")->setChecked(true);
  w.findChild<QCheckBox*>("FormLocationCB")->setChecked(true);
  w.findChild<QSpinBox*>("JPegQualitySpin")->setValue(75);  // takes effect at once
  Trigger("PrefSaveBtn");
  const std::string ini = ReadText(folders.SettingsFile);
  EXPECT_NE(ini.find("TeacherName=Mme B\xE9rub\xE9\r\n"), std::string::npos);
  EXPECT_NE(ini.find("TopLeft=Biology\r\n"), std::string::npos);
  EXPECT_NE(ini.find("WhichHeading=0\r\n"), std::string::npos);
  EXPECT_NE(ini.find("FormLocation=1\r\n"), std::string::npos);
  EXPECT_NE(ini.find("JPegQuality=75\r\n"), std::string::npos);
  // Saving also records the window's current width.
  EXPECT_NE(ini.find(QString("MFWidth=%1\r\n").arg(w.width()).toStdString()), std::string::npos);
}

TEST_F(WindowTest, PrinterReviewBoxesExcludeEachOther) {
  TMainForm& w = Open();
  auto* review = w.findChild<QCheckBox*>("ReviewPrnCB");
  auto* always = w.findChild<QCheckBox*>("PrnAlwaysCB");
  // Review is checked by default. Each click clears the other box: Always sets PrnAlways to 1, and
  // Review sets PrnAlways and PrnCheck to 0.
  EXPECT_TRUE(review->isChecked());
  always->click();
  EXPECT_FALSE(review->isChecked());
  EXPECT_EQ(w.session().settings.PrnAlways, 1);
  review->click();
  EXPECT_FALSE(always->isChecked());
  EXPECT_EQ(w.session().settings.PrnAlways, 0);
  EXPECT_EQ(w.session().settings.PrnCheck, 0);
}

TEST_F(WindowTest, WordListFolderBoxFillsInOnLeaving) {
  TMainForm& w = Open();
  auto* box = w.findChild<QLineEdit*>("WLFolderEdit");
  box->setText("/srv/lists");
  // WLFolderEditExit is called directly in place of the focus leaving the box. It adds the
  // trailing slash and copies the folder to the session; an empty box gets the default folder
  // instead.
  w.WLFolderEditExit();
  EXPECT_EQ(box->text(), "/srv/lists/");
  EXPECT_EQ(w.session().list.WLDrive, "/srv/lists/");
  box->clear();
  w.WLFolderEditExit();
  EXPECT_EQ(box->text().toStdString(), folders.DefaultWordListFolder.string());
}

TEST_F(WindowTest, InstructionEditedAndSaved) {
  TMainForm& w = Open();
  QTableView& table = *w.InstructionTable();
  QAbstractItemModel& model = *table.model();
  // There are 36 rows. Column 1 is the read-only English text and column 2 the editable
  // instruction, as row 3's "CARD NO." and "CARD NO:" show.
  ASSERT_EQ(model.rowCount(), 36);
  EXPECT_EQ(model.headerData(2, Qt::Horizontal).toString(), "Instruction");
  EXPECT_EQ(model.index(3, 1).data().toString(), "CARD NO.");
  EXPECT_EQ(model.index(3, 2).data().toString(), "CARD NO:");
  EXPECT_FALSE(model.flags(model.index(3, 1)) & Qt::ItemIsEditable);

  Trigger("InstructionText1");
  table.setFocus();
  // Row 1 is stored as texts[2] and written as Inst02. Ctrl+A selects the editor's text so the
  // typing replaces it, and Return commits the edit to the model.
  table.setCurrentIndex(model.index(1, 2));
  table.edit(model.index(1, 2));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "GRATIS");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(w.session().texts[2], "FREE");  // not in use before Save
  Trigger("InstSaveBtn");
  EXPECT_EQ(w.session().texts[2], "GRATIS");
  EXPECT_NE(ReadText(folders.SettingsFile).find("Inst02=GRATIS\r\n"), std::string::npos);
}

TEST_F(WindowTest, InstructionSpecialCharacterNeedsItsOwnCell) {
  TMainForm& w = Open();
  // Leaving the page forgets its cell (the focus may have put one there).
  Trigger("InstructionText1");
  Trigger("Preferences1");
  // 233 is the character the scripted chooser returns; it lands as é.
  prompts.characterAnswers = {233};
  Trigger("InstLangCharBtn");
  // With no cell chosen the error is shown once and no character is inserted.
  EXPECT_EQ(prompts.Count("error: Table position to insert character not selected."), 1);
  Trigger("InstructionText1");
  w.InstructionTable()->setCurrentIndex(w.InstructionTable()->model()->index(0, 2));
  Trigger("InstLangCharBtn");
  // Row 0, column 2 is instGrid.Cells[1], and the character is appended to its text "BINGO".
  EXPECT_EQ(w.session().instGrid.Cells[1], "BINGO\u00E9");
}

}  // namespace
}  // namespace lexi::testing
