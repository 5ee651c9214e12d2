/*
 * Works out the file names and paths that an export writes. It maps formats to extensions and
 * splits a chosen path into folder, base name and format. It then lists each file for the
 * activity, adding suffixes for the activity code, the form mark, and the form, card or page
 * number. ExportFilePaths is the entry point that combines these. Its naming rules differ for
 * bingo, flash cards, list activities and word searches. Every name is built from the same
 * ExportTarget, so all files land in the chosen folder.
 */
#include "output/export_names.h"

#include <algorithm>

#include "activities/activity_state.h"
#include "text/text.h"
#include "text/translate.h"

namespace lexi {
namespace {

// The list family leaves out bingo and flash cards; HasQuizForm below includes flash cards and
// leaves out magic squares.
bool IsListActivity(int type) {
  return type == kCryptoList || type == kFillIn || type == kJuggle || type == kMagicSquares ||
         type == kMatching || type == kMultipleChoice;
}

bool IsWordSearch(int type) {
  return type == kSearchClues || type == kSearchFirstLetter || type == kSearchWords;
}

// Word search pages are lettered: A for page 1, B for page 2 ...
std::string PageLetter(int page) {
  // Pages past 26 are written as digits.
  if (page >= 1 && page <= 26) return std::string(1, static_cast<char>('A' + page - 1));
  return std::to_string(page);
}

std::filesystem::path WithoutTrailingSeparator(std::filesystem::path folder) {
  // Drops trailing separators. Example: "C:/work/" has no file name and becomes "C:/work". A root
  // path such as "/" is kept, and an empty path stays empty.
  while (!folder.empty() && !folder.has_filename() && folder != folder.root_path()) {
    folder = folder.parent_path();
  }
  return folder;
}

}  // namespace

std::string ExportExtension(ExportFormat format) {
  switch (format) {
    case ExportFormat::Pdf: return ".pdf";
    case ExportFormat::Bmp: return ".bmp";
    case ExportFormat::Jpg: return ".jpg";
    case ExportFormat::Txt: return ".txt";
    case ExportFormat::MoodleXml: return ".xml";
    case ExportFormat::Gift: return ".gift.txt";
    case ExportFormat::Html: return ".html";
  }
  // Reached only for a value outside the listed formats.
  return ".pdf";
}

std::string ActivityCode(int activityType) {
  switch (activityType) {
    case kBingo: return "-BN";
    case kCryptoList: return "-CR";
    case kFillIn: return "-FL";
    case kFlashCards: return "-FC";
    case kJuggle: return "-JG";
    case kMagicSquares: return "-MG";
    case kMatching: return "-MA";
    case kMultipleChoice: return "-MC";
    case kSearchClues: return "-SC";
    case kSearchFirstLetter: return "-SF";
    case kSearchWords: return "-SW";
    // Unknown types get no code, so their names carry no activity suffix.
    default: return "";
  }
}

bool HasQuizForm(int activityType) {
  return activityType == kCryptoList || activityType == kFillIn || activityType == kFlashCards ||
         activityType == kJuggle || activityType == kMatching || activityType == kMultipleChoice;
}

// Form 1 is marked "-S"; 2, 3 and any other value are marked "-T".
std::string FormMark(int whichForm) { return whichForm == 1 ? "-S" : "-T"; }

ExportDialogStart ExportDialogDefaults(const std::string& wlName1, const std::string& wlDrive,
                                       const std::filesystem::path& defaultFolder) {
  ExportDialogStart start;
  // Without a list name the default file name is left as the struct gives it.
  if (!wlName1.empty()) start.fileName = wlName1 + ".pdf";
  start.folder = WithoutTrailingSeparator(
      wlDrive.empty() ? defaultFolder : std::filesystem::path(wlDrive));
  return start;
}

ExportTargetOutcome SplitExportName(const std::filesystem::path& chosen) {
  ExportTargetOutcome out;
  // Lower-cased, so "UNIT4.PDF" is read as PDF.
  const std::string extension = AsciiLowerCase(chosen.extension().string());
  const std::string fileName = chosen.filename().string();
  // The GIFT file's two-part extension ("unit4.gift.txt") is tried first.
  constexpr std::string_view kGift = ".gift.txt";
  // The name must be longer than ".gift.txt" itself. A file named only ".gift.txt" therefore falls
  // through to ".txt", with the stem ".gift" as its base.
  if (fileName.size() > kGift.size() &&
      AsciiLowerCase(fileName.substr(fileName.size() - kGift.size())) == kGift) {
    out.target.format = ExportFormat::Gift;
    // Example: "unit4.GIFT.txt" gives the GIFT format and the base "unit4".
    out.target.base = fileName.substr(0, fileName.size() - kGift.size());
    out.target.folder = chosen.parent_path();
    out.ok = true;
    return out;
  }
  // A name without an extension, such as "unit4", is a PDF export.
  if (extension.empty() || extension == ".pdf") {
    out.target.format = ExportFormat::Pdf;
  } else if (extension == ".bmp") {
    out.target.format = ExportFormat::Bmp;
  } else if (extension == ".jpg") {
    out.target.format = ExportFormat::Jpg;
  } else if (extension == ".txt") {
    out.target.format = ExportFormat::Txt;
  } else if (extension == ".xml") {
    out.target.format = ExportFormat::MoodleXml;
  } else if (extension == ".html") {
    out.target.format = ExportFormat::Html;
  } else {
    // An unknown extension fails with ok left false and no target folder set.
    out.message = Translate("WordList", "Unrecognized file type extension.");
    return out;
  }
  out.target.base = chosen.stem().string();
  // Example: "work/" has no file name and no extension, so it is read as PDF with an empty stem
  // and rejected here.
  if (out.target.base.empty()) {
    // A folder alone (no file name) would give files named only by their codes.
    out.message = Translate("Output", "Please enter a file name.");
    return out;
  }
  out.target.folder = chosen.parent_path();
  out.ok = true;
  return out;
}

std::filesystem::path ExportPath(const ExportTarget& target, const std::string& name) {
  return target.folder / (name + ExportExtension(target.format));
}

std::string PdfExportName(const std::string& base, int activityType, int actFileName) {
  // Example: base "unit4" for Matching with actFileName 1 gives "unit4-MA"; any other actFileName
  // keeps "unit4".
  return actFileName == 1 ? base + ActivityCode(activityType) : base;
}

std::string TextExportName(const std::string& base, int activityType, int whichForm,
                           int actFileName) {
  if (actFileName != 1) return base;
  // Example: "unit4-MA-S" for the student form; other actFileName values give the bare base.
  return base + ActivityCode(activityType) + FormMark(whichForm);
}

std::string HtmlExportName(const std::string& base, int activityType, int copy, int actFileName,
                           bool bothCopies, int number) {
  std::string name = TextExportName(base, activityType, copy, actFileName);
  // With actFileName 1 the copy's mark is already in the name. Otherwise it is added only when
  // both copies are written, so that the two files differ. A number follows without a separator.
  // Example: bingo card 3 of the student copy gives "unit4-BN-S3".
  if (actFileName != 1 && bothCopies) name += FormMark(copy);
  if (number > 0) name += std::to_string(number);
  return name;
}

std::string ImageExportName(const ImageNaming& n, int form, int copy, int page) {
  const bool full = n.actFileName == 1;
  const bool both = n.whichForm == 3;
  const std::string code = ActivityCode(n.activityType);
  std::string name = n.base;

  // Bingo always gets "-BN", even when actFileName is not 1. The form number is added only when
  // there are several forms: "unit4-BN-2".
  if (n.activityType == kBingo) {
    name += "-BN";
    if (n.bingoForms > 1) name += "-" + std::to_string(form);
    return name;
  }
  if (n.activityType == kFlashCards) {
    // A single flash card page gets the bare base; several pages give "unit4-FC2".
    if (n.pageCount > 1) name += "-FC" + std::to_string(page);
    return name;
  }
  if (IsListActivity(n.activityType)) {
    if (both) {
      if (full) name += code;
      name += FormMark(copy);  // kept with actFileName 0: the two copies must differ
      // Example: both copies, several pages, actFileName 1 gives "unit4-MA-T-2", while a single
      // form gives "unit4-MA-S2" with no hyphen before the page.
      if (n.pageCount > 1) name += "-" + std::to_string(page);
    } else {
      if (full) name += code + FormMark(n.whichForm);
      if (n.pageCount > 1) name += std::to_string(page);
    }
    return name;
  }
  if (IsWordSearch(n.activityType)) {
    if (both) {
      if (full) name += code;
      name += FormMark(copy);  // kept with actFileName 0: the two copies must differ
      if (n.wsForms > 1) name += std::to_string(form);
    } else {
      if (full) name += code + FormMark(n.whichForm);
      // Kept with actFileName 0 as well: the forms must differ.
      if (n.wsForms > 1) name += std::to_string(form);
    }
    // The page letter follows the form number. Example: the teacher copy of form 2, page 2, gives
    // "unit4-SW-T2B".
    if (n.pageCount > 1) name += PageLetter(page);
    return name;
  }
  // Other types get the base alone.
  return name;
}

std::vector<std::filesystem::path> ExportFilePaths(const ExportTarget& target,
                                                   const ImageNaming& n) {
  std::vector<std::filesystem::path> paths;
  const int type = n.activityType;
  switch (target.format) {
    case ExportFormat::Pdf:
      paths.push_back(ExportPath(target, PdfExportName(target.base, type, n.actFileName)));
      return paths;
    case ExportFormat::Txt:
      // Bingo and flash cards write no text file, so the list is empty for them.
      if (type != kBingo && type != kFlashCards) {
        paths.push_back(
            ExportPath(target, TextExportName(target.base, type, n.whichForm, n.actFileName)));
      }
      return paths;
    case ExportFormat::MoodleXml:
    case ExportFormat::Gift:
      // Quiz formats are written only for types with a quiz form; other types get an empty list.
      if (HasQuizForm(type)) {
        paths.push_back(
            ExportPath(target, TextExportName(target.base, type, n.whichForm, n.actFileName)));
      }
      return paths;
    case ExportFormat::Html: {
      const bool both = n.whichForm == 3;
      // Form 3 writes both copies; form 2 writes the teacher copy only; any other form writes the
      // student copy only.
      const std::vector<int> copies = both ? std::vector<int>{1, 2}
                                           : std::vector<int>{n.whichForm == 2 ? 2 : 1};
      const auto add = [&](int copy, int number) {
        paths.push_back(ExportPath(
            target, HtmlExportName(target.base, type, copy, n.actFileName, both, number)));
      };
      const int forms = IsWordSearch(type) ? std::max(n.wsForms, 1) : 1;
      for (int f = 1; f <= forms; ++f) {
        for (int copy : copies) {
          if (type == kBingo && copy == 1) {
            // The student copy of a bingo activity gets one file per card. Example: 3 forms at two
            // cards per page give 6 files numbered 1 to 6; any cards-per-page value other than 1
            // counts as 2.
            const int cards = std::max(n.bingoForms, 1) * (n.bingoCardsPerPage == 1 ? 1 : 2);
            for (int c = 1; c <= cards; ++c) add(copy, c);
          } else {
            // The form number is added only when a word search has several forms.
            add(copy, forms > 1 ? f : 0);
          }
        }
      }
      return paths;
    }
    // The image formats fall through to the page naming below.
    default:
      break;
  }
  const auto add = [&](int form, int copy, int page) {
    paths.push_back(ExportPath(target, ImageExportName(n, form, copy, page)));
  };
  const std::vector<int> copies =
      n.whichForm == 3 ? std::vector<int>{1, 2} : std::vector<int>{n.whichForm == 2 ? 2 : 1};
  // A page count of 0 or less still gives one page.
  const int pages = std::max(n.pageCount, 1);
  if (type == kBingo) {
    // Bingo writes one image per form, with copy and page fixed at 1.
    for (int i = 1; i <= std::max(n.bingoForms, 1); ++i) add(i, 1, 1);
  } else if (type == kFlashCards) {
    for (int p = 1; p <= pages; ++p) add(1, 1, p);
  } else if (IsListActivity(type)) {
    for (int copy : copies) {
      for (int p = 1; p <= pages; ++p) add(1, copy, p);
    }
  } else if (IsWordSearch(type)) {
    // Word searches write forms x copies x pages files. Example: 2 forms, both copies and 2 pages
    // give 8 files; other types outside the four families give none.
    for (int f = 1; f <= std::max(n.wsForms, 1); ++f) {
      for (int copy : copies) {
        for (int p = 1; p <= pages; ++p) add(f, copy, p);
      }
    }
  }
  return paths;
}

}  // namespace lexi
