// The recent word lists of the File menu and the other things this program
// keeps in its own section of the settings file (the preview's size).
#include <system_error>

#include "session/session.h"
#include "text/text.h"

namespace lexi {

bool IsWordListFile(const std::filesystem::path& file) {
  const std::string ext = AsciiLowerCase(file.extension().string());
  return ext == ".wlc" || ext == ".wl";
}

std::vector<RecentWordList> Session::RecentWordLists() const {
  std::vector<RecentWordList> files;
  for (const std::string& name : programState.RecentFiles) {
    std::error_code ec;
    const std::filesystem::path file(name);
    files.push_back({file, !std::filesystem::is_regular_file(file, ec)});
  }
  return files;
}

void Session::RememberRecentFile(const std::filesystem::path& file) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(file, ec);
  if (ec) absolute = file;
  const std::string name = absolute.lexically_normal().string();
  // Opening the newest list again changes nothing worth a write.
  if (!programState.RecentFiles.empty() && programState.RecentFiles.front() == name) return;
  if (AddRecentFile(programState, name)) SaveProgramState();
}

bool Session::OpenRecentWordList(const std::filesystem::path& file) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(file, ec)) return OpenWordList(file);
  if (prompts_.Confirm(Arg(Translate("Session",
                                     "The word list \"%1\" can no longer be found.\r"
                                     "Remove it from the recent files?"),
                           file.string()))) {
    ForgetRecentFile(file);
  }
  return false;
}

void Session::ForgetRecentFile(const std::filesystem::path& file) {
  if (RemoveRecentFile(programState, file.string())) SaveProgramState();
}

void Session::SaveProgramState() {
  if (folders.SettingsFile.empty()) return;
  const SettingsOutcome written = WriteProgramState(folders.SettingsFile, programState);
  if (!written.ok) prompts_.Error(written.message);
}

}  // namespace lexi
