// Every setting of the settings file, held in memory under its key name.
// Integers and flags are int (flags 0 or 1), texts are UTF-8
// std::string, margins and the gutter are inches. The two path pieces
// WLDrive (a folder, with a trailing '/') and WLName1 (a file's base name)
// are UTF-8, like every path of this program, and are stored as such.
#pragma once

#include <string>

namespace lexi {

// What the program writes under ProgName, Copyright, Version and Build,
// whatever the file held.
inline constexpr char kProgramTitle[] = "LEXIFORGE";
inline constexpr char kCopyrightNotice[] = "Copyright (c) Orvane Computing";
inline constexpr char kVersionText[] = "5.00";
inline constexpr int kBuildNumber = 0;

struct Settings {
  // [Preferences]
  // Read and ignored; always the program's own values.
  std::string ProgName = kProgramTitle;
  std::string Copyright = kCopyrightNotice;
  std::string Version = kVersionText;
  int Build = kBuildNumber;
  std::string TeacherName = "";
  int ShowTips = 1;
  int TipNumber = 0;
  int FormLocation = 0;
  int MFTop = 10;
  int MFLeft = 10;
  int MFHeight = 580;
  int MFWidth = 795;
  // [General]
  int AutoLoadWL = 1;
  std::string WordListExt = ".wlc";
  int FLangLeft = 58;
  int FLangTop = 29;
  int FLangBtnSize = 1;
  int FLastAct = 0;
  std::string GraphicExt = "BMP";  // ".BMP" once read
  std::string WLDrive = "";        // UTF-8 folder path
  std::string WLName1 = "";        // UTF-8 file base name
  std::string WLName2 = "";
  std::string WLFontName = "Arial";
  int WLFontSize = 14;
  int WLFontBold = 0;
  int WLCapitalize = 1;
  int WLDuplicates = 0;
  int MissingClues = 0;
  int WLInstruct = 1;
  int ActFileName = 1;
  int ShowHints = 0;
  int HintPause = 5;
  int JPegQuality = 100;
  int MaxScreen = 1;
  // [Printer]
  int PrnReview = 1;
  int PrnAlways = 0;
  int PrnCheck = 1;
  int AutoSave = 1;
  int Margins = 0;
  double TopMargin = 0.50;  // inches; stored in hundredths
  double BottomMargin = 0.50;  // inches; stored in hundredths
  double LeftMargin = 0.50;  // inches; stored in hundredths
  double RightMargin = 0.50;  // inches; stored in hundredths
  double Gutter = 0.20;  // inches; stored in hundredths
  // [Heading]
  std::string TopLeft = "Science";
  std::string TopRight = "______________________________";
  std::string BottomRight = "Period   1  2  3  4  5  6  7";
  int WhichHeading = 0;
  int HeadSpacing = 1;
  int HeadActName = 1;
  // [Activity]
  int TeachUseRed = 1;
  int BingoLarge = 1;
  int BingoFree = 1;
  int BingoPage = 1;
  int BingoLine = 1;
  int BingoForms = 1;
  int BingoFontSize = 14;
  int FlashFontSize = 18;
  int MagicFontSize = 12;
  int MatchFontSize = 12;
  int MultFontSize = 12;
  int ActFontSize = 15;
  int FlashLine = 1;
  int FlashClear = 0;
  int FlashRows = 6;
  int JuggleClues = 1;
  int ActLine = 1;
  int ActOptimize = 0;
  int WSTotalCols = 20;
  int WSTotalRows = 15;
  int WSStartCol = 1;
  int WSStartRow = 1;
  int WSReverse = 1;
  int WSForms = 1;
  int WSRemDir = 0;
  int WSRemLines = 0;
  std::string WSHidden = "";
  int WSFontSize = 12;
  int WSCFontSize = 12;
  int WSLine = 1;
  int WSOptimize = 0;
  int BodySpacing = 1;
  int TextLine = 80;
  int BlankHelp = 0;
  int CryptoHelp = 3;
  int JuggleHelp = 1;
  int MagicHelp = 0;
  int MagicClueCnt = 0;
  int FlashType = 1;
  int MagicSize = 4;
  int ActBlank = 25;
  int ActCrypto = 25;
  int ActJuggle = 25;
  int ActMatch = 25;
  int ActMult = 25;
  int ActExtra = 0;
  int WhichForm = 1;
  int CWPTotalCols = 20;
  int CWPTotalRows = 15;
  int CWPStartCol = 3;
  int CWPStartRow = 3;
  int CWPForms = 1;
  int CWPOptimize = 0;
  int CWPGrid = 0;
  int CWPNum = 3;
  int CWPClueCol = 2;
  int CWPLanguage = 1;
  int CWPShading = 10;
  int CWPRemDir = 0;
  int CWPHelp = 0;
  int CWPLine = 1;
  std::string CWPLetter = "";
  int CWPFontSize = 12;
  int CWCFontSize = 12;
  int SudLevel = 1;
  int SudForms = 1;
  int SudLine = 1;
  int SudHelp = 0;
  int SudPage = 1;
  int SudFontSize = 14;
};

}  // namespace lexi
