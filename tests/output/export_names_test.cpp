/*
 * Checks how a path chosen in the export dialog is split into folder, base name and format, and
 * how each exported file's name is built from activity type, form, copy and page. The target from
 * SplitExportName feeds ExportPath and ExportFilePaths, and PdfExportName, TextExportName and
 * ImageExportName supply the stem placed in that folder. Most cases are tables of inputs with
 * their expected outputs. The image cases also check that no two names in a case are equal, so no
 * export overwrites another.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "output/export_names.h"

namespace lexi {
namespace {

// Each activity type maps to a hyphen and two letters, and kNoActivity maps to an empty code. Form
// 1 gives the student mark "-S", and forms 2 and 3 both give "-T".
TEST(ExportNames, CodesAndMarks) {
  const std::pair<int, const char*> codes[] = {
      {kBingo, "-BN"},          {kCryptoList, "-CR"},        {kFillIn, "-FL"},
      {kFlashCards, "-FC"},     {kJuggle, "-JG"},            {kMagicSquares, "-MG"},
      {kMatching, "-MA"},       {kMultipleChoice, "-MC"},    {kSearchClues, "-SC"},
      {kSearchFirstLetter, "-SF"}, {kSearchWords, "-SW"},    {kNoActivity, ""},
  };
  for (const auto& [type, code] : codes) EXPECT_EQ(ActivityCode(type), code) << type;
  EXPECT_EQ(FormMark(1), "-S");
  EXPECT_EQ(FormMark(2), "-T");
  EXPECT_EQ(FormMark(3), "-T");
}

// Extensions match in any case, and a name without one defaults to Pdf. ".gift.txt" is recognised
// only as a pair, so a lone ".gift" fails, as do ".jpeg" and ".doc". Dots before the extension
// stay in the base, as in "unit.4".
TEST(ExportNames, SplitChosenName) {
  struct Case {
    const char* chosen;
    bool ok;
    ExportFormat format;
    const char* folder;
    const char* base;
  } cases[] = {
      {"/work/Unit 4.JPG", true, ExportFormat::Jpg, "/work", "Unit 4"},
      {"/work/notes", true, ExportFormat::Pdf, "/work", "notes"},
      {"/work/unit4.Pdf", true, ExportFormat::Pdf, "/work", "unit4"},
      {"/work/unit4.bmp", true, ExportFormat::Bmp, "/work", "unit4"},
      {"/work/unit4.TXT", true, ExportFormat::Txt, "/work", "unit4"},
      {"/work/unit.4.txt", true, ExportFormat::Txt, "/work", "unit.4"},
      {"/work/unit4.xml", true, ExportFormat::MoodleXml, "/work", "unit4"},
      {"/work/unit4.GIFT.txt", true, ExportFormat::Gift, "/work", "unit4"},
      {"/work/unit.4.gift.txt", true, ExportFormat::Gift, "/work", "unit.4"},
      {"/work/unit4.gift", false, ExportFormat::Pdf, "", ""},
      {"/work/list.jpeg", false, ExportFormat::Pdf, "", ""},
      {"/work/list.doc", false, ExportFormat::Pdf, "", ""},
  };
  for (const auto& c : cases) {
    const auto out = SplitExportName(c.chosen);
    EXPECT_EQ(out.ok, c.ok) << c.chosen;
    // Every rejected extension gives this one fixed message, so only the message is checked and
    // the target is skipped.
    if (!c.ok) {
      EXPECT_EQ(out.message, "Unrecognized file type extension.") << c.chosen;
      continue;
    }
    EXPECT_EQ(out.target.format, c.format) << c.chosen;
    EXPECT_EQ(out.target.folder, std::filesystem::path(c.folder)) << c.chosen;
    EXPECT_EQ(out.target.base, c.base) << c.chosen;
  }
  // A path ending in a separator has no base name, so the split fails; only a non-empty message is
  // required.
  const auto folderOnly = SplitExportName("/work/");
  EXPECT_FALSE(folderOnly.ok);
  EXPECT_FALSE(folderOnly.message.empty());
}

TEST(ExportNames, SingleFileNames) {
  // "Unit 4.JPG"-style extensions come out in lower case.
  const auto target = SplitExportName("/work/notes").target;
  // With ActFileName 1 the activity code is appended and ".pdf" is added in lower case; with 0 the
  // base is returned unchanged.
  EXPECT_EQ(ExportPath(target, PdfExportName(target.base, kMatching, 1)),
            std::filesystem::path("/work/notes-MA.pdf"));
  EXPECT_EQ(PdfExportName("notes", kMatching, 0), "notes");
  // Text names add the form mark after the code, so forms 2 and 3 both end in "-T". ActFileName 0
  // drops both the code and the mark.
  EXPECT_EQ(TextExportName("unit4", kFillIn, 1, 1), "unit4-FL-S");
  EXPECT_EQ(TextExportName("unit4", kFillIn, 2, 1), "unit4-FL-T");
  EXPECT_EQ(TextExportName("unit4", kFillIn, 3, 1), "unit4-FL-T");
  EXPECT_EQ(TextExportName("unit4", kFillIn, 2, 0), "unit4");
  // Quiz files are named as the text file, with their own extension.
  ImageNaming naming;
  naming.base = "unit4";
  naming.activityType = kMatching;
  // The other ImageNaming fields keep their defaults here, and that yields the "-MA-S" stem. The
  // compound ".gift.txt" extension survives whole after it.
  EXPECT_EQ(ExportFilePaths(SplitExportName("/work/unit4.gift.txt").target, naming),
            std::vector<std::filesystem::path>{"/work/unit4-MA-S.gift.txt"});
  EXPECT_EQ(ExportFilePaths(SplitExportName("/work/unit4.xml").target, naming),
            std::vector<std::filesystem::path>{"/work/unit4-MA-S.xml"});
  // Bingo produces no quiz file, so the list of paths is empty.
  naming.activityType = kBingo;
  EXPECT_TRUE(ExportFilePaths(SplitExportName("/work/unit4.xml").target, naming).empty());
}

// The list's name gets ".pdf", and the list's folder loses its trailing separator. With no name
// and no list folder, the file name stays empty and the third argument becomes the folder.
TEST(ExportNames, DialogDefaults) {
  auto start = ExportDialogDefaults("unit4", "/home/t/Lists/", "/home/t/Documents/Orvane/");
  EXPECT_EQ(start.fileName, "unit4.pdf");
  EXPECT_EQ(start.folder, std::filesystem::path("/home/t/Lists"));
  start = ExportDialogDefaults("", "", "/home/t/Documents/Orvane/");
  EXPECT_EQ(start.fileName, "");
  EXPECT_EQ(start.folder, std::filesystem::path("/home/t/Documents/Orvane"));
}

// One table row: the naming, the (form, copy, page) triples to export in order, and the names they
// must yield.
struct ImageCase {
  const char* what;
  ImageNaming naming;
  std::vector<std::array<int, 3>> images;  // form, copy, page
  std::vector<std::string> names;
};

// Most cases need one bingo set and one word-search form, so bingoForms and wsForms default to 1.
ImageNaming Naming(const char* base, int type, int actFileName, int whichForm, int pages,
                   int bingoForms = 1, int wsForms = 1) {
  ImageNaming n;
  n.base = base;
  n.activityType = type;
  n.actFileName = actFileName;
  n.whichForm = whichForm;
  n.pageCount = pages;
  n.bingoForms = bingoForms;
  n.wsForms = wsForms;
  return n;
}

// Matching with whichForm 3 exports both copies, so a hyphen separates the mark from the page
// ("-S-1"). With only one copy the page number follows the mark directly ("-T1"). Word searches
// letter their pages A, B and number their forms. One page and one form leave no suffix at all.
TEST(ExportNames, ImageNames) {
  const ImageCase cases[] = {
      {"matching, both copies, two pages",
       Naming("unit4", kMatching, 1, 3, 2),
       {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {1, 2, 2}},
       {"unit4-MA-S-1", "unit4-MA-S-2", "unit4-MA-T-1", "unit4-MA-T-2"}},
      {"matching, teacher, two pages",
       Naming("unit4", kMatching, 1, 2, 2),
       {{1, 2, 1}, {1, 2, 2}},
       {"unit4-MA-T1", "unit4-MA-T2"}},
      {"search with clues, three forms, student",
       Naming("unit4", kSearchClues, 1, 1, 1, 1, 3),
       {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}},
       {"unit4-SC-S1", "unit4-SC-S2", "unit4-SC-S3"}},
      {"crypto, one page, student",
       Naming("Unit 4", kCryptoList, 1, 1, 1),
       {{1, 1, 1}},
       {"Unit 4-CR-S"}},
      {"fill-in, teacher, ActFileName 0",
       Naming("quiz", kFillIn, 0, 2, 1),
       {{1, 2, 1}},
       {"quiz"}},
      {"fill-in, student, ActFileName 0, two pages",
       Naming("quiz", kFillIn, 0, 1, 2),
       {{1, 1, 1}, {1, 1, 2}},
       {"quiz1", "quiz2"}},
      {"bingo, three sets, whatever ActFileName",
       Naming("base", kBingo, 0, 1, 1, 3),
       {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}},
       {"base-BN-1", "base-BN-2", "base-BN-3"}},
      {"bingo, one set", Naming("base", kBingo, 1, 2, 1, 1), {{1, 1, 1}}, {"base-BN"}},
      {"flash cards, three pages",
       Naming("base", kFlashCards, 1, 1, 3),
       {{1, 1, 1}, {1, 1, 2}, {1, 1, 3}},
       {"base-FC1", "base-FC2", "base-FC3"}},
      {"flash cards, one page", Naming("base", kFlashCards, 1, 1, 1), {{1, 1, 1}}, {"base"}},
      {"word search, two pages, teacher",
       Naming("base", kSearchWords, 1, 2, 2),
       {{1, 2, 1}, {1, 2, 2}},
       {"base-SW-TA", "base-SW-TB"}},
      {"word search, both copies, two forms, two pages",
       Naming("base", kSearchFirstLetter, 1, 3, 2, 1, 2),
       {{1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}},
       {"base-SF-S1A", "base-SF-S1B", "base-SF-T1A", "base-SF-S2A"}},
      // ActFileName 0 would repeat these names; the form mark or form number
      // stays so that no image replaces another.
      {"matching, both copies, ActFileName 0",
       Naming("quiz", kMatching, 0, 3, 1),
       {{1, 1, 1}, {1, 2, 1}},
       {"quiz-S", "quiz-T"}},
      {"word search, both copies, ActFileName 0",
       Naming("base", kSearchWords, 0, 3, 1, 1, 2),
       {{1, 1, 1}, {1, 2, 1}, {2, 1, 1}, {2, 2, 1}},
       {"base-S1", "base-T1", "base-S2", "base-T2"}},
      {"word search, one form, three forms, ActFileName 0",
       Naming("base", kSearchWords, 0, 2, 2, 1, 3),
       {{1, 2, 1}, {1, 2, 2}, {3, 2, 2}},
       {"base1A", "base1B", "base3B"}},
      {"word search, one form, one form only, ActFileName 0",
       Naming("base", kSearchWords, 0, 1, 1),
       {{1, 1, 1}},
       {"base"}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> names;
    for (const auto& [form, copy, page] : c.images) {
      names.push_back(ImageExportName(c.naming, form, copy, page));
    }
    EXPECT_EQ(names, c.names) << c.what;
    // The set built from the names must be as large as the list, so no two exports in a case share
    // a name.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << c.what;
  }
}

// The chosen "JPG" comes back as ".jpg" on the image path.
TEST(ExportNames, ImagePathHasLowerCaseExtension) {
  const auto target = SplitExportName("/work/Unit 4.JPG").target;
  EXPECT_EQ(ExportPath(target, ImageExportName(Naming("Unit 4", kCryptoList, 1, 1, 1), 1, 1, 1)),
            std::filesystem::path("/work/Unit 4-CR-S.jpg"));
  const auto bmp = SplitExportName("/work/quiz.bmp").target;
  // With ActFileName 0, the teacher copy and one page, the name is just the base, so the file
  // becomes "quiz.bmp".
  EXPECT_EQ(ExportPath(bmp, ImageExportName(Naming("quiz", kFillIn, 0, 2, 1), 1, 2, 1)),
            std::filesystem::path("/work/quiz.bmp"));
}

}  // namespace
}  // namespace lexi
