/*
 * Builds the activity-options side panel: a caption pair, margin boxes, three action buttons and a
 * stacked book of four pages (bingo, crypt, flash, search). AddSpin, AddInch, AddCheck and
 * AddRadio create each control and connect its change signal to a Session member-function pointer,
 * so user edits flow straight into session_. The other direction is the member Mirror, which
 * copies an OptionsPanel snapshot into every widget through the free Mirror helpers. Those helpers
 * block the widget's signals while writing, so mirrored values never echo back into Session, and
 * they write only values that differ.
 */
#include "app/options_panel_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QVBoxLayout>
#include <cmath>

#include "activities/activity_options.h"
#include "app/text_input.h"
#include "session/session.h"

namespace lexi {
namespace {

// One fixed width for both integer and inch boxes keeps their caption columns aligned across
// pages.
constexpr int kSpinWidth = 58;

void Mirror(QSpinBox* box, QLabel* label, const IntSpin& spin) {
  // Without the blocker, setRange or setValue would emit valueChanged and re-run the Session
  // handler that AddSpin connected.
  const QSignalBlocker block(box);
  // The range is set before the value so a new value outside the old range is not clamped. For
  // example, with an old range of 1..5 and a value of 8, the range becomes 1..10 first and then 8
  // fits.
  if (box->minimum() != spin.Min || box->maximum() != spin.Max) box->setRange(spin.Min, spin.Max);
  if (box->value() != spin.Value) box->setValue(spin.Value);
  box->setVisible(spin.Visible);
  if (label) label->setVisible(spin.Visible);
  box->setEnabled(spin.Enabled);
}

void Mirror(QDoubleSpinBox* box, QLabel* label, const InchSpin& spin) {
  const QSignalBlocker block(box);
  if (box->minimum() != spin.Min || box->maximum() != spin.Max) box->setRange(spin.Min, spin.Max);
  // The box rounds to its decimals; compare as it shows them.
  const double shown = std::pow(10.0, box->decimals());
  // With 2 decimals, shown is 100, so a box holding 0.50 and a spin value of 0.499 both round to
  // 50, and no rewrite happens.
  if (std::lround(box->value() * shown) != std::lround(spin.Value * shown))
    box->setValue(spin.Value);
  box->setVisible(spin.Visible);
  if (label) label->setVisible(spin.Visible);
  box->setEnabled(spin.Enabled);
}

void Mirror(QCheckBox* box, const CheckBox& check) {
  const QSignalBlocker block(box);
  if (box->isChecked() != check.Checked) box->setChecked(check.Checked);
  box->setVisible(check.Visible);
  box->setEnabled(check.Enabled);
}

template <size_t N>
void Mirror(QRadioButton* const (&buttons)[N], const RadioGroup& group) {
  for (size_t i = 0; i < N; ++i) {
    const QSignalBlocker block(buttons[i]);
    const bool on = static_cast<int>(i) + 1 == group.Checked;
    if (buttons[i]->isChecked() != on) buttons[i]->setChecked(on);
    buttons[i]->setVisible(group.Visible);
  }
}

void Mirror(QLabel* label, const Label& caption) {
  const QString text = ToQString(caption.Caption);
  if (label->text() != text) label->setText(text);
  label->setVisible(caption.Visible);
}

QGroupBox* FormGroup(QWidget* page, const QString& title) {
  // The box is returned with a QVBoxLayout already installed, which is why callers can use
  // group->layout()->addWidget.
  auto* group = new QGroupBox(title, page);
  auto* layout = new QVBoxLayout(group);
  layout->setContentsMargins(6, 4, 6, 4);
  layout->setSpacing(1);
  return group;
}

// A page of the options book, its controls one under another.
QVBoxLayout* NewOptionsPage(QWidget*& page, const char* name, int spacing) {
  // The page is created without a parent, and book_->addWidget takes it over when the constructor
  // adds the Build result.
  page = new QWidget;
  page->setObjectName(name);
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(spacing);
  return layout;
}

// The grid of spin boxes (box, then its caption) next in a page's column.
QGridLayout* AddSpinGrid(QWidget* page, QVBoxLayout* layout) {
  // AddSpin and AddInch parent their widgets to grid->parentWidget(), which is this holder. Column
  // 1 (captions) takes the stretch so the boxes keep their fixed width on the left.
  auto* holder = new QWidget(page);
  auto* grid = new QGridLayout(holder);
  grid->setContentsMargins(0, 3, 0, 0);
  grid->setSpacing(3);
  grid->setColumnStretch(1, 1);
  layout->addWidget(holder);
  return grid;
}

}  // namespace

OptionsPanelWidget::OptionsPanelWidget(Session& session, QWidget* parent)
    : QWidget(parent), session_(session) {
  setObjectName("PActOptionsPanel");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(4, 4, 4, 4);
  column->setSpacing(4);

  typeLabel_ = new QLabel(this);
  typeLabel_->setObjectName("ProgTypeLbl");
  QFont bold = typeLabel_->font();
  bold.setBold(true);
  typeLabel_->setFont(bold);
  typeLabel_->setWordWrap(true);
  column->addWidget(typeLabel_);
  pageLabel_ = new QLabel(this);
  pageLabel_->setObjectName("ProgPgNumLbl");
  column->addWidget(pageLabel_);

  auto* margins = new QGroupBox(tr("Margins in Inches"), this);
  margins->setObjectName("MarginsGroup");
  // A 2x2 grid of label-then-box pairs: Left and Right on row 0 at columns 0 and 2, Top and Bottom
  // on row 1.
  auto* marginGrid = new QGridLayout(margins);
  marginGrid->setContentsMargins(6, 4, 6, 4);
  marginGrid->setSpacing(3);
  left_ =
      AddInch(marginGrid, 0, 0, "ProgLMargin", tr("Left"), 2, 0.01, &Session::ProgLMarginChange);
  right_ =
      AddInch(marginGrid, 0, 2, "ProgRMargin", tr("Right"), 2, 0.01, &Session::ProgRMarginChange);
  top_ = AddInch(marginGrid, 1, 0, "ProgTMargin", tr("Top"), 2, 0.01, &Session::ProgTMarginChange);
  bottom_ =
      AddInch(marginGrid, 1, 2, "ProgBMargin", tr("Bottom"), 2, 0.01, &Session::ProgBMarginChange);
  column->addWidget(margins);

  auto* buttons = new QGridLayout;
  buttons->setSpacing(3);
  auto* save = new QPushButton(tr("Save Settings"), this);
  save->setObjectName("PrnActSaveSetBtn");
  save->setStatusTip(tr("Save all settings, the activity options among them"));
  // Save and Help go straight to session_, while Multiple Forms goes to this widget's
  // MultipleFormsClicked instead.
  connect(save, &QPushButton::clicked, this, [this] { session_.PrnActSaveSetBtnClick(); });
  auto* help = new QPushButton(tr("Help"), this);
  help->setObjectName("PrnActHelpBtn");
  help->setStatusTip(tr("Help on the activity shown"));
  connect(help, &QPushButton::clicked, this, [this] { session_.ProgHelpBtnClick(); });
  multiButton_ = new QPushButton(tr("Multiple Forms"), this);
  multiButton_->setObjectName("ProgPrnMultiBtn");
  multiButton_->setStatusTip(tr("Print several newly made forms of the activity"));
  connect(multiButton_, &QPushButton::clicked, this, &OptionsPanelWidget::MultipleFormsClicked);
  buttons->addWidget(save, 0, 0);
  buttons->addWidget(help, 0, 1);
  buttons->addWidget(multiButton_, 1, 0, 1, 2);
  column->addLayout(buttons);

  book_ = new QStackedWidget(this);
  book_->setObjectName("PrnActSetNBook");
  // In the order of OptionsPage.
  book_->addWidget(BuildBingoPage());
  book_->addWidget(BuildCryptPage());
  book_->addWidget(BuildFlashPage());
  book_->addWidget(BuildSearchPage());
  column->addWidget(book_);
  column->addStretch(1);
  // The book is as tall as the page shown, not as its tallest page.
  connect(book_, &QStackedWidget::currentChanged, this, [this](int shown) {
    // An Ignored vertical policy drops a page's size hint from the stack's size. For example,
    // showing page 2 leaves pages 0, 1 and 3 at Ignored, and adjustSize then fits page 2 alone.
    for (int i = 0; i < book_->count(); ++i) {
      book_->widget(i)->setSizePolicy(QSizePolicy::Preferred,
                                      i == shown ? QSizePolicy::Preferred : QSizePolicy::Ignored);
    }
    book_->adjustSize();
  });
  // The first addWidget made page 0 current before the connect, so the lambda never ran for it;
  // the other pages are set to Ignored here by hand.
  for (int i = 1; i < book_->count(); ++i) {
    book_->widget(i)->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  }
}

OptionsPanelWidget::Spin OptionsPanelWidget::AddSpin(QGridLayout* grid, int row, int column,
                                                     const char* name, const QString& caption,
                                                     void (Session::*handler)(int)) {
  Spin spin;
  // The grid must already be installed on a widget (a spin-grid holder or the margins group),
  // because its parentWidget becomes the parent of both new widgets.
  QWidget* page = grid->parentWidget();
  // Each box is placed at (row, column) and its caption at (row, column + 1). BuildSearchPage
  // moves the caption afterwards.
  spin.box = new QSpinBox(page);
  spin.box->setObjectName(name);
  spin.box->setFixedWidth(kSpinWidth);
  // A typed value counts when it is complete (Return or leaving the box);
  // the arrows count at once.
  spin.box->setKeyboardTracking(false);
  spin.label = new QLabel(caption, page);
  spin.label->setObjectName(QString(name) + "Lbl");
  spin.label->setBuddy(spin.box);
  grid->addWidget(spin.box, row, column);
  grid->addWidget(spin.label, row, column + 1);
  // valueChanged also fires on programmatic changes, which is why every write in the free Mirror
  // functions runs under a QSignalBlocker.
  connect(spin.box, &QSpinBox::valueChanged, this,
          [this, handler](int value) { (session_.*handler)(value); });
  return spin;
}

OptionsPanelWidget::InchBox OptionsPanelWidget::AddInch(QGridLayout* grid, int row, int column,
                                                        const char* name, const QString& caption,
                                                        int decimals, double step,
                                                        void (Session::*handler)(double)) {
  InchBox inch;
  QWidget* page = grid->parentWidget();
  inch.box = new QDoubleSpinBox(page);
  inch.box->setObjectName(name);
  // The margins pass 2 decimals with a 0.01 step and the gutters 1 decimal with 0.1. The decimals
  // also drive the free Mirror's rounded comparison.
  inch.box->setDecimals(decimals);
  inch.box->setSingleStep(step);
  inch.box->setFixedWidth(kSpinWidth);
  inch.box->setKeyboardTracking(false);
  inch.label = new QLabel(caption, page);
  inch.label->setObjectName(QString(name) + "Lbl");
  inch.label->setBuddy(inch.box);
  // Margins show their label first ("Left" 0.50), the gutter its box first.
  if (decimals == 2) {
    grid->addWidget(inch.label, row, column);
    grid->addWidget(inch.box, row, column + 1);
  } else {
    grid->addWidget(inch.box, row, column);
    grid->addWidget(inch.label, row, column + 1);
  }
  connect(inch.box, &QDoubleSpinBox::valueChanged, this,
          [this, handler](double value) { (session_.*handler)(value); });
  return inch;
}

QCheckBox* OptionsPanelWidget::AddCheck(QWidget* page, const char* name, const QString& caption,
                                        void (Session::*handler)(bool)) {
  auto* box = new QCheckBox(caption, page);
  box->setObjectName(name);
  // toggled fires for both clicks and setChecked, so the mirrored value reaches Session only
  // because Mirror blocks signals.
  connect(box, &QCheckBox::toggled, this,
          [this, handler](bool checked) { (session_.*handler)(checked); });
  return box;
}

QRadioButton* OptionsPanelWidget::AddRadio(QWidget* page, const char* name, const QString& caption,
                                           void (Session::*handler)(bool)) {
  auto* button = new QRadioButton(caption, page);
  button->setObjectName(name);
  // Only the button turned on reports: one handler run per choice.
  connect(button, &QRadioButton::toggled, this, [this, handler](bool checked) {
    if (checked) (session_.*handler)(true);
  });
  return button;
}

QWidget* OptionsPanelWidget::BuildBingoPage() {
  QWidget* page = nullptr;
  QVBoxLayout* layout = NewOptionsPage(page, "BingoPg", 3);

  QGroupBox* cards = FormGroup(page, tr("Cards per Page"));
  cards->setObjectName("CardsPerPageGroup");
  // cards_ order matches the 1-based CardsPerPage.Checked value in Mirror: 1 means One Card and 2
  // means Two Cards.
  cards_[0] = AddRadio(cards, "OneCardRB", tr("One Card"), &Session::OneCardRBClick);
  cards_[1] = AddRadio(cards, "TwoCardRB", tr("Two Cards"), &Session::TwoCardRBClick);
  // The buttons already have cards as their parent, but they only appear once they are placed in
  // its layout here.
  for (QRadioButton* b : cards_) cards->layout()->addWidget(b);
  layout->addWidget(cards);

  freeSpace_ =
      AddCheck(page, "FreeSpaceCBox", tr("Include Free Space"), &Session::FreeSpaceCBoxClick);
  layout->addWidget(freeSpace_);

  QGridLayout* grid = AddSpinGrid(page, layout);
  bingoPages_ = AddSpin(grid, 0, 0, "PActBinSpinner", tr("Pages:"), &Session::PActBinSpinnerChange);
  bingoLine_ = AddSpin(grid, 1, 0, "BingoLineWidthSpinner", tr("Line Width"),
                       &Session::BingoLineWidthSpinnerChange);
  layout->addStretch(1);
  return page;
}

QWidget* OptionsPanelWidget::BuildCryptPage() {
  QWidget* page = nullptr;
  QVBoxLayout* layout = NewOptionsPage(page, "CryptPg", 1);

  // Untitled group holding the Student/Teacher/Both radios; listForm_ index i answers
  // PActForm.Checked i + 1.
  QGroupBox* form = FormGroup(page, QString());
  form->setObjectName("PActFormGroup");
  listForm_[0] = AddRadio(form, "PActStudentRB", tr("Student"), &Session::PActStudentRBClick);
  listForm_[1] = AddRadio(form, "PActTeacherRB", tr("Teacher"), &Session::PActTeacherRBClick);
  listForm_[2] = AddRadio(form, "PActBothRB", tr("Both Copies"), &Session::PActBothRBClick);
  for (QRadioButton* b : listForm_) form->layout()->addWidget(b);
  layout->addWidget(form);

  listOptimize_ =
      AddCheck(page, "PActOptimizeCBox", tr("Shrink to 1 Page"), &Session::PActOptimizeCBoxClick);
  listHeadSpacing_ =
      AddCheck(page, "PActHSpacerCBox", tr("Full Head Spacing"), &Session::PActHSpacerCBoxClick);
  listRemoveDirections_ =
      AddCheck(page, "PActRemDirCBox", tr("Remove Directions"), &Session::PActRemDirCBoxClick);
  bodySpacing_ =
      AddCheck(page, "PActBSpacerCBox", tr("Full Body Spacing"), &Session::PActBSpacerCBoxClick);
  juggleClues_ = AddCheck(page, "PActJuggleCluesCBox", tr("Use with Clues"),
                          &Session::PActJuggleCluesCBoxClick);
  for (QCheckBox* box :
       {listOptimize_, listHeadSpacing_, listRemoveDirections_, bodySpacing_, juggleClues_}) {
    layout->addWidget(box);
  }

  QGridLayout* grid = AddSpinGrid(page, layout);
  // "12 of 20 wanted" under a count a short list could not give in full.
  const auto usedLabel = [page, grid](const char* name, int row) {
    auto* label = new QLabel(page);
    label->setObjectName(name);
    label->setIndent(4);
    label->hide();
    grid->addWidget(label, row, 0, 1, 2);
    return label;
  };
  // The list page grid rows are 0 Max Words, 1 its used label, 2 gutter, 3 help letters or extra
  // clues, 4 the extra used label, 5 clue columns and 6 line width.
  maxWords_ = AddSpin(grid, 0, 0, "PActMaxWords", tr("Max Words"), &Session::PActMaxWordsChange);
  wordsUsed_ = usedLabel("PActWordsUsedLbl", 1);
  listGutter_ = AddInch(grid, 2, 0, "PActColGutter", tr("Gutter Width"), 1, 0.1,
                        &Session::PActColGutterChange);
  // "Help Letters" and "Extra Clues" are never shown together (the matching
  // quiz has no help letters): they share a row.
  helpLetters_ =
      AddSpin(grid, 3, 0, "PActHelpSpinner", tr("Help Letters"), &Session::PActHelpSpinnerChange);
  // This box sits in the same cell as helpLetters_, so the snapshot must leave at most one of the
  // two visible or they draw over each other.
  extraClues_ =
      AddSpin(grid, 3, 0, "PActExtraSpinner", tr("Extra Clues"), &Session::PActExtraSpinnerChange);
  extraUsed_ = usedLabel("PActExtraUsedLbl", 4);
  clueColumns_ =
      AddSpin(grid, 5, 0, "PActClueCol", tr("Clue Columns"), &Session::PActClueColChange);
  listLine_ = AddSpin(grid, 6, 0, "PActLineWidthSpinner", tr("Line Width"),
                      &Session::PActLineWidthSpinnerChange);
  layout->addStretch(1);
  return page;
}

QWidget* OptionsPanelWidget::BuildFlashPage() {
  QWidget* page = nullptr;
  QVBoxLayout* layout = NewOptionsPage(page, "FlashPg", 3);

  QGroupBox* kinds = FormGroup(page, tr("Print Options"));
  kinds->setObjectName("PrintOptionsGroup");
  // flashType_ order is the order FlashPrintOptions.Checked counts in, from 1 (Words/Clues) to 4
  // (Duplex).
  flashType_[0] =
      AddRadio(kinds, "PActWordClueRB", tr("Words/Clues"), &Session::PActWordClueRBClick);
  flashType_[1] = AddRadio(kinds, "PActWordRB", tr("Words"), &Session::PActWordRBClick);
  flashType_[2] = AddRadio(kinds, "PActClueRB", tr("Clues"), &Session::PActClueRBClick);
  flashType_[3] = AddRadio(kinds, "PActDuplexRB", tr("Duplex"), &Session::PActDuplexRBClick);
  for (QRadioButton* b : flashType_) kinds->layout()->addWidget(b);
  layout->addWidget(kinds);

  flashRemoveLines_ =
      AddCheck(page, "PActRemLineCBox", tr("Remove Lines"), &Session::PActRemLineCBoxClick);
  flashClear_ =
      AddCheck(page, "PActRemFlashCBox", tr("Remove Extra Info"), &Session::PActRemFlashCBoxClick);
  layout->addWidget(flashRemoveLines_);
  layout->addWidget(flashClear_);

  QGridLayout* grid = AddSpinGrid(page, layout);
  flashRows_ =
      AddSpin(grid, 0, 0, "FlashRowsSpin", tr("Flash Rows"), &Session::FlashRowsSpinChange);
  flashLine_ = AddSpin(grid, 1, 0, "FlashLineWidthSpinner", tr("Line Width"),
                       &Session::FlashLineWidthSpinnerChange);
  layout->addStretch(1);
  return page;
}

QWidget* OptionsPanelWidget::BuildSearchPage() {
  QWidget* page = nullptr;
  QVBoxLayout* layout = NewOptionsPage(page, "SearchPg", 1);

  QGroupBox* form = FormGroup(page, QString());
  form->setObjectName("SeaFormGroup");
  searchForm_[0] = AddRadio(form, "SeaStudentRB", tr("Student"), &Session::SeaStudentRBClick);
  searchForm_[1] = AddRadio(form, "SeaTeacherRB", tr("Teacher"), &Session::SeaTeacherRBClick);
  searchForm_[2] = AddRadio(form, "SeaBothRB", tr("Both Copies"), &Session::SeaBothRBClick);
  for (QRadioButton* b : searchForm_) form->layout()->addWidget(b);
  // "Forms:" beside the form buttons keeps the longest page short.
  auto* formsHolder = new QWidget(page);
  auto* formsGrid = new QGridLayout(formsHolder);
  formsGrid->setContentsMargins(0, 0, 0, 0);
  formsGrid->setSpacing(3);
  // AddSpin puts the box at (1,0) and the caption at (1,1). Moving the caption to (0,0) stacks it
  // above the box, and the row-2 stretch keeps both at the top.
  forms_ = AddSpin(formsGrid, 1, 0, "SeaNumSpinner", tr("Forms:"), &Session::SeaNumSpinnerChange);
  formsGrid->removeWidget(forms_.label);
  formsGrid->addWidget(forms_.label, 0, 0);
  formsGrid->setRowStretch(2, 1);
  auto* top = new QHBoxLayout;
  top->setSpacing(6);
  // The radio group takes the spare width, while the forms holder keeps only its natural size.
  top->addWidget(form, 1);
  top->addWidget(formsHolder);
  layout->addLayout(top);

  searchOptimize_ =
      AddCheck(page, "SeaOptimizeCBox", tr("Shrink to 1 Page"), &Session::SeaOptimizeCBoxClick);
  searchHeadSpacing_ =
      AddCheck(page, "SeaFullHeadCBox", tr("Full Head Spacing"), &Session::SeaFullHeadCBoxClick);
  searchRemoveDirections_ =
      AddCheck(page, "SeaRemDirCBox", tr("Remove Directions"), &Session::SeaRemDirCBoxClick);
  searchRemoveLines_ =
      AddCheck(page, "SeaRemLinesCBox", tr("Remove Lines"), &Session::SeaRemLinesCBoxClick);
  reverse_ =
      AddCheck(page, "SeaReverseCBox", tr("Reverse Spelling"), &Session::SeaReverseCBoxClick);
  for (QCheckBox* box : {searchOptimize_, searchHeadSpacing_, searchRemoveDirections_,
                         searchRemoveLines_, reverse_}) {
    layout->addWidget(box);
  }

  QGridLayout* grid = AddSpinGrid(page, layout);
  gridFont_ =
      AddSpin(grid, 0, 0, "SeaGridFontSize", tr("Grid Font Size"), &Session::SeaGridFontSizeChange);
  searchGutter_ =
      AddInch(grid, 1, 0, "SeaColGutter", tr("Gutter Width"), 1, 0.1, &Session::SeaColGutterChange);
  searchClues_ =
      AddSpin(grid, 2, 0, "SeaClueSpinner", tr("Clue Columns"), &Session::SeaClueSpinnerChange);
  totalColumns_ =
      AddSpin(grid, 3, 0, "SeaTotalColumns", tr("Tot.Columns"), &Session::SeaTotalColumnsChange);
  totalRows_ = AddSpin(grid, 4, 0, "SeaTotalRows", tr("Total Rows"), &Session::SeaTotalRowsChange);
  // This second connection runs after the Session handler that AddSpin connected first, so
  // SearchGridChanged is emitted once Session has the new count.
  for (QSpinBox* box : {totalColumns_.box, totalRows_.box}) {
    connect(box, &QSpinBox::valueChanged, this, &OptionsPanelWidget::SearchGridChanged);
  }
  searchLine_ = AddSpin(grid, 5, 0, "SeaLineWidthSpinner", tr("Line Width"),
                        &Session::SeaLineWidthSpinnerChange);

  auto* hiddenLabel = new QLabel(tr("Hidden Phrase"), page);
  hiddenLabel->setObjectName("HiddenEditLbl");
  hidden_ = new QLineEdit(page);
  hidden_->setObjectName("HiddenEdit");
  hidden_->setStatusTip(tr("A phrase hidden in the grid at the next build"));
  // The validator takes kHiddenPhraseMaxLength and is parented to the edit, so it is deleted along
  // with it.
  hidden_->setValidator(new LengthValidator(kHiddenPhraseMaxLength, hidden_));
  hiddenLabel->setBuddy(hidden_);
  // textEdited fires only for user edits, not for setText, so Mirror's rewrite of the phrase never
  // reaches this handler.
  connect(hidden_, &QLineEdit::textEdited, this, [this](const QString& text) {
    session_.HiddenEditChange(FromQString(text));
    emit SearchGridChanged();
  });
  layout->addSpacing(3);
  layout->addWidget(hiddenLabel);
  layout->addWidget(hidden_);

  wordCount_ = new QLabel(page);
  wordCount_->setObjectName("SeaWdCntLbl");
  layout->addWidget(wordCount_);
  // The words a grid left out: one line by the count, the whole list on a
  // click (never a box at every build).
  notPlaced_ = new QLabel(page);
  notPlaced_->setObjectName("SeaNotPlacedLbl");
  notPlaced_->setWordWrap(true);
  notPlaced_->setTextFormat(Qt::RichText);
  // The link target is ignored, so any link in the label runs the same Session handler.
  connect(notPlaced_, &QLabel::linkActivated, this,
          [this](const QString&) { session_.SeaNotPlacedLblClick(); });
  layout->addWidget(notPlaced_);
  layout->addStretch(1);
  return page;
}

void OptionsPanelWidget::Mirror(const OptionsPanel& p) {
  lexi::Mirror(typeLabel_, p.ProgTypeLbl);
  lexi::Mirror(pageLabel_, p.ProgPgNumLbl);
  lexi::Mirror(left_.box, left_.label, p.ProgLMargin);
  lexi::Mirror(right_.box, right_.label, p.ProgRMargin);
  lexi::Mirror(top_.box, top_.label, p.ProgTMargin);
  lexi::Mirror(bottom_.box, bottom_.label, p.ProgBMargin);
  multiButton_->setVisible(p.ProgPrnMultiBtn.Visible);
  multiButton_->setEnabled(p.ProgPrnMultiBtn.Enabled);

  // PrnActSetNBook is used as the index in the order the constructor added the pages. Changing the
  // index fires currentChanged, which resizes the book to the new page.
  const int pageIndex = static_cast<int>(p.PrnActSetNBook);
  if (book_->currentIndex() != pageIndex) book_->setCurrentIndex(pageIndex);

  // BingoPg
  lexi::Mirror(cards_, p.CardsPerPage);
  lexi::Mirror(bingoPages_.box, bingoPages_.label, p.PActBinSpinner);
  lexi::Mirror(freeSpace_, p.FreeSpaceCBox);
  lexi::Mirror(bingoLine_.box, bingoLine_.label, p.BingoLineWidthSpinner);

  // CryptPg
  lexi::Mirror(listForm_, p.PActForm);
  lexi::Mirror(listOptimize_, p.PActOptimizeCBox);
  lexi::Mirror(listHeadSpacing_, p.PActHSpacerCBox);
  lexi::Mirror(listRemoveDirections_, p.PActRemDirCBox);
  lexi::Mirror(bodySpacing_, p.PActBSpacerCBox);
  lexi::Mirror(juggleClues_, p.PActJuggleCluesCBox);
  lexi::Mirror(maxWords_.box, maxWords_.label, p.PActMaxWords);
  lexi::Mirror(listGutter_.box, listGutter_.label, p.PActColGutter);
  lexi::Mirror(helpLetters_.box, helpLetters_.label, p.PActHelpSpinner);
  lexi::Mirror(clueColumns_.box, clueColumns_.label, p.PActClueCol);
  lexi::Mirror(listLine_.box, listLine_.label, p.PActLineWidthSpinner);
  lexi::Mirror(extraClues_.box, extraClues_.label, p.PActExtraSpinner);
  lexi::Mirror(wordsUsed_, p.PActWordsUsedLbl);
  // Shown only while its box is.
  lexi::Mirror(extraUsed_, p.PActExtraUsedLbl);
  // The label is shown first from its own state and then forced hidden whenever the Extra Clues
  // box is hidden. For example, a visible label with a hidden spinner ends up hidden.
  if (!p.PActExtraSpinner.Visible) extraUsed_->hide();

  // FlashPg
  lexi::Mirror(flashType_, p.FlashPrintOptions);
  lexi::Mirror(flashRemoveLines_, p.PActRemLineCBox);
  lexi::Mirror(flashClear_, p.PActRemFlashCBox);
  lexi::Mirror(flashRows_.box, flashRows_.label, p.FlashRowsSpin);
  lexi::Mirror(flashLine_.box, flashLine_.label, p.FlashLineWidthSpinner);

  // SearchPg
  lexi::Mirror(searchForm_, p.SeaForm);
  lexi::Mirror(forms_.box, forms_.label, p.SeaNumSpinner);
  lexi::Mirror(searchOptimize_, p.SeaOptimizeCBox);
  lexi::Mirror(searchHeadSpacing_, p.SeaFullHeadCBox);
  lexi::Mirror(searchRemoveDirections_, p.SeaRemDirCBox);
  lexi::Mirror(searchRemoveLines_, p.SeaRemLinesCBox);
  lexi::Mirror(reverse_, p.SeaReverseCBox);
  lexi::Mirror(gridFont_.box, gridFont_.label, p.SeaGridFontSize);
  lexi::Mirror(searchGutter_.box, searchGutter_.label, p.SeaColGutter);
  lexi::Mirror(searchClues_.box, searchClues_.label, p.SeaClueSpinner);
  lexi::Mirror(totalColumns_.box, totalColumns_.label, p.SeaTotalColumns);
  lexi::Mirror(totalRows_.box, totalRows_.label, p.SeaTotalRows);
  lexi::Mirror(searchLine_.box, searchLine_.label, p.SeaLineWidthSpinner);
  {
    // Rewriting the text would move the caret while the user types.
    const QString phrase = ToQString(p.HiddenEdit);
    // The comparison is done in the session's string type, so setText runs only when the phrase
    // really differs, and the blocker keeps textChanged quiet.
    if (FromQString(hidden_->text()) != p.HiddenEdit) {
      const QSignalBlocker block(hidden_);
      hidden_->setText(phrase);
    }
  }
  lexi::Mirror(wordCount_, p.SeaWdCntLbl);
  {
    // A link of the first word or two; the tip and a click give them all.
    QString shown = ToQString(p.SeaNotPlacedLbl.Caption);
    // A 100-character caption becomes its first 87 characters plus "...", which makes 90. A
    // caption of exactly 90 characters stays whole.
    if (shown.size() > 90) shown = shown.left(87) + QStringLiteral("...");
    // Escaping before wrapping keeps characters such as < or & in words from being read as markup
    // inside the link.
    const QString text = QStringLiteral("<a href=\"notplaced\">%1</a>").arg(shown.toHtmlEscaped());
    if (notPlaced_->text() != text) {
      notPlaced_->setText(text);
      // The tooltip carries the full, untrimmed caption, so the words cut off at 87 characters
      // stay readable on hover.
      notPlaced_->setToolTip(ToQString(p.SeaNotPlacedLbl.Caption));
    }
    notPlaced_->setVisible(p.SeaNotPlacedLbl.Visible);
  }
}

void OptionsPanelWidget::SetBusy(bool busy) {
  // Disabling the panel also disables every child control, so nothing reaches Session while busy
  // is true.
  setEnabled(!busy);
}

}  // namespace lexi
