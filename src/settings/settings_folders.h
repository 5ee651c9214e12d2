// The program's two folders and the settings file. The caller finds the
// user's documents and configuration folders (QStandardPaths at the edge);
// the core only appends "Orvane" and creates what is missing.
#pragma once

#include <filesystem>
#include <string>

namespace lexi {

inline constexpr char kFolderName[] = "Orvane";
inline constexpr char kSettingsFileName[] = "ORVANE.INI";

struct SettingsFolders {
  std::filesystem::path DefaultWordListFolder;  // documents + "Orvane/"
  std::filesystem::path SettingsFolder;         // configuration + "Orvane/"
  std::filesystem::path SettingsFile;           // SettingsFolder + "ORVANE.INI"
};

struct FoldersOutcome {
  bool ok = true;
  std::string message;  // UTF-8; one line per folder that could not be made
};

// Works out both folders (each with a trailing '/') and the settings file,
// creating the folders with any missing parents. The paths are filled in
// even when a folder cannot be created, so the program can go on with
// defaults; the outcome names each folder that failed and why. An empty
// base folder (unknown to the desktop) counts as a failure and leaves its
// folder empty.
FoldersOutcome SetUpSettingsFolders(const std::filesystem::path& documentsFolder,
                                    const std::filesystem::path& configFolder,
                                    SettingsFolders& folders);

}  // namespace lexi
