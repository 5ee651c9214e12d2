// The printed texts of each shipped language and where a teacher's edits of
// them are kept.
#include "settings/printed_texts.h"

#include <gtest/gtest.h>

#include <set>

#include "settings/program_state.h"
#include "settings/settings_store.h"
#include "text/text.h"

namespace lexi {
namespace {

TEST(PrintedTexts, EveryShippedLanguageHasEveryInstructionAndLabel) {
  EXPECT_EQ(ShippedPrintedLanguages(),
            (std::vector<std::string>{"ar", "de", "el", "es", "fr", "he", "pl", "ru"}));
  for (const std::string& language : ShippedPrintedLanguages()) {
    SCOPED_TRACE(language);
    const PrintedTextFile file = ShippedPrintedTextFile(language);
    std::set<std::string> instructions, labels;
    for (const auto& [key, text] : file.instructions) {
      EXPECT_TRUE(instructions.insert(key).second) << key << " twice";
      EXPECT_TRUE(IsValidUtf8(text)) << key;
    }
    for (int n = 1; n <= kInstructionCount; ++n) {
      EXPECT_EQ(instructions.count(InstructionKey(n)), 1u) << InstructionKey(n) << " missing";
      // What English leaves empty (the other programs' entries, the hidden
      // phrase) stays empty; every other text is the language's own.
      const std::string& text = ShippedInstructionTexts(language)[n];
      EXPECT_EQ(text.empty(), DefaultInstruction(n).empty()) << InstructionKey(n);
    }
    EXPECT_EQ(instructions.size(), static_cast<size_t>(kInstructionCount)) << "an unknown key";
    for (const auto& [key, text] : file.labels) EXPECT_TRUE(labels.insert(key).second) << key;
    for (const PrintedLabelEntry& entry : PrintedLabelKeys()) {
      SCOPED_TRACE(std::string(entry.key));
      ASSERT_EQ(labels.count(std::string(entry.key)), 1u) << "missing";
      const std::string& text = PrintedLabel(language, entry.key);
      EXPECT_FALSE(text.empty());
      // Every number or word the English puts in has its place.
      for (const char* slot : {"%1", "%2", "%3"}) {
        EXPECT_EQ(std::string(entry.english).find(slot) == std::string::npos,
                  text.find(slot) == std::string::npos)
            << slot;
      }
    }
    EXPECT_EQ(labels.size(), PrintedLabelKeys().size()) << "an unknown label";
    EXPECT_EQ(ShippedInstructionTexts(language).Language, language);
    EXPECT_NE(ShippedInstructionTexts(language)[6], DefaultInstruction(6)) << "not translated";
  }
}

TEST(PrintedTexts, LanguagesByName) {
  struct Case {
    const char* name;
    const char* language;
    bool commandLine;  // a name --language takes
  };
  const Case cases[] = {
      {"el_GR", "el", true}, {"he-IL", "he", true}, {"fr", "fr", true},
      {"en_US", "en", true}, {"de_DE_frami", "de", true}, {"pt_BR", "pt", true},
      {"", "en", false},     {"C", "en", false},       {"el_GR.UTF-8", "el", false},
      {"e1", "e1", false},   {"../x", "en", false},      {"fr_", "fr", false},
      {"english", "english", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintedLanguageOf(c.name), c.language) << c.name;
    EXPECT_EQ(IsLanguageName(c.name), c.commandLine) << c.name;
  }
  EXPECT_TRUE(HasShippedPrintedTexts("ru"));
  EXPECT_FALSE(HasShippedPrintedTexts("en")) << "English is built in";
  EXPECT_FALSE(HasShippedPrintedTexts("pt"));
}

TEST(PrintedTexts, LabelsFallBackToEnglish) {
  EXPECT_EQ(PrintedLabel("fr", "FormOfSet", {"2", "3"}), "Version 2 sur 3");
  EXPECT_EQ(PrintedLabel("en", "FormOfSet", {"2", "3"}), "Form 2 of 3");
  EXPECT_EQ(PrintedLabel("pt", "FormOfSet", {"2", "3"}), "Form 2 of 3");
  EXPECT_EQ(PrintedLabel("fr", "NoSuchLabel"), "");
  EXPECT_EQ(ShippedInstructionTexts("pt")[6], DefaultInstruction(6));
  EXPECT_EQ(ShippedInstructionTexts("pt").Language, "en");
}

std::string SectionOf(const std::string& file, const std::string& name) {
  const size_t at = file.find("[" + name + "]");
  if (at == std::string::npos) return {};
  const size_t next = file.find("\n[", at + 1);
  return Trim(file.substr(at, next == std::string::npos ? std::string::npos : next + 1 - at));
}

// Edits of the French texts go to a section of their own, only those that
// differ from the shipped French, and the English ones stay as they were
// for the programs that share the file.
TEST(PrintedTexts, EditedTextsOfALanguageAreKeptInItsOwnSection) {
  Settings settings;
  InstructionTexts english = DefaultInstructionTexts();
  english[2] = "GRATIS";
  const std::string before = SettingsFileText("", settings, english);

  InstructionTexts french = ShippedInstructionTexts("fr");
  french[2] = "CASE BONUS";
  french[31] = "Trouve la phrase cachée.";
  std::string file = SettingsFileText(before, settings, english, &french);
  EXPECT_EQ(SectionOf(file, "Instructions"), SectionOf(before, "Instructions"));
  // Every text still fits Windows-1252, so the file stays in it.
  EXPECT_EQ(SectionOf(file, "Instructions.fr"),
            "[Instructions.fr]\nInst02=CASE BONUS\nInst31=Trouve la phrase cach\xE9" "e.");

  InstructionTexts read = LanguageInstructionsFromText(file, "fr");
  EXPECT_EQ(read[2], "CASE BONUS");
  EXPECT_EQ(read[6], ShippedInstructionTexts("fr")[6]);
  EXPECT_EQ(read.Language, "fr");
  EXPECT_EQ(LanguageInstructionsFromText(file, "de")[2], "FREIES") << "German is untouched";
  EXPECT_EQ(LanguageInstructionsFromText(file, "en")[2], "GRATIS");
  EXPECT_EQ(LanguageInstructionsFromText(file, "pt")[2], "GRATIS")
      << "a language with no shipped texts uses the English ones";

  // Back to the shipped text: the edit leaves the file.
  french[2] = ShippedInstructionTexts("fr")[2];
  file = SettingsFileText(file, settings, english, &french);
  EXPECT_EQ(SectionOf(file, "Instructions.fr"),
            "[Instructions.fr]\nInst31=Trouve la phrase cach\xE9" "e.");

  // A text written twice by hand: going back to the shipped text takes out
  // both lines, so the second does not come back in the first one's place.
  const std::string twice = "[Instructions.fr]\nInst02=CASE BONUS\nInst02=BONUS\n";
  InstructionTexts reset = LanguageInstructionsFromText(twice, "fr");
  EXPECT_EQ(reset[2], "CASE BONUS");
  reset[2] = ShippedInstructionTexts("fr")[2];
  EXPECT_EQ(LanguageInstructionsFromText(SettingsFileText(twice, settings, english, &reset), "fr")[2],
            ShippedInstructionTexts("fr")[2]);

  // A Greek edit turns the file into UTF-8 and reads back.
  InstructionTexts greek = ShippedInstructionTexts("el");
  greek[8] = "Κλειδί:";
  file = SettingsFileText(file, settings, english, &greek);
  EXPECT_EQ(LanguageInstructionsFromText(file, "el")[8], "Κλειδί:");
  EXPECT_EQ(LanguageInstructionsFromText(file, "fr")[31], "Trouve la phrase cachée.");
}

TEST(PrintedTexts, EachListFileKeepsItsLanguage) {
  ProgramState state;
  EXPECT_TRUE(RememberListLanguage(state, "/home/t/greek.wlc", "el_GR"));
  EXPECT_TRUE(RememberListLanguage(state, "/home/t/hebrew.wlc", "he_IL"));
  EXPECT_FALSE(RememberListLanguage(state, "/home/t/hebrew.wlc", "he_IL")) << "nothing new";
  EXPECT_FALSE(RememberListLanguage(state, "/home/t/x.wlc", "../x"));
  EXPECT_FALSE(RememberListLanguage(state, "/home/t/two\nlines.wlc", "fr_FR"));
  EXPECT_TRUE(RememberListLanguage(state, "/home/t/greek.wlc", "ru_RU"));
  for (int n = 0; n < kListLanguageCount; ++n) {
    RememberListLanguage(state, "/home/t/list" + std::to_string(n) + " .wlc", "fr_FR");
  }
  EXPECT_EQ(state.ListLanguages.size(), static_cast<size_t>(kListLanguageCount));
  EXPECT_EQ(RememberedListLanguage(state, "/home/t/greek.wlc"), "") << "the oldest went";
  EXPECT_EQ(RememberedListLanguage(state, "/home/t/list99 .wlc"), "fr_FR");

  const std::string path = ::testing::TempDir() + "lexi_list_languages.ini";
  std::remove(path.c_str());
  state.ListLanguages.resize(2);
  state.ListLanguages[1] = {"/home/t/a|b.wlc", "he_IL"};
  ASSERT_TRUE(WriteProgramState(path, state).ok);
  const ProgramState read = ReadProgramState(path);
  ASSERT_EQ(read.ListLanguages.size(), 2u);
  EXPECT_EQ(RememberedListLanguage(read, "/home/t/list99 .wlc"), "fr_FR") << "the blank kept";
  EXPECT_EQ(RememberedListLanguage(read, "/home/t/a|b.wlc"), "he_IL");
  // A shorter list leaves no old entry behind; damaged entries are passed over.
  state.ListLanguages.resize(1);
  ASSERT_TRUE(WriteProgramState(path, state).ok);
  {
    std::FILE* f = std::fopen(path.c_str(), "ab");
    std::fputs("List7=no bar here\nList8=../etc|/home/t/x.wlc\n", f);
    std::fclose(f);
  }
  EXPECT_EQ(ReadProgramState(path).ListLanguages.size(), 1u);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace lexi
