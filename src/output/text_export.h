// Saving the text form of an activity to a file and preparing it for the
// clipboard.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "activities/activity_state.h"
#include "output/export_names.h"
#include "settings/instruction_texts.h"
#include "settings/settings_values.h"
#include "text/file_io.h"
#include "wordlist/word_list.h"

namespace lexi {

// Why the activity cannot be saved as text ("Bingo Cards can not be saved as
// a text file." ...), or an empty text when it can.
std::string TextSaveRefusal(int activityType);

// Why the activity cannot be copied to the clipboard as text, or empty.
std::string TextCopyRefusal(int activityType);

// The lines separated by CR LF (no break after the last), as the clipboard
// takes them (UTF-8).
std::string JoinTextLines(const std::vector<std::string>& lines);

// Writes every line followed by CR LF, in Windows-1252 when every character
// fits (as the file always was), otherwise in UTF-8 with a byte order mark;
// the file is replaced only once it is complete.
FileOutcome WriteTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines);

struct TextExportOutcome {
  bool ok = false;
  std::string message;          // the refusal or the system's reason (UTF-8)
  std::filesystem::path path;   // the file written (or tried)
};

// The ".txt" export: refuses bingo and flash cards, otherwise builds the
// text form and writes it to the target's folder under the text export name.
TextExportOutcome ExportActivityText(const ExportTarget& target, const ActivityState& state,
                                     const Settings& settings, const InstructionTexts& texts,
                                     const WordList& wordList);

struct ClipboardTextOutcome {
  bool hasText = false;   // place text on the clipboard
  std::string message;    // a refusal to show, when not empty
  std::string text;       // UTF-8, lines separated by CR LF
};

// The text copy: nothing at all when the activity has no words, the refusal
// for bingo and flash cards, else the text form joined for the clipboard.
ClipboardTextOutcome ActivityClipboardText(const ActivityState& state, const Settings& settings,
                                           const InstructionTexts& texts,
                                           const WordList& wordList);

}  // namespace lexi
