// What the activity commands (text, export, print) share: their options,
// the settings they run with, a headless session that builds the activity
// as the window does, and the Qt pieces that drawing needs without a
// display.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "session/session.h"

namespace lexi::cli {

// The options of an activity command, as given.
struct ActivityArgs {
  std::vector<std::string> files;
  std::optional<std::string> activity;
  std::optional<std::string> form;
  std::optional<std::string> seed;
  std::optional<std::string> settingsFile;
  std::vector<std::string> sets;  // KEY=VALUE, in order
  std::optional<std::string> format;
  std::optional<std::string> output;
  std::optional<std::string> forms;
  std::optional<std::string> width;
  std::optional<std::string> printer;
  std::optional<std::string> language;
  bool wordList = false;
  bool multiple = false;
};

// Reads "--name VALUE" / "--name=VALUE" options (those in valueOptions, as
// many times as given; --set may repeat) and flags (--word-list,
// --multiple, when listed). Unknown options and missing values are
// reported on err; false then.
bool ParseActivityArgs(const std::vector<std::string>& args,
                       const std::vector<std::string>& valueOptions,
                       const std::vector<std::string>& flags, const std::string& command,
                       ActivityArgs& out, Io& io);

// The user's settings file: the configuration folder + "Orvane/ORVANE.INI".
std::filesystem::path UserSettingsFile();

// The Prompts of a command line: no questions (every Confirm answers No),
// no dialogues (the printer set-up goes on as it is), messages kept for
// standard error.
class HeadlessPrompts : public Prompts {
 public:
  std::vector<std::string> messages;  // UTF-8, in order
  bool Confirm(const std::string&) override { return false; }
  void Error(const std::string& text) override { messages.push_back(text); }
  void Info(const std::string& text) override { messages.push_back(text); }
  std::optional<std::filesystem::path> ChooseOpenWordList(const FileRequest&) override { return {}; }
  std::optional<std::filesystem::path> ChooseSaveWordList(const FileRequest&) override { return {}; }
  std::optional<std::filesystem::path> ChooseImportWordList(const FileRequest&) override {
    return {};
  }
  std::optional<std::filesystem::path> ChooseExportFile(const FileRequest&) override { return {}; }
  bool PrinterSetup() override { return true; }
  void Beep() override {}
  void ProcessPendingEvents() override {}
};

// One run of an activity command: the settings (file, then --set), the
// word list, the session and the seed.
class ActivityRun {
 public:
  ActivityRun();
  ~ActivityRun();

  // Settings, random seed, word list (files[0]) and, unless the command
  // works on the word list alone, the activity type and the --form and
  // --forms overrides. Messages go to err; false with exitCode set.
  bool Prepare(const ActivityArgs& args, bool needActivity, Io& io, int& exitCode);

  // Chooses the activity as the Activity menu does. Prints the build's
  // messages on err; false (exit code 1) when nothing was built.
  bool Build(Io& io, int& exitCode);

  Session& session() { return *session_; }
  HeadlessPrompts& prompts() { return prompts_; }
  int Type() const { return type_; }
  uint64_t Seed() const { return seed_; }
  // The message texts shown so far, cleared.
  void FlushMessages(Io& io);

 private:
  HeadlessPrompts prompts_;
  SessionView view_;
  std::unique_ptr<Session> session_;
  int type_ = 0;
  uint64_t seed_ = 0;
};

// The activity's text form as the ".txt" export writes it, in UTF-8 lines
// ending in "\n". False (with the program's refusal) for bingo and flash
// cards.
bool ActivityTextUtf8(Session& session, std::string& text, std::string& refusal);

// "student", "teacher" or "both" for WhichForm 1, 2, 3.
const char* FormName(int whichForm);

}  // namespace lexi::cli
