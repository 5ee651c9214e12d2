// The printed texts of each language: the 40 instruction texts and the fixed
// labels the program itself prints on a page or writes into an exported file
// ("Form 2 of 3", the web page's buttons). English is built in; the other
// languages are data under translations/printed/ (printed_fr.ini, ...:
// [Instructions] Inst01..Inst40 and [Labels] key=text, UTF-8), embedded at
// build time. They follow the language of the word list, not the window's.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/instruction_texts.h"

namespace lexi {

// The language of the built-in texts, and of every list whose language has
// no shipped texts.
inline constexpr char kEnglishLanguage[] = "en";

// One fixed label: its key and its English text. "%1", "%2"... stand for
// the numbers or words put in when it is printed.
struct PrintedLabelEntry {
  std::string_view key;
  std::string_view english;
};
// Every label, in a fixed order; the key list each shipped file must cover.
std::span<const PrintedLabelEntry> PrintedLabelKeys();

// The language of the printed texts for a dictionary or locale name:
// "el_GR" and "el-GR" give "el", "en_US" gives "en", "" gives "en".
std::string PrintedLanguageOf(std::string_view name);
// A name the command line takes for a language: two or three ASCII letters,
// optionally followed by "_" or "-" and a region or variant of letters and
// digits ("fr", "el_GR", "pt-BR", "de_DE_frami").
bool IsLanguageName(std::string_view name);
// The languages with shipped texts besides English, sorted ("ar", "de", ...).
std::vector<std::string> ShippedPrintedLanguages();
// Whether a language (as PrintedLanguageOf gives it) has texts of its own;
// false for English, whose texts are built in.
bool HasShippedPrintedTexts(std::string_view language);

// The shipped instruction texts of a language with Language set to it, or
// English's (Language "en") for a language with no shipped texts.
const InstructionTexts& ShippedInstructionTexts(std::string_view language);
// A label in the language, or in English where it has none; empty for an
// unknown key.
const std::string& PrintedLabel(std::string_view language, std::string_view key);
// The label with %1, %2... replaced by the arguments in order.
std::string PrintedLabel(std::string_view language, std::string_view key,
                         std::initializer_list<std::string_view> args);

// What one shipped file holds, as read (for the completeness check).
struct PrintedTextFile {
  std::vector<std::pair<std::string, std::string>> instructions;  // key, text
  std::vector<std::pair<std::string, std::string>> labels;
};
PrintedTextFile ShippedPrintedTextFile(std::string_view language);

}  // namespace lexi
