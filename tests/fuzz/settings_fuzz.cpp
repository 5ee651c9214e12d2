// The settings file on arbitrary bytes: read it, write every key back into
// the same bytes, and read the result. The second read must give the values
// of the first (apart from what writing changes on purpose: the standard
// window when FormLocation is 0, and a CR or NUL inside a value, which
// becomes a blank), and writing the written file again must
// change nothing. A language's own instruction texts (its section, over
// the shipped ones) read back as they were written too.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "settings/settings_store.h"

namespace {

using lexi::fuzz::Check;
using lexi::fuzz::Shown;

// A value is one line of the file: writing turns a CR or NUL in it into a
// blank (a LF cannot be read into a value).
std::string AsOneLine(std::string text) {
  for (char& c : text) {
    if (c == '\r' || c == '\0') c = ' ';
  }
  return text;
}

std::string Value(const lexi::Settings& s, const lexi::InstructionTexts& t, const std::string& key) {
  std::string value, error;
  Check(lexi::GetSettingByKey(s, t, key, value, error), "no value for " + key + ": " + error);
  return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  lexi::Settings first;
  lexi::InstructionTexts firstTexts;
  lexi::ReadSettingsFromText(bytes, first, firstTexts);

  const lexi::InstructionTexts firstFrench = lexi::LanguageInstructionsFromText(bytes, "fr");
  const std::string written = lexi::SettingsFileText(bytes, first, firstTexts, &firstFrench);
  lexi::Settings second;
  lexi::InstructionTexts secondTexts;
  lexi::ReadSettingsFromText(written, second, secondTexts);

  lexi::Settings expected = first;
  if (expected.FormLocation == 0) {
    expected.MFTop = 10;
    expected.MFLeft = 10;
    expected.MFHeight = 580;
    expected.MFWidth = 795;
  }
  for (const auto& [section, key] : lexi::SettingsKeyList()) {
    const std::string want = AsOneLine(Value(expected, firstTexts, key));
    const std::string got = Value(second, secondTexts, key);
    Check(got == want, section + "/" + key + " was \"" + Shown(want) + "\" and reads back as \"" +
                           Shown(got) + "\"");
  }
  const lexi::InstructionTexts secondFrench = lexi::LanguageInstructionsFromText(written, "fr");
  for (int n = 1; n <= lexi::kInstructionCount; ++n) {
    const std::string want = AsOneLine(firstFrench[n]);
    Check(secondFrench[n] == want, "French " + lexi::InstructionKey(n) + " was \"" + Shown(want) +
                                       "\" and reads back as \"" + Shown(secondFrench[n]) + "\"");
  }
  Check(lexi::SettingsFileText(written, second, secondTexts, &secondFrench) == written,
        "writing the written file again changes it");
  return 0;
}
