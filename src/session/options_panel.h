// The options column of the activities page as plain values: what every
// control shows (value, range, checked, shown, enabled, caption, place).
// The session writes it when an activity is chosen and in every handler;
// the window only mirrors it into its widgets (with their signals blocked,
// so that mirroring never calls a handler back) after ActivityView's
// PanelChanged.
//
// Texts are UTF-8 like the rest of the core, except the page label,
// which is ASCII.
#pragma once

#include <string>

#include "text/translate.h"

namespace lexi {

// A spin box of whole numbers.
struct IntSpin {
  int Value = 0;
  int Min = 0;
  int Max = 0;
  bool Visible = true;  // the box and its label
  bool Enabled = true;
  int Left = -1;        // pixel place where the panel fixes one; -1: the window's own
  int LabelLeft = -1;
};

// A spin box of inches (margins: two decimals; gutter: one).
struct InchSpin {
  double Value = 0;
  double Min = 0;
  double Max = 0;
  bool Visible = true;
  bool Enabled = true;
};

struct CheckBox {
  bool Checked = false;
  bool Visible = true;
  bool Enabled = true;
  int Top = -1;
};

// A group of radio buttons; Checked is the 1-based number of the button
// that is on ("Student" 1, "Teacher" 2, "Both Copies" 3; "One Card" 1,
// "Two Cards" 2; "Words/Clues" 1 to "Duplex" 4).
struct RadioGroup {
  int Checked = 1;
  bool Visible = true;
};

struct Label {
  std::string Caption;
  bool Visible = true;
  int Left = -1;
};

struct Button {
  bool Visible = true;
  bool Enabled = true;
};

// The four pages of PrnActSetNBook.
enum class OptionsPage { BingoPg, CryptPg, FlashPg, SearchPg };

struct OptionsPanel {
  // ---- top of the column and the preview's tool bar ----
  Label ProgTypeLbl;
  Label ProgPgNumLbl;            // "Page 2 of 3"; empty when nothing is built
  InchSpin ProgLMargin{0.5, 0.3, 7.0};
  InchSpin ProgRMargin{0.5, 0.3, 7.0};
  InchSpin ProgTMargin{0.5, 0.3, 9.0};
  InchSpin ProgBMargin{0.5, 0.3, 9.0};
  Button ProgPrnMultiBtn;        // "Multiple Forms"
  Button ProgNewActBtn;          // "New"
  // Off until a built activity is counted with two pages or more.
  Button ProgPrevPageBtn{true, false};
  Button ProgNextPageBtn{true, false};
  std::string ProgFontName = "Arial";
  CheckBox PActBoldCBox;         // "Bold"
  // In the program's language from the start, before any activity sets it.
  Label FontSizeLbl{Translate("Session", "Size:"), true, 504};
  IntSpin ProgFontSize{14, 8, 24};
  // The Edit menu's "&Copy", "Cu&t " and "&Paste", off on the activities page.
  bool EditCommandsEnabled = true;

  OptionsPage PrnActSetNBook = OptionsPage::BingoPg;

  // ---- BingoPg ----
  RadioGroup CardsPerPage;       // OneCardRB 1, TwoCardRB 2
  IntSpin PActBinSpinner{1, 1, 40};        // "Pages:"
  CheckBox FreeSpaceCBox;                  // "Include Free Space"
  IntSpin BingoLineWidthSpinner{1, 1, 4};

  // ---- CryptPg ----
  RadioGroup PActForm;           // PActStudentRB, PActTeacherRB, PActBothRB
  CheckBox PActOptimizeCBox;     // "Shrink to 1 Page"
  CheckBox PActHSpacerCBox;      // "Full Head Spacing"
  CheckBox PActRemDirCBox;       // "Remove Directions"
  CheckBox PActBSpacerCBox;      // "Full Body Spacing"
  IntSpin PActMaxWords{25, 1, 50};
  // "12 of 20 wanted": shown when a short list used fewer words than
  // "Max Words" asks for (the box keeps the teacher's count).
  Label PActWordsUsedLbl{"", false};
  InchSpin PActColGutter{0.2, 0.1, 2.0};
  IntSpin PActHelpSpinner{0, 0, 3};        // "Help Letters"
  IntSpin PActClueCol{1, 1, 4};            // "Clue Columns"
  IntSpin PActLineWidthSpinner{1, 1, 4};
  IntSpin PActExtraSpinner{0, 0, 4};       // "Extra Clues"
  Label PActExtraUsedLbl{"", false};       // "1 of 4 wanted", as for "Max Words"
  CheckBox PActJuggleCluesCBox;            // "Use with Clues"

  // ---- FlashPg ----
  RadioGroup FlashPrintOptions;  // PActWordClueRB 1, PActWordRB 2, PActClueRB 3, PActDuplexRB 4
  CheckBox PActRemLineCBox;      // "Remove Lines"
  CheckBox PActRemFlashCBox;     // "Remove Extra Info"
  IntSpin FlashRowsSpin{6, 5, 8};
  IntSpin FlashLineWidthSpinner{1, 1, 4};

  // ---- SearchPg ----
  RadioGroup SeaForm;            // SeaStudentRB, SeaTeacherRB, SeaBothRB
  IntSpin SeaNumSpinner{1, 1, 40};         // "Forms:"
  CheckBox SeaOptimizeCBox;
  CheckBox SeaFullHeadCBox;
  CheckBox SeaRemDirCBox;
  CheckBox SeaRemLinesCBox;
  CheckBox SeaReverseCBox;                 // "Reverse Spelling"
  IntSpin SeaGridFontSize{12, 8, 24};
  InchSpin SeaColGutter{0.2, 0.1, 2.0};
  IntSpin SeaClueSpinner{2, 1, 4};         // "Clue Columns"
  IntSpin SeaTotalColumns{20, 3, 36};      // "Tot.Columns"
  IntSpin SeaTotalRows{15, 3, 20};
  IntSpin SeaLineWidthSpinner{1, 1, 4};
  std::string HiddenEdit;                  // at most 40 characters
  Label SeaWdCntLbl;                       // "12 Words"
  // "58 of 60 words placed — not placed: ...": shown when the grid left words
  // out; a click lists them all (SeaNotPlacedLblClick).
  Label SeaNotPlacedLbl{"", false};
};

}  // namespace lexi
