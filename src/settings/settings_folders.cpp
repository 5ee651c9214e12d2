/*
 * Works out the program's two folders by appending kFolderName to the documents and configuration
 * folders the caller passes, creating each one with any missing parents, and derives the settings
 * file from the settings folder. MakeFolder does the work for both folders and records each
 * failure in the shared FoldersOutcome. The paths are still filled in after a failure, so the
 * caller can go on with defaults.
 */
#include "settings/settings_folders.h"

#include <system_error>

#include "text/translate.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

// Appends "Orvane/" to base and creates it; adds a line to the outcome on
// failure. unknown: what to say when base is not known.
fs::path MakeFolder(const fs::path& base, const char* unknown, FoldersOutcome& outcome) {
  // Each failure clears ok and adds its text on a line of its own, so a failure for both folders
  // ends up as two lines of one message.
  auto fail = [&](const std::string& text) {
    outcome.ok = false;
    if (!outcome.message.empty()) outcome.message += "\n";
    outcome.message += text;
  };
  // An unknown base gives an empty path rather than a folder relative to the working directory.
  // The message arrives untranslated and is translated here, with the folder name filled in.
  if (base.empty()) {
    fail(Arg(Translate("Settings", unknown), kFolderName));
    return {};
  }
  // The empty last component gives the path a trailing separator: /home/u/Documents becomes
  // /home/u/Documents/Orvane/.
  const fs::path folder = base / kFolderName / "";
  std::error_code ec;
  fs::create_directories(folder, ec);
  // A success from create_directories is confirmed by checking the result, so a path that exists
  // but is not a folder fails with not_a_directory.
  if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
  if (ec)
    fail(Arg(Translate("Settings", "Cannot create the folder \"%1\":"), folder.string()) + " " +
         ec.message());
  // The path is returned even when creation failed; only an empty base gives an empty result.
  return folder;
}

}  // namespace

FoldersOutcome SetUpSettingsFolders(const fs::path& documentsFolder, const fs::path& configFolder,
                                    SettingsFolders& folders) {
  FoldersOutcome outcome;
  // QT_TRANSLATE_NOOP only marks the text for translation and passes the literal through;
  // MakeFolder translates it if it is needed.
  folders.DefaultWordListFolder = MakeFolder(
      documentsFolder,
      QT_TRANSLATE_NOOP("Settings",
                        "The documents folder is not known, so its \"%1\" folder cannot be made."),
      outcome);
  folders.SettingsFolder =
      MakeFolder(configFolder,
                 QT_TRANSLATE_NOOP(
                     "Settings",
                     "The configuration folder is not known, so its \"%1\" folder cannot be made."),
                 outcome);
  // With no settings folder the file stays empty, instead of becoming a bare file name relative to
  // the working directory.
  folders.SettingsFile =
      folders.SettingsFolder.empty() ? fs::path() : folders.SettingsFolder / kSettingsFileName;
  return outcome;
}

}  // namespace lexi
