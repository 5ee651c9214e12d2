/*
 * Covers the HTML export of an activity. It checks the page language picked from the dictionary
 * code and the script of the words, the file names for each form, and the page ActivityPage builds
 * for a hand-made matching quiz: hostile list texts staying text, a strict content security
 * policy, the student and teacher flags in the embedded data, and page texts in the list's
 * language. Another check reads the play script and compares the Web keys it asks for with those
 * the program sends. The last writes both forms to a temporary folder and then to a folder that
 * does not exist.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "fixtures.h"
#include "layout/layout_context.h"
#include "output/export_names.h"
#include "output/html/html_export.h"
#include "output/html/html_page.h"
#include "settings/instruction_texts.h"
#include "settings/printed_texts.h"
#include "text/file_io.h"

namespace lexi::html {
namespace {

using lexi::testing::Items;

// Each search restarts one past the last hit, so overlapping occurrences are counted too.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// When the words are in the dictionary's own script, the dictionary code is used with a hyphen, as
// "en_US" gives "en-US". When their script differs, only the bare language tag is used. Words with
// no letters leave the dictionary's choice in place.
TEST(HtmlPage, LanguageFollowsTheDictionaryUnlessTheScriptSaysMore) {
  struct Case {
    std::string spell;
    std::vector<std::string> words;
    std::string lang;
  };
  const Case cases[] = {
      {"en_US", {"Mercury", "Venus"}, "en-US"},
      {"fr_FR", {"pomme"}, "fr-FR"},
      {"en_US", {"\xD7\x97\xD7\xAA\xD7\x95\xD7\x9C"}, "he"},              // Hebrew, English dictionary
      {"el_GR", {"\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1"}, "el-GR"},          // Greek, Greek dictionary
      {"en_US", {"\xCE\xB3\xCE\xAC\xCF\x84\xCE\xB1"}, "el"},
      {"en_US", {"\xE3\x81\xAD\xE3\x81\x93", "\xE6\xB0\xB4"}, "ja"},     // kana and kanji
      {"en_US", {"\xE6\xB0\xB4\xE7\x81\xAB"}, "zh"},                     // kanji alone
      {"de_DE", {"\xD0\xBA\xD0\xBE\xD1\x82"}, "ru"},
      {"ru_RU", {"\xD0\xBA\xD0\xBE\xD1\x82"}, "ru-RU"},
      {"en_US", {"123", "--"}, "en-US"},
  };
  for (const Case& c : cases) EXPECT_EQ(PageLanguage(c.spell, c.words), c.lang) << c.lang;
}

// Traces: whichForm 1 gives one student file, and 3 adds the teacher file. actFileName 0 drops the
// activity code. Bingo with bingoForms 2 gives four numbered student files and one teacher file. A
// teacher-only search with wsForms 2 numbers its two teacher files.
TEST(HtmlPage, FilesAreNamedAsTheTextExportWithFormsAndCards) {
  ExportTarget target{"/out", "unit4", ExportFormat::Html};
  const auto names = [&](ImageNaming n) {
    std::vector<std::string> out;
    for (const auto& p : ExportFilePaths(target, n)) out.push_back(p.filename().string());
    return out;
  };
  ImageNaming n;
  n.base = "unit4";
  n.activityType = kMatching;
  n.whichForm = 1;
  EXPECT_EQ(names(n), (std::vector<std::string>{"unit4-MA-S.html"}));
  n.whichForm = 3;
  EXPECT_EQ(names(n), (std::vector<std::string>{"unit4-MA-S.html", "unit4-MA-T.html"}));
  n.actFileName = 0;
  EXPECT_EQ(names(n), (std::vector<std::string>{"unit4-S.html", "unit4-T.html"}));
  n.actFileName = 1;
  n.activityType = kBingo;
  n.bingoForms = 2;
  EXPECT_EQ(names(n), (std::vector<std::string>{"unit4-BN-S1.html", "unit4-BN-S2.html",
                                                "unit4-BN-S3.html", "unit4-BN-S4.html",
                                                "unit4-BN-T.html"}));
  n.activityType = kSearchWords;
  n.whichForm = 2;
  n.wsForms = 2;
  EXPECT_EQ(names(n), (std::vector<std::string>{"unit4-SW-T1.html", "unit4-SW-T2.html"}));
  // The extension is matched without regard to case.
  EXPECT_TRUE(SplitExportName("/out/unit4.HTML").ok);
  EXPECT_EQ(SplitExportName("/out/unit4.html").target.format, ExportFormat::Html);
}

// A hand-built matching quiz whose texts try to break out of the page.
struct MatchingPage : ::testing::Test {
  // Words and clues carry markup, and the topic carries tags, an ampersand and quotes, so every
  // path a list text takes into the page gets exercised. Each AnswerMap entry pairs a word with
  // the clue of the same index.
  void SetUp() override {
    state.ActivityType = kMatching;
    state.ActivityWords = Items({"H<sub>2</sub>O", "salt"});
    state.ActivityClues = Items({"</script><script>alert(1)</script>", "<img src=x onerror=go()>"});
    state.PreparedWords = state.ActivityWords;
    state.PreparedClues = state.ActivityClues;
    state.WordsUsed = 2;
    state.MatchTotal = 2;
    state.AnswerMap[1] = 1;
    state.AnswerMap[2] = 2;
    settings = lexi::testing::BaseSettings();
    list.Topic = "<b>Water</b> & \"salt\"";
  }
  // WhichForm is set and a fresh LayoutContext is built on every call, so a test may change the
  // form or the texts between calls.
  std::string Page(int form, const HtmlOptions& options = {}) {
    settings.WhichForm = form;
    LayoutContext ctx{state, settings, texts, list, geometry, canvas, printer};
    return ActivityPage(ctx, options);
  }
  ActivityState state;
  Settings settings;
  InstructionTexts texts = DefaultInstructionTexts();
  WordList list;
  PageGeometry geometry;
  PageCanvas canvas;
  TPrintObject printer;
};

TEST_F(MatchingPage, ListTextsStayTextAndTheOnlyScriptsAreThePages) {
  const std::string page = Page(1);
  // Two opening and two closing tags are allowed, one pair being the JSON data block looked for
  // below. A raw clue would add to both counts.
  EXPECT_EQ(Count(page, "<script"), 2u);
  EXPECT_EQ(Count(page, "</script"), 2u);
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  // The topic shows in the heading only in escaped form.
  EXPECT_NE(page.find("<h1>&lt;b&gt;Water&lt;/b&gt; &amp; &quot;salt&quot;</h1>"), std::string::npos);
  EXPECT_NE(page.find("<script type=\"application/json\" id=\"lexi-data\">"), std::string::npos);
  // Everything is inline and nothing may be fetched.
  EXPECT_NE(page.find("default-src 'none'"), std::string::npos);
  // Inline script and style are allowed only by hash, so no inline permission may appear.
  EXPECT_NE(page.find("script-src 'sha256-"), std::string::npos);
  EXPECT_NE(page.find("style-src 'sha256-"), std::string::npos);
  EXPECT_EQ(page.find("unsafe-inline"), std::string::npos);
  // No attribute may load or link to anything.
  EXPECT_EQ(page.find("src=\""), std::string::npos);
  EXPECT_EQ(page.find("href="), std::string::npos);
  EXPECT_NE(page.find("<html lang=\"en-US\" dir=\"ltr\">"), std::string::npos);
}

TEST_F(MatchingPage, FormsOptionsAndSeedsShowInTheData) {
  const std::string student = Page(1);
  EXPECT_NE(student.find("<body class=\"student\">"), std::string::npos);
  // With default options the student page carries showSolution true and ignoreAccents false.
  EXPECT_NE(student.find("\"teacher\":false,\"showSolution\":true,\"ignoreAccents\":false"),
            std::string::npos);
  // Two renders of the same state must match byte for byte, so nothing in the page may vary
  // between them.
  EXPECT_EQ(Page(1), student);  // same state, same bytes
  // Form 2 turns the teacher flag on, and these options turn showSolution off and ignoreAccents on
  // in the data.
  const std::string teacher = Page(2, HtmlOptions{false, true, "en_US"});
  EXPECT_NE(teacher.find("<body class=\"teacher\">"), std::string::npos);
  EXPECT_NE(teacher.find("\"teacher\":true,\"showSolution\":false,\"ignoreAccents\":true"),
            std::string::npos);
}

// The page's own texts (buttons, hints, the answer key's name, the note
// for a browser without scripts) follow the printed texts' language.
TEST_F(MatchingPage, ThePagesOwnTextsSpeakTheListsLanguage) {
  const std::string english = Page(2);
  EXPECT_NE(english.find("<p class=\"sub\">Matching Quiz - answer key</p>"), std::string::npos);
  EXPECT_NE(english.find("\"WebTryAgain\":\"Try again\""), std::string::npos);
  EXPECT_NE(english.find("This page needs JavaScript to play."), std::string::npos);

  // Page rebuilds the context, so the German texts take effect from the next call on.
  texts = ShippedInstructionTexts("de");
  const std::string german = Page(2);
  // On failure the first 2000 characters of the page are printed to show what was written instead.
  EXPECT_NE(german.find("<p class=\"sub\">Zuordnungsübung - Lösungsblatt</p>"), std::string::npos)
      << german.substr(0, 2000);
  EXPECT_NE(german.find("(Lösungsblatt)</title>"), std::string::npos);
  EXPECT_NE(german.find("\"WebTryAgain\":\"Noch einmal\""), std::string::npos);
  EXPECT_EQ(german.find("This page needs JavaScript"), std::string::npos);
  // Every text the play script asks for travels with the page.
  for (const PrintedLabelEntry& entry : PrintedLabelKeys()) {
    // Keys starting with "Web" must appear as JSON keys in the page, and all other printed label
    // keys must not.
    const bool web = entry.key.substr(0, 3) == "Web";
    EXPECT_EQ(german.find("\"" + std::string(entry.key) + "\":") != std::string::npos, web)
        << entry.key;
  }
}

// A key the play script asks for and the program does not send would show
// as the key itself; a text sent and never asked for is a stale one.
TEST(HtmlPage, ThePlayScriptAsksForEveryWebTextAndNoOther) {
  // LEXI_PLAY_SCRIPT is a path given to the build. The empty check makes an unreadable file fail
  // the test instead of comparing two empty sets.
  std::ifstream in(LEXI_PLAY_SCRIPT);
  const std::string script((std::istreambuf_iterator<char>(in)), {});
  ASSERT_FALSE(script.empty());
  std::set<std::string> asked;
  // Only keys in single quotes are collected; a match on 'WebTryAgain' stores WebTryAgain.
  const std::regex key("'(Web[A-Za-z]+)'");
  for (auto it = std::sregex_iterator(script.begin(), script.end(), key);
       it != std::sregex_iterator(); ++it) {
    asked.insert((*it)[1]);
  }
  std::set<std::string> sent;
  for (const PrintedLabelEntry& entry : PrintedLabelKeys()) {
    if (entry.key.substr(0, 3) == "Web") sent.insert(std::string(entry.key));
  }
  // The page's title, heading and no-script note are written by the program.
  for (const char* own : {"WebAnswerKey", "WebNeedsScript"}) asked.insert(own);
  // Set equality catches both a key the script lacks and a key sent but never asked for.
  EXPECT_EQ(asked, sent);
}

TEST_F(MatchingPage, ExportWritesEachFormWholeAndReportsAFolderItCannotWrite) {
  // The folder is emptied first, so files left by an earlier run cannot satisfy the checks.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "lexi_html_export_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  settings.WhichForm = 3;
  LayoutContext ctx{state, settings, texts, list, geometry, canvas, printer};
  const HtmlExportOutcome out = ExportActivityHtml({dir, "quiz", ExportFormat::Html}, ctx, {}, {});
  ASSERT_TRUE(out.ok) << out.message;
  ASSERT_EQ(out.files.size(), 2u);
  EXPECT_EQ(out.files[0].filename(), "quiz-MA-S.html");
  EXPECT_EQ(out.files[1].filename(), "quiz-MA-T.html");
  // WhichForm is back at 3 after both forms are written one by one.
  EXPECT_EQ(settings.WhichForm, 3);
  std::string bytes, error;
  ASSERT_TRUE(ReadWholeFile(out.files[1], bytes, error));
  EXPECT_NE(bytes.find("<body class=\"teacher\">"), std::string::npos);

  // The export does not create the missing folders; its message names the first file it could not
  // write.
  const HtmlExportOutcome missing =
      ExportActivityHtml({dir / "no" / "such", "quiz", ExportFormat::Html}, ctx, {}, {});
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("quiz-MA-S.html"), std::string::npos);
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lexi::html
