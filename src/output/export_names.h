// Names of the files an activity export writes: the format and the folder
// and base taken from the name the user chose, and the names derived from
// the base, the activity, the form and the page.
//
// Names and paths are UTF-8 (file-system text).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lexi {

enum class ExportFormat { Pdf, Bmp, Jpg, Txt, MoodleXml, Gift, Html };

// ".pdf", ".bmp", ".jpg", ".txt", ".xml", ".gift.txt" or ".html": the extension
// every written file gets, whatever case the user typed.
std::string ExportExtension(ExportFormat format);

// The activity's code in export names ("-BN", "-CR", ...); empty for a type
// without an activity.
std::string ActivityCode(int activityType);

// The activities that become quiz questions (Moodle XML, GIFT): crypto list,
// fill-in, flash cards, juggle letters, matching quiz, multiple choice.
bool HasQuizForm(int activityType);

// "-S" for the Student form, "-T" for any other.
std::string FormMark(int whichForm);

// Where the save dialogue starts: the file name WLName1 + ".pdf" (empty when
// there is no word list name) in the word list's folder, or in the default
// word list folder when the word list has none.
struct ExportDialogStart {
  std::string fileName;
  std::filesystem::path folder;
};
ExportDialogStart ExportDialogDefaults(const std::string& wlName1, const std::string& wlDrive,
                                       const std::filesystem::path& defaultFolder);

// The folder, base and format of the chosen name. Only these are used: the
// files written carry the names built below.
struct ExportTarget {
  std::filesystem::path folder;
  std::string base;
  ExportFormat format = ExportFormat::Pdf;
};

struct ExportTargetOutcome {
  bool ok = false;
  std::string message;  // why the name was refused
  ExportTarget target;
};

// No extension means PDF; the extension is compared lower-cased (".gift.txt"
// before ".txt"); any other extension gives "Unrecognized file type
// extension.".
ExportTargetOutcome SplitExportName(const std::filesystem::path& chosen);

// folder / (name + the format's extension).
std::filesystem::path ExportPath(const ExportTarget& target, const std::string& name);

// The one PDF document: base, then the activity code when actFileName is 1.
std::string PdfExportName(const std::string& base, int activityType, int actFileName);

// The one text file (and the one quiz file): base, then, when actFileName
// is 1, the activity code and the form mark.
std::string TextExportName(const std::string& base, int activityType, int whichForm,
                           int actFileName);

// One web page: named as the text file, then, with the copies written side
// by side and actFileName 0, the form mark, then number (a bingo card, or the
// form of a word search of several forms) when above 0.
std::string HtmlExportName(const std::string& base, int activityType, int copy, int actFileName,
                           bool bothCopies, int number);

// What an image export is made of, for naming its images.
struct ImageNaming {
  std::string base;
  int activityType = 0;
  int actFileName = 1;
  int whichForm = 1;   // the selected form: 1 Student, 2 Teacher, 3 Both Copies
  int bingoForms = 1;
  int wsForms = 1;
  int pageCount = 1;   // pages of the copy being written
  int bingoCardsPerPage = 2;
};

// The name of one image: form is the bingo set or word search form number
// (1 for the others), copy the form drawn on it (1 Student, 2 Teacher; used
// with Both Copies), page its page number.
//
// With actFileName 0 the names would repeat within one export wherever the
// copies or forms differ only by the parts left out; there the form mark (and
// for a word search of one form, its form number) is kept so that no image
// replaces another.
std::string ImageExportName(const ImageNaming& naming, int form, int copy, int page);

// Every file an export to target would write, in the order written, for
// the activity as it stands (naming.pageCount pages to a copy; a word
// search of several forms is named as if each new grid had as many). The
// text export of bingo and flash cards writes nothing: empty.
std::vector<std::filesystem::path> ExportFilePaths(const ExportTarget& target,
                                                   const ImageNaming& naming);

}  // namespace lexi
