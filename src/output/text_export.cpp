/*
 * Turns an activity's text form into a saved file or clipboard text. Both paths check the type's
 * refusal for bingo and flash cards first, then take their lines from BuildActivityText. The file
 * path ends every line with CR LF and writes through WriteFileAtomically; the clipboard path puts
 * CR LF only between lines.
 */
#include "output/text_export.h"

#include "output/text_form.h"
#include "text/file_text.h"
#include "text/translate.h"

namespace lexi {

std::string TextSaveRefusal(int activityType) {
  if (activityType == kBingo)
    return Translate("Output", "Bingo Cards can not be saved as a text file.");
  if (activityType == kFlashCards)
    return Translate("Output", "Flash Cards can not be saved as a text file.");
  return "";
}

std::string TextCopyRefusal(int activityType) {
  if (activityType == kBingo)
    return Translate("Output", "Bingo Cards can not be copied to the clipboard.");
  if (activityType == kFlashCards)
    return Translate("Output", "Flash Cards can not be copied to the clipboard.");
  return "";
}

std::string JoinTextLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The separator goes before each line but the first: {"a", "b"} gives "a\r\nb", and an empty
    // list gives "".
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  return text;
}

FileOutcome WriteTextLines(const std::filesystem::path& path,
                           const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) {
    bytes += line;
    bytes += "\r\n";
  }
  return WriteFileAtomically(path, EncodeFileText(bytes));
}

TextExportOutcome ExportActivityText(const ExportTarget& target, const ActivityState& state,
                                     const Settings& settings, const InstructionTexts& texts,
                                     const WordList& wordList) {
  TextExportOutcome out;
  out.message = TextSaveRefusal(state.ActivityType);
  // A refused activity returns with ok false and an empty path, and nothing is written.
  if (!out.message.empty()) return out;
  // Forcing Txt on a copy makes ExportPath use the text extension, while the name still comes from
  // the caller's base.
  ExportTarget txt = target;
  txt.format = ExportFormat::Txt;
  out.path = ExportPath(txt, TextExportName(target.base, state.ActivityType, settings.WhichForm,
                                            settings.ActFileName));
  const FileOutcome written =
      WriteTextLines(out.path, BuildActivityText(state, settings, texts, wordList));
  out.ok = written.ok;
  // The write's error replaces the refusal, which was empty here, so a success leaves the message
  // empty.
  out.message = written.error;
  return out;
}

ClipboardTextOutcome ActivityClipboardText(const ActivityState& state, const Settings& settings,
                                           const InstructionTexts& texts,
                                           const WordList& wordList) {
  ClipboardTextOutcome out;
  // The word check comes before the refusal, so bingo with no words gives neither text nor a
  // message.
  if (state.WordsUsed <= 0) return out;
  out.message = TextCopyRefusal(state.ActivityType);
  if (!out.message.empty()) return out;
  out.text = JoinTextLines(BuildActivityText(state, settings, texts, wordList));
  out.hasText = true;
  return out;
}

}  // namespace lexi
