// A session over a fresh temporary home: documents and configuration
// folders of its own, scripted prompts and a recording view.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "scripted_prompts.h"
#include "session/session.h"
#include "settings/settings_folders.h"

namespace lexi::testing {

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() /
           ("lexi_session_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "docs");
    std::filesystem::create_directories(root / "config");
    SetUpSettingsFolders(root / "docs", root / "config", folders);
  }
  void TearDown() override {
    session.reset();
    std::filesystem::remove_all(root);
  }

  // A new session, as at program start (window creation only).
  Session& StartSession() {
    prompts = std::make_unique<ScriptedPrompts>();
    view = std::make_unique<RecordingView>();
    session = std::make_unique<Session>(*prompts, *view, folders, Random(42));
    session->Start();
    return *session;
  }

  // The first activation of the window: settings applied, tip, start-up load.
  void Activate() {
    session->ApplySettingsToWindow();
    session->TakeStartupTip();
    session->LoadStartupWordList();
  }

  // Shut-down as the window runs it.
  void ShutDown() {
    session->CloseQuery();
    session->Close();
  }

  static void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
  }
  static std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::filesystem::path Docs() const { return folders.DefaultWordListFolder; }
  std::string Ini() const { return ReadText(folders.SettingsFile); }

  // Types into the grid as the user would.
  void Type(int row, const std::string& word, const std::string& clue = "") {
    session->grid.SetWord(row, word);
    session->grid.SetClue(row, clue);
  }

  std::filesystem::path root;
  SettingsFolders folders;
  std::unique_ptr<ScriptedPrompts> prompts;
  std::unique_ptr<RecordingView> view;
  std::unique_ptr<Session> session;
};

inline const char* kAnimalsWlc =
    "Animals,Farm and zoo\r\n"
    "cat,\"a small pet\"\r\n"
    "ox,beast\r\n"
    "zebra,\"striped horse\"\r\n";

}  // namespace lexi::testing
