// Printing, export and the clipboard from the activities page, on
// recording sinks.
#include "activities/catalogue.h"
#include "activities_fixture.h"
#include "layout/page_frame.h"
#include "layout/print_style.h"

#include <set>

namespace lexi::testing {
namespace {

// Every text draw of the page is collected in drawing order; unlike the fixture's PreviewTexts, a
// Clear does not reset the list.
std::vector<std::string> TextsOf(const RecordedPage& page) {
  std::vector<std::string> out;
  for (const auto& call : page.surface->Calls()) {
    if (call.kind == DrawCall::Text) out.push_back(call.text);
  }
  return out;
}

// A whole-string match; a page showing "Mr Smith, room 4" would not count as showing "Mr Smith".
bool Shows(const RecordedPage& page, const std::string& text) {
  for (const auto& t : TextsOf(page)) {
    if (t == text) return true;
  }
  return false;
}

TEST_F(ActivitiesTest, PrintBothCopiesGivesStudentPagesThenTeacherPages) {
  StartActivities();
  session->settings.TeacherName = "Mr Smith";
  // A 24-point font with 50 words pushes the matching quiz onto at least two pages, so page order
  // can be checked.
  session->settings.MatchFontSize = 24;
  session->settings.ActMatch = 50;
  session->settings.WhichForm = 3;
  TypeWords(50);
  session->ChooseActivity(kMatching);
  const int pages = session->canvas.PageCount;
  ASSERT_GE(pages, 2);

  session->ProgPrnSingleBtnClick();
  ASSERT_EQ(sinks.made.size(), 1u);
  EXPECT_EQ(sinks.made[0].kind, "printer");
  EXPECT_EQ(sinks.made[0].title, "LEXIFORGE - Matching Quiz - unit4");
  const auto& printed = sinks.Last().Pages();
  // One job holds both copies: 2 × the preview count, student pages first. With 3 preview pages,
  // printed[3] is the first teacher page and the only kind carrying the teacher's name.
  ASSERT_EQ(static_cast<int>(printed.size()), 2 * pages);
  EXPECT_FALSE(Shows(printed[0], "Mr Smith"));
  EXPECT_TRUE(Shows(printed[0], session->settings.TopRight));
  EXPECT_TRUE(Shows(printed[static_cast<size_t>(pages)], "Mr Smith"));
  // Ends() of 1 means both copies went out as a single job.
  EXPECT_EQ(sinks.Last().Ends(), 1);
  // Printing leaves WhichForm as chosen and returns the preview to page 1.
  EXPECT_EQ(session->settings.WhichForm, 3);
  EXPECT_EQ(session->canvas.ShowPage, 1);
  EXPECT_EQ(Messages(), std::vector<std::string>{});
}

// The print style is one choice for the preview and the paper alike, and is
// kept in the settings file at once.
TEST_F(ActivitiesTest, ThePrintStyleReachesThePreviewAndThePaperAndIsKept) {
  StartActivities();
  TypeWords(12);
  session->ChooseActivity(kMatching);
  // A Clear empties the set, so only fonts of the surface's latest drawing count.
  const auto fontsOf = [](const std::vector<DrawCall>& calls) {
    std::set<std::pair<std::string, int>> fonts;
    for (const auto& call : calls) {
      if (call.kind == DrawCall::Clear) fonts.clear();  // a page drawn again
      if (call.kind == DrawCall::Text) fonts.insert({call.fontName, call.fontSize});
    }
    return fonts;
  };
  ASSERT_TRUE(preview.surface);
  // The set is ordered, so begin() is just one of the fonts drawn; under the default style it must
  // be WLFontName.
  EXPECT_EQ(fontsOf(preview.surface->Calls()).begin()->first, session->settings.WLFontName);

  // ReadProgramState rereads the settings file right after the call, so the style must be written
  // at once, not on exit.
  session->SetPrintStyle(kDyslexiaPrint, false, false);
  EXPECT_EQ(ReadProgramState(folders.SettingsFile).PrintStyle, kDyslexiaPrint);
  for (const auto& [name, size] : fontsOf(preview.surface->Calls())) EXPECT_EQ(name, kDyslexiaFontName);

  // The second argument, true here, appears in the saved state as LowerCaseLetters 1.
  session->SetPrintStyle(kLargePrint, true, false);
  const ProgramState kept = ReadProgramState(folders.SettingsFile);
  EXPECT_EQ(kept.PrintStyle, kLargePrint);
  EXPECT_EQ(kept.LowerCaseLetters, 1);
  session->ProgPrnSingleBtnClick();
  ASSERT_FALSE(sinks.made.empty());
  // Large print keeps WLFontName on paper but raises each text to at least kLargePrintFontSize.
  for (const auto& page : sinks.Last().Pages()) {
    for (const auto& [name, size] : fontsOf(page.surface->Calls())) {
      EXPECT_EQ(name, session->settings.WLFontName);
      EXPECT_GE(size, kLargePrintFontSize);
    }
  }
  // The user's own font settings are as they were.
  EXPECT_EQ(session->settings.MatchFontSize, Settings{}.MatchFontSize);
}

// The printer's text is wider than the preview's, so a long quiz takes
// more pages on paper than on screen: they are counted where they are drawn
// and every question is printed and saved, once.
TEST_F(ActivitiesTest, PaperAndPdfHoldEveryQuestionOfALongQuiz) {
  StartActivities();
  // Twenty long clues make wide lines, so at an 18-point font the printer, with wider text, needs
  // more pages than the preview.
  for (int i = 1; i <= 20; ++i)
    Type(i, "word" + std::to_string(i),
         "a layered part of a valley that was carved by slow ice " + std::to_string(i));
  session->list.WLName1 = "unit4";
  session->settings.MatchFontSize = 18;
  session->settings.ActBlank = 20;
  session->settings.WhichForm = 2;
  session->ChooseActivity(kFillIn);
  const int previewPages = session->canvas.PageCount;
  ASSERT_EQ(previewPages, 2);

  session->ProgPrnSingleBtnClick();
  // The first sink made is the printer's and the second the PDF's, matching the order of the two
  // clicks.
  prompts->fileAnswers.push_back(root / "out" / "quiz.pdf");
  session->ProgSaveActBtnClick();
  ASSERT_EQ(sinks.made.size(), 2u);
  for (const auto& made : sinks.made) {
    const auto& pages = made.sink->Pages();
    // The printer job takes 3 pages and the PDF 2, the same as the preview.
    EXPECT_EQ(pages.size(), made.kind == "printer" ? 3u : 2u) << made.kind;
    // Each NumberLabel(j) must appear exactly once per output, so no question is lost or repeated
    // at a page break.
    for (int j = 1; j <= 20; ++j) {
      int seen = 0;
      for (const auto& page : pages) {
        for (const auto& text : TextsOf(page)) seen += text == NumberLabel(j);
      }
      EXPECT_EQ(seen, 1) << made.kind << " question " << j;
    }
  }
  // Printing counts its own pages; the preview's count and label stay at 2.
  EXPECT_EQ(session->canvas.PageCount, previewPages) << "the preview keeps its own count";
  EXPECT_EQ(session->panel.ProgPgNumLbl.Caption, "Page 1 of 2");
}

TEST_F(ActivitiesTest, TheFirstPrintAfterStartReviewsThePrinter) {
  WriteText(folders.SettingsFile, "[Printer]\r\nPrnReview=1\r\n");
  StartActivities();
  // PrnCheck is set by hand to 0, the value start-up gives it when PrnReview is 1.
  session->settings.PrnCheck = 0;  // what the start-up does with PrnReview
  TypeWords(10);
  session->ChooseActivity(kFillIn);
  session->ProgPrnSingleBtnClick();
  session->ProgPrnSingleBtnClick();
  // The first print shows the dialogue ("print: ") and the second prints without it; both make a
  // sink.
  EXPECT_EQ(prompts->Count("print: "), 1);
  EXPECT_EQ(sinks.made.size(), 2u);

  prompts->printerSetupAnswer = false;
  // PrnAlways 1 brings the dialogue back; answering false cancels, so the newest sink is never
  // begun.
  session->settings.PrnAlways = 1;
  session->ProgPrnSingleBtnClick();
  EXPECT_EQ(prompts->Count("print: "), 2);
  EXPECT_EQ(sinks.Last().Begins(), 0) << "a cancelled dialogue begins no job";
}

TEST_F(ActivitiesTest, ThePrintDialoguesPageRangeChoosesThePagesOfEachCopy) {
  StartActivities();
  session->settings.MatchFontSize = 24;
  session->settings.ActMatch = 50;
  session->settings.WhichForm = 3;
  session->settings.PrnAlways = 1;
  TypeWords(50);
  session->ChooseActivity(kMatching);
  const int pages = session->canvas.PageCount;
  ASSERT_GE(pages, 3);

  session->ProgPrnSingleBtnClick();
  ASSERT_EQ(prompts->printRequests.size(), 1u);
  EXPECT_EQ(prompts->printRequests[0].title, "Print - Matching Quiz");
  EXPECT_EQ(prompts->printRequests[0].pageCount, pages);
  std::vector<std::vector<std::string>> all;
  for (const auto& page : sinks.Last().Pages()) all.push_back(TextsOf(page));
  // This unrestricted job gives the reference pages: all[0..pages-1] is the student copy,
  // all[pages..] the teacher copy.
  ASSERT_EQ(static_cast<int>(all.size()), 2 * pages);

  // The range {2, 3} applies to each copy: pages are 1-based, so page 2 is all[1] and teacher page
  // 2 is all[pages + 1].
  prompts->printChoice = PrintChoice{{{2, 3}}, false};
  session->ProgPrnSingleBtnClick();
  const auto& printed = sinks.Last().Pages();
  ASSERT_EQ(printed.size(), 4u) << "pages 2 and 3 of the student copy, then of the teacher copy";
  const size_t teacher = static_cast<size_t>(pages);
  EXPECT_EQ(TextsOf(printed[0]), all[1]);
  EXPECT_EQ(TextsOf(printed[1]), all[2]);
  EXPECT_EQ(TextsOf(printed[2]), all[teacher + 1]);
  EXPECT_EQ(TextsOf(printed[3]), all[teacher + 2]);

  // A job sent to a file does not go to the same file unasked next time.
  prompts->printChoice = PrintChoice{{}, true};
  session->ProgPrnSingleBtnClick();
  EXPECT_EQ(sinks.Last().Pages().size(), static_cast<size_t>(2 * pages)) << "every page again";
  EXPECT_EQ(session->settings.PrnCheck, 0);
  session->settings.PrnAlways = 0;
  session->ProgPrnSingleBtnClick();
  // Three dialogues came with PrnAlways 1; the fourth appears with PrnAlways 0 because PrnCheck is
  // 0 again.
  EXPECT_EQ(prompts->Count("print: "), 4);
}

TEST_F(ActivitiesTest, MultipleFormsSaysWhatWillPrintBeforeItStarts) {
  StartActivities();
  session->settings.PrnAlways = 1;
  TypeWords(30);
  struct Case {
    int type;
    int forms;
    int whichForm;
    int perPage;
    const char* summary;
  } cases[] = {
      {kSearchClues, 3, 3, 1, "3 forms will print (student and teacher copies)."},
      {kSearchWords, 1, 1, 1, "1 form will print (student copies)."},
      {kBingo, 2, 1, 2, "2 pages of bingo cards will print (4 cards)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.summary);
    // Both form counts are set so each case uses its own type's count.
    session->settings.WSForms = session->settings.BingoForms = c.forms;
    session->settings.WhichForm = c.whichForm;
    session->settings.BingoPage = c.perPage;
    session->ChooseActivity(c.type);
    // The dialogue is cancelled, yet the summary must already be in the request and in status pane
    // 4.
    prompts->printerSetupAnswer = false;  // the summary shows even if she cancels
    session->ProgPrnMultiBtnClick();
    ASSERT_FALSE(prompts->printRequests.empty());
    EXPECT_EQ(prompts->printRequests.back().summary, c.summary);
    // Forms print as a whole, so the request offers no page range (count 0).
    EXPECT_EQ(prompts->printRequests.back().pageCount, 0) << "forms have no page range";
    EXPECT_EQ(view->panes[4], c.summary);
  }
}

TEST_F(ActivitiesTest, NothingIsPrintedOrSavedBeforeAnActivityIsBuilt) {
  // GoToActivities opens the page without building, so each command below must refuse with its
  // message.
  StartActivities();
  TypeWords(10);
  session->GoToActivities();
  session->ProgPrnSingleBtnClick();
  session->ProgPrnMultiBtnClick();
  prompts->fileAnswers.push_back(root / "out" / "x.pdf");
  session->ProgSaveActBtnClick();
  EXPECT_EQ(Messages(), (std::vector<std::string>{"error: There is no activity to print.",
                                                  "error: There is no activity to print.",
                                                  "error: There is no activity to save."}));
  // No sink is made, so nothing reaches a printer or file.
  EXPECT_TRUE(sinks.made.empty());
}

TEST_F(ActivitiesTest, MultipleFormsOfBingoArePagesOfNewCards) {
  StartActivities();
  // Three forms at the default one card per page give three pages, numbered CARD NO: 1 to 3.
  session->settings.BingoForms = 3;
  TypeWords(30);
  session->ChooseActivity(kBingo);
  session->ProgPrnMultiBtnClick();
  const auto& printed = sinks.Last().Pages();
  ASSERT_EQ(printed.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Shows(printed[static_cast<size_t>(i)], "CARD NO: " + std::to_string(i + 1)));
  }
  // Adjacent pages must differ, so each form is a new card.
  EXPECT_NE(TextsOf(printed[0]), TextsOf(printed[1]));
  EXPECT_NE(TextsOf(printed[1]), TextsOf(printed[2]));
  // FormNumber ends on the last card printed.
  EXPECT_EQ(session->activity.FormNumber, 3) << "the cards of the last page stay current";
}

TEST_F(ActivitiesTest, MultipleFormsOfAWordSearchAreNewGridsInBothCopies) {
  StartActivities();
  session->settings.WSForms = 2;
  session->settings.WhichForm = 3;
  session->settings.TeacherName = "Mr Smith";
  TypeWords(10);
  session->ChooseActivity(kSearchWords);
  const LetterGrid onScreen = session->activity.KeyGrid;
  session->ProgPrnMultiBtnClick();
  const auto& printed = sinks.Last().Pages();
  // Two forms in both copies give four pages, each form's student page then its teacher page; only
  // teacher pages carry "Mr Smith".
  ASSERT_EQ(printed.size(), 4u);
  EXPECT_FALSE(Shows(printed[0], "Mr Smith"));
  EXPECT_TRUE(Shows(printed[1], "Mr Smith"));
  EXPECT_FALSE(Shows(printed[2], "Mr Smith"));
  EXPECT_TRUE(Shows(printed[3], "Mr Smith"));
  // Even the first printed form is a new grid, so the key grid differs from the one on screen.
  EXPECT_NE(session->activity.KeyGrid, onScreen) << "even the first form is new";
  EXPECT_EQ(session->settings.WhichForm, 3);
}

TEST_F(ActivitiesTest, SaveDialogueNamesAndFormats) {
  StartActivities();
  TypeWords(10);
  // WLDrive ends in "/"; the dialogue's start folder must be root/lists without it.
  session->list.WLDrive = (root / "lists").string() + "/";
  session->ChooseActivity(kCryptoList);

  // Cancelled: nothing happens.
  session->ProgSaveActBtnClick();
  ASSERT_EQ(prompts->fileRequests.size(), 1u);
  const FileRequest& request = prompts->fileRequests[0];
  EXPECT_EQ(request.title, "Save Activity as PDF file");
  EXPECT_EQ(request.proposedName, "unit4.pdf");
  EXPECT_EQ(request.startFolder, root / "lists");
  EXPECT_NE(request.filter.find("Text files (*.txt)"), std::string::npos);
  EXPECT_TRUE(sinks.made.empty());

  prompts->fileAnswers.push_back(root / "out" / "list.jpeg");
  session->ProgSaveActBtnClick();
  // .jpeg is refused; only the extensions the filter offers are accepted.
  EXPECT_EQ(Messages(), std::vector<std::string>{"error: Unrecognized file type extension."});

  // The extension is matched in any case and written lower: "Unit 4.JPG" becomes "Unit
  // 4-CR-S.jpg", with CR for the activity and S for the student copy.
  prompts->fileAnswers.push_back(root / "out" / "Unit 4.JPG");
  session->ProgSaveActBtnClick();
  ASSERT_EQ(sinks.made.size(), 1u);
  EXPECT_EQ(sinks.made[0].kind, "images");
  EXPECT_EQ(sinks.made[0].pages.format, ExportFormat::Jpg);
  // The image export's page size and resolution are pinned to these numbers.
  EXPECT_EQ(sinks.made[0].pages.width, 546);
  EXPECT_EQ(sinks.made[0].pages.height, 707);
  EXPECT_EQ(sinks.made[0].pages.pixelsPerInchX, 64);
  EXPECT_EQ(sinks.made[0].pages.jpegQuality, session->settings.JPegQuality);
  ASSERT_EQ(sinks.Last().Pages().size(), 1u);
  EXPECT_EQ(sinks.Last().Pages()[0].name, (root / "out" / "Unit 4-CR-S.jpg").string());

  // A name without an extension is saved as PDF at 96 pixels per inch; the PDF name carries no -S.
  prompts->fileAnswers.push_back(root / "out" / "notes");
  session->ProgSaveActBtnClick();
  EXPECT_EQ(sinks.made.back().kind, "pdf");
  EXPECT_EQ(sinks.made.back().file, root / "out" / "notes-CR.pdf");
  EXPECT_EQ(sinks.made.back().title, "LEXIFORGE - Crypto List - unit4");
  EXPECT_EQ(sinks.Last().PixelsPerInchX(), 96);
  EXPECT_EQ(sinks.Last().Pages().size(), 1u);
  EXPECT_EQ(prompts->fileRequests.back().proposedName, "unit4.pdf");

  // The text export writes a real file that ReadText opens, so the folder must exist; the
  // recording sinks above needed none.
  std::filesystem::create_directories(root / "out");
  prompts->fileAnswers.push_back(root / "out" / "quiz.TXT");
  session->ProgSaveActBtnClick();
  const std::string text = ReadText(root / "out" / "quiz-CR-S.txt");
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  // The only message so far is the .jpeg refusal.
  EXPECT_EQ(Messages().size(), 1u) << "only the extension message so far";
}

TEST_F(ActivitiesTest, QuizFilesThroughTheSaveDialogue) {
  StartActivities();
  TypeWords(10);
  std::filesystem::create_directories(root / "out");
  EXPECT_NE(std::string(kExportFilterQt).find("GIFT quiz (*.gift.txt)"), std::string::npos);

  session->ChooseActivity(kMatching);
  // ".gift.txt" is kept whole, with the suffixes inserted before it.
  EXPECT_EQ(session->DescribeExport(root / "out" / "quiz.gift.txt"),
            "Will write:\nquiz-MA-S.gift.txt");
  prompts->fileAnswers.push_back(root / "out" / "quiz.gift.txt");
  session->ProgSaveActBtnClick();
  const std::string gift = ReadText(root / "out" / "quiz-MA-S.gift.txt");
  // The matching question says what the printed directions say.
  EXPECT_NE(gift.find("[html]" + session->texts[20]), std::string::npos) << gift;

  prompts->fileAnswers.push_back(root / "out" / "quiz.xml");
  session->ProgSaveActBtnClick();
  EXPECT_NE(ReadText(root / "out" / "quiz-MA-S.xml").find("<question type=\"matching\">"),
            std::string::npos);
  EXPECT_TRUE(Messages().empty());

  // Magic Squares have no quiz form: DescribeExport says so in the chooser, and the save gives an
  // info message and writes no file.
  session->ChooseActivity(kMagicSquares);
  EXPECT_EQ(session->DescribeExport(root / "out" / "magic.xml").rfind("Magic Squares can not", 0),
            0u);
  prompts->fileAnswers.push_back(root / "out" / "magic.xml");
  session->ProgSaveActBtnClick();
  ASSERT_FALSE(Messages().empty());
  EXPECT_EQ(Messages().back().rfind("info: Magic Squares can not be saved as a Moodle XML quiz", 0),
            0u)
      << ::testing::PrintToString(Messages());
  EXPECT_FALSE(std::filesystem::exists(root / "out" / "magic-MG-S.xml"));
}

TEST_F(ActivitiesTest, CardActivitiesHaveNoTextForm) {
  StartActivities();
  TypeWords(30);
  session->ChooseActivity(kBingo);
  std::filesystem::create_directories(root / "out");
  prompts->fileAnswers.push_back(root / "out" / "cards.txt");
  session->ProgSaveActBtnClick();
  // Bingo has no text form, so saving as text and copying text each give an info message and
  // nothing else.
  session->ProgCopyTxtBtnClick();
  EXPECT_EQ(Messages(),
            (std::vector<std::string>{"info: Bingo Cards can not be saved as a text file.",
                                      "info: Bingo Cards can not be copied to the clipboard."}));
  EXPECT_FALSE(std::filesystem::exists(root / "out" / "cards-BN-S.txt"));
  EXPECT_TRUE(clipboard.texts.empty());

  // The picture copy does not need a text form, so bingo can still be copied as a picture.
  session->ProgCopyBmpBtnClick();
  EXPECT_EQ(clipboard.pictures, 1);
}

TEST_F(ActivitiesTest, ClipboardCopiesNeedWords) {
  StartActivities();
  TypeWords(10);
  session->GoToActivities();
  // Before a build both copies do nothing: no picture and no text reach the clipboard.
  session->ProgCopyBmpBtnClick();
  session->ProgCopyTxtBtnClick();
  EXPECT_EQ(clipboard.pictures, 0);
  EXPECT_TRUE(clipboard.texts.empty());

  session->ChooseActivity(kJuggle);
  session->ProgCopyTxtBtnClick();
  ASSERT_EQ(clipboard.texts.size(), 1u);
  // The Juggle text uses "\r\n" line breaks and includes the clues, e.g. "clue number 1".
  EXPECT_NE(clipboard.texts[0].find("\r\n"), std::string::npos);
  EXPECT_NE(clipboard.texts[0].find("clue number 1"), std::string::npos);
}

}  // namespace
}  // namespace lexi::testing
