// Every writer of the program under a fault at each step of its atomic
// write (opening the temporary file, writing, flushing to disk, renaming):
// the old files stay as they were, no temporary file is left, and the
// message carries the system's reason.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>

#include "output/text_export.h"
#include "render/page_sinks.h"
#include "session/autosave.h"
#include "settings/settings_store.h"
#include "text/file_io.h"
#include "wordlist/word_list_files.h"

namespace lexi::testing {
namespace {

namespace fs = std::filesystem;

// Opens in binary mode so line endings come back unchanged; a missing or unreadable file yields an
// empty string, because the stream fails and the iterator range is empty.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Builds a two-word list whose index 0 is left blank, so the words sit at 1 and 2 to match
// WordCount; "hen" has an empty clue. The drive, name and extension fields point at the folder and
// the name "farm", which the word-list writers below are expected to target as farm.wlc and
// farm.WL.
WordList Farm(const fs::path& folder) {
  WordList list;
  list.Words = {"", "ox", "hen"};
  list.Clues = {"", "beast", ""};
  list.WordCount = 2;
  list.Topic = "Farm";
  list.WLDrive = folder.string() + "/";
  list.WLName1 = "farm";
  list.WordListExt = ".wlc";
  return list;
}

// Draws and ends `names.size()` pages through a file sink; its error or "".
std::string WritePages(PageSink& sink, const std::vector<fs::path>& names) {
  // A failed Begin returns at once. A null page or a failed EndPage only stops the loop, so End
  // still runs. The result comes from LastError only when End fails.
  if (!sink.Begin()) return sink.LastError();
  for (const auto& name : names) {
    // Each name is passed as the page's target; the PDF writer passes one empty path, which yields
    // a single page.
    Surface* page = sink.StartPage(name.string());
    if (!page) break;
    page->SetFont("Arial", false, 12);
    page->DrawText(10, 10, name.filename().string());
    if (!sink.EndPage()) break;
  }
  const bool ended = sink.End();
  return ended ? std::string() : sink.LastError();
}

// Gives both image writers the same small page setup; only the format differs between them.
ImageSinkOptions Image(ExportFormat format) {
  ImageSinkOptions options;
  options.format = format;
  options.width = 200;
  options.height = 260;
  options.pixelsPerInchX = 24;
  options.pixelsPerInchY = 24;
  return options;
}

// One row of the table. The fault hook aims only at the last entry of `files`, so any earlier
// entries are written without a fault.
struct Writer {
  const char* name;
  std::vector<std::string> files;  // the targets, in the folder
  // Writes them all; the error message, or "" on success.
  std::function<std::string(const fs::path& folder)> write;
};

// Each lambda writes its targets inside `dir` and reduces the writer's own result type to a
// message string, so one test loop can drive all of them.
std::vector<Writer> Writers() {
  return {
      {".wlc word list", {"farm.wlc"},
       [](const fs::path& dir) {
         WordList list = Farm(dir);
         return WriteWlcFile(list, {}).message;
       }},
      {"legacy word list", {"farm.WL"},
       [](const fs::path& dir) {
         WordList list = Farm(dir);
         return WriteLegacyWlFile(list, {}).message;
       }},
      {"HTML word list", {"farm.htm"},
       [](const fs::path& dir) { return WriteHtmlWordList(Farm(dir), dir / "farm.htm").message; }},
      {"settings", {"ORVANE.INI"},
       [](const fs::path& dir) {
         Settings settings;
         return WriteSettings(dir / "ORVANE.INI", settings, DefaultInstructionTexts()).message;
       }},
      {"copy of unsaved work", {"copy"},
       [](const fs::path& dir) {
         Autosave autosave(dir);
         std::string error;
         // A failed Start ends the case with its message, which the fault test then checks for the
         // system's reason.
         if (!autosave.Start(error)) return error;
         // Point the copy at the prepared file: the copy's own name is
         // chosen per run.
         fs::rename(dir / "copy", autosave.CopyFile());
         // Write runs while the prepared old content sits under the run's own copy name, so that
         // content is what an atomic replace must keep.
         const FileOutcome out = autosave.Write(Farm(dir));
         // The rename back runs whether or not Write failed, so the later checks always find the
         // file under "copy".
         fs::rename(autosave.CopyFile(), dir / "copy");
         return out.error;
       }},
      {"text export", {"quiz-FL-S.txt"},
       [](const fs::path& dir) {
         return WriteTextLines(dir / "quiz-FL-S.txt", {"Fill in the blanks", "1. ox"}).error;
       }},
      {"PDF export", {"quiz-MA.pdf"},
       [](const fs::path& dir) {
         PdfSink pdf(dir / "quiz-MA.pdf", "quiz", 96);
         // `{{}}` is a list of one empty path, so the sink draws one page into its own file name.
         return WritePages(pdf, {{}});
       }},
      {"BMP export of three bingo sets", {"b-BN-1.bmp", "b-BN-2.bmp", "b-BN-3.bmp"},
       [](const fs::path& dir) {
         ImageSink images(Image(ExportFormat::Bmp));
         return WritePages(images, {dir / "b-BN-1.bmp", dir / "b-BN-2.bmp", dir / "b-BN-3.bmp"});
       }},
      {"JPEG export of two pages", {"s-SW-TA.jpg", "s-SW-TB.jpg"},
       [](const fs::path& dir) {
         ImageSink images(Image(ExportFormat::Jpg));
         return WritePages(images, {dir / "s-SW-TA.jpg", dir / "s-SW-TB.jpg"});
       }},
  };
}

// Each writer is tried with each of the four faults in a fresh temporary folder: nine writers
// times four steps gives thirty-six cases.
TEST(WriteFaults, EveryWriterKeepsTheOldFilesAndGivesTheReason) {
  const struct {
    WriteStep step;
    int err;
  } faults[] = {{WriteStep::Open, EACCES},
                {WriteStep::Write, ENOSPC},
                {WriteStep::Sync, EIO},
                {WriteStep::Rename, EROFS}};
  for (const Writer& writer : Writers()) {
    for (const auto& fault : faults) {
      QTemporaryDir temp;
      const fs::path dir = temp.path().toStdString();
      // Each target starts with "old <name>", so any overwrite, even a partial one, shows up in
      // the content checks below.
      for (const auto& file : writer.files) std::ofstream(dir / file) << "old " << file;
      // The last file of a set fails, after the others went well.
      const fs::path failing = writer.files.back();
      // The hook returns the errno to inject, or 0 to let the step go ahead. It captures `fault`
      // and `failing` by reference, which is only valid because the hook is cleared before either
      // goes out of scope.
      SetWriteFaultHook([&](WriteStep step, const fs::path& target) {
        // The copy of unsaved work goes under a name chosen per run.
        const bool copy = failing == "copy" &&
                          target.filename().string().rfind("lexiforge-autosave-", 0) == 0;
        // Example: in the BMP case with the Write fault, only b-BN-3.bmp gets ENOSPC, yet
        // b-BN-1.bmp and b-BN-2.bmp must also keep their old content afterwards.
        return step == fault.step && (target.filename() == failing || copy) ? fault.err : 0;
      });
      const std::string error = writer.write(dir);
      // Clears the hook before the checks so that no later write, in this test or another,
      // inherits the fault.
      SetWriteFaultHook(nullptr);

      const auto what = ::testing::Message()
                        << writer.name << ", step " << static_cast<int>(fault.step);
      // The message must contain the C library's text for the injected errno, so a writer that
      // drops the system's reason fails here.
      EXPECT_NE(error.find(std::strerror(fault.err)), std::string::npos) << what << ": " << error;
      for (const auto& file : writer.files) {
        EXPECT_EQ(ReadAll(dir / file), "old " + file) << what;
      }
      // Temporary files start with ".lxf-"; any such entry left in the folder after the fault
      // fails the case.
      for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_NE(name.rfind(".lxf-", 0), 0u) << what << ": " << name << " was left";
      }
    }
  }
}

// The same table without a hook: each writer must report "" and change the content of every one of
// its target files.
TEST(WriteFaults, WithoutAFaultEveryWriterReplacesItsFiles) {
  for (const Writer& writer : Writers()) {
    QTemporaryDir temp;
    const fs::path dir = temp.path().toStdString();
    for (const auto& file : writer.files) std::ofstream(dir / file) << "old " << file;
    EXPECT_EQ(writer.write(dir), "") << writer.name;
    for (const auto& file : writer.files) {
      EXPECT_NE(ReadAll(dir / file), "old " + file) << writer.name << " " << file;
    }
  }
}

}  // namespace
}  // namespace lexi::testing
