#include "settings/settings_folders.h"

#include <system_error>

namespace lexi {
namespace {

namespace fs = std::filesystem;

// Appends "Orvane/" to base and creates it; adds a line to the outcome on failure.
fs::path MakeFolder(const fs::path& base, const char* what, FoldersOutcome& outcome) {
  auto fail = [&](const std::string& text) {
    outcome.ok = false;
    if (!outcome.message.empty()) outcome.message += "\n";
    outcome.message += text;
  };
  if (base.empty()) {
    fail(std::string("The ") + what + " folder is not known, so its \"" + kFolderName +
         "\" folder cannot be made.");
    return {};
  }
  const fs::path folder = base / kFolderName / "";
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec) fail("Cannot create the folder \"" + folder.string() + "\": " + ec.message());
  return folder;
}

}  // namespace

FoldersOutcome SetUpSettingsFolders(const fs::path& documentsFolder, const fs::path& configFolder,
                                    SettingsFolders& folders) {
  FoldersOutcome outcome;
  folders.DefaultWordListFolder = MakeFolder(documentsFolder, "documents", outcome);
  folders.SettingsFolder = MakeFolder(configFolder, "configuration", outcome);
  folders.SettingsFile =
      folders.SettingsFolder.empty() ? fs::path() : folders.SettingsFolder / kSettingsFileName;
  return outcome;
}

}  // namespace lexi
