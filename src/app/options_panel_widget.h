// The right-hand column of the activities page: the type and page labels,
// "Margins in Inches", "Save Settings", "Multiple Forms", "Help" and the four
// option pages of PrnActSetNBook. The widgets mirror Session::panel (with
// their signals blocked, so mirroring never calls a handler back); a change
// made by the user calls the control's session handler.
#pragma once

#include <QWidget>

#include "session/options_panel.h"

class QCheckBox;
class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;

namespace lexi {

class Session;

class OptionsPanelWidget : public QWidget {
  Q_OBJECT
 public:
  explicit OptionsPanelWidget(Session& session, QWidget* parent = nullptr);

  // Shows the panel's values, ranges, captions and what is shown.
  void Mirror(const OptionsPanel& panel);

  // While a print job runs the options stay as they are.
  void SetBusy(bool busy);

 signals:
  // "Multiple Forms": the page checks for a printer first.
  void MultipleFormsClicked();
  // "Tot.Columns", "Total Rows" or the hidden phrase changed.
  void SearchGridChanged();

 private:
  struct Spin {
    QSpinBox* box = nullptr;
    QLabel* label = nullptr;
  };
  struct InchBox {
    QDoubleSpinBox* box = nullptr;
    QLabel* label = nullptr;
  };

  Spin AddSpin(QGridLayout* grid, int row, int column, const char* name, const QString& caption,
               void (Session::*handler)(int));
  InchBox AddInch(QGridLayout* grid, int row, int column, const char* name, const QString& caption,
                  int decimals, double step, void (Session::*handler)(double));
  QCheckBox* AddCheck(QWidget* page, const char* name, const QString& caption,
                      void (Session::*handler)(bool));
  QRadioButton* AddRadio(QWidget* page, const char* name, const QString& caption,
                         void (Session::*handler)(bool));
  QWidget* BuildBingoPage();
  QWidget* BuildCryptPage();
  QWidget* BuildFlashPage();
  QWidget* BuildSearchPage();

  Session& session_;

  QLabel* typeLabel_ = nullptr;
  QLabel* pageLabel_ = nullptr;
  InchBox left_, right_, top_, bottom_;
  QPushButton* multiButton_ = nullptr;
  QStackedWidget* book_ = nullptr;

  // BingoPg
  QRadioButton* cards_[2] = {};
  Spin bingoPages_, bingoLine_;
  QCheckBox* freeSpace_ = nullptr;

  // CryptPg
  QRadioButton* listForm_[3] = {};
  QCheckBox* listOptimize_ = nullptr;
  QCheckBox* listHeadSpacing_ = nullptr;
  QCheckBox* listRemoveDirections_ = nullptr;
  QCheckBox* bodySpacing_ = nullptr;
  QCheckBox* juggleClues_ = nullptr;
  Spin maxWords_, helpLetters_, clueColumns_, listLine_, extraClues_;
  QLabel* wordsUsed_ = nullptr;
  QLabel* extraUsed_ = nullptr;
  InchBox listGutter_;

  // FlashPg
  QRadioButton* flashType_[4] = {};
  QCheckBox* flashRemoveLines_ = nullptr;
  QCheckBox* flashClear_ = nullptr;
  Spin flashRows_, flashLine_;

  // SearchPg
  QRadioButton* searchForm_[3] = {};
  QCheckBox* searchOptimize_ = nullptr;
  QCheckBox* searchHeadSpacing_ = nullptr;
  QCheckBox* searchRemoveDirections_ = nullptr;
  QCheckBox* searchRemoveLines_ = nullptr;
  QCheckBox* reverse_ = nullptr;
  Spin forms_, gridFont_, searchClues_, totalColumns_, totalRows_, searchLine_;
  InchBox searchGutter_;
  QLineEdit* hidden_ = nullptr;
  QLabel* wordCount_ = nullptr;
  QLabel* notPlaced_ = nullptr;
};

}  // namespace lexi
