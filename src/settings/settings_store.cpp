/*
 * Reads and writes the program's settings in an INI file shared with other programs, through one
 * table, kKeys, that ties each section and key to a Settings member and to how its text converts.
 * Reading decides between Windows-1252 and UTF-8, starts from the defaults, takes each key the
 * file has, then applies ApplyReadAdjustments. Writing rereads the file on disk, sets every key in
 * place in an IniDocument and chooses Windows-1252 when all text fits, otherwise UTF-8 with a byte
 * order mark. Instruction texts have their own sections; the by-key functions and the key list use
 * the same table.
 */
#include "settings/settings_store.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>
#include <unordered_map>

#include "settings/ini_file.h"
#include "settings/printed_texts.h"
#include "text/file_io.h"
#include "text/file_text.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode_text.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;

// How a key's text maps to its member: Fixed keys hold program constants and no member, and
// Hundredths keys store whole hundredths of an inch in the file but inches in memory.
enum class Kind { Fixed, Int, Text, Hundredths };

struct KeyDef {
  const char* section;
  const char* key;
  Kind kind;
  // Only the member pointer that matches kind is set; a Fixed entry has none.
  int Settings::*i = nullptr;
  std::string Settings::*s = nullptr;
  double Settings::*d = nullptr;
};

// I, T and H build an entry for an int, text or inches member, so the table lines stay short and
// each kind gets the matching pointer.
constexpr KeyDef I(const char* sec, const char* key, int Settings::*m) {
  return {sec, key, Kind::Int, m, nullptr, nullptr};
}
constexpr KeyDef T(const char* sec, const char* key, std::string Settings::*m) {
  return {sec, key, Kind::Text, nullptr, m, nullptr};
}
constexpr KeyDef H(const char* sec, const char* key, double Settings::*m) {
  return {sec, key, Kind::Hundredths, nullptr, nullptr, m};
}
constexpr KeyDef F(const char* sec, const char* key) {
  return {sec, key, Kind::Fixed};
}

constexpr char kPref[] = "Preferences";
constexpr char kGen[] = "General";
constexpr char kPrn[] = "Printer";
constexpr char kHead[] = "Heading";
constexpr char kAct[] = "Activity";
constexpr char kInst[] = "Instructions";

using S = Settings;

// File order. The Instructions section follows, handled on its own.
const KeyDef kKeys[] = {
    F(kPref, "ProgName"),
    F(kPref, "Copyright"),
    F(kPref, "Version"),
    F(kPref, "Build"),
    T(kPref, "TeacherName", &S::TeacherName),
    I(kPref, "ShowTips", &S::ShowTips),
    I(kPref, "TipNumber", &S::TipNumber),
    I(kPref, "FormLocation", &S::FormLocation),
    I(kPref, "MFTop", &S::MFTop),
    I(kPref, "MFLeft", &S::MFLeft),
    I(kPref, "MFHeight", &S::MFHeight),
    I(kPref, "MFWidth", &S::MFWidth),

    I(kGen, "AutoLoadWL", &S::AutoLoadWL),
    T(kGen, "WordListExt", &S::WordListExt),
    I(kGen, "FLangLeft", &S::FLangLeft),
    I(kGen, "FLangTop", &S::FLangTop),
    I(kGen, "FLangBtnSize", &S::FLangBtnSize),
    I(kGen, "FLastAct", &S::FLastAct),
    T(kGen, "GraphicExt", &S::GraphicExt),
    T(kGen, "WLDrive", &S::WLDrive),
    T(kGen, "WLName1", &S::WLName1),
    T(kGen, "WLName2", &S::WLName2),
    T(kGen, "WLFontName", &S::WLFontName),
    I(kGen, "WLFontSize", &S::WLFontSize),
    I(kGen, "WLFontBold", &S::WLFontBold),
    I(kGen, "WLCapitalize", &S::WLCapitalize),
    I(kGen, "WLDuplicates", &S::WLDuplicates),
    I(kGen, "MissingClues", &S::MissingClues),
    I(kGen, "WLInstruct", &S::WLInstruct),
    I(kGen, "ActFileName", &S::ActFileName),
    I(kGen, "ShowHints", &S::ShowHints),
    I(kGen, "HintPause", &S::HintPause),
    I(kGen, "JPegQuality", &S::JPegQuality),
    I(kGen, "MaxScreen", &S::MaxScreen),

    I(kPrn, "PrnReview", &S::PrnReview),
    I(kPrn, "PrnAlways", &S::PrnAlways),
    I(kPrn, "PrnCheck", &S::PrnCheck),
    I(kPrn, "AutoSave", &S::AutoSave),
    I(kPrn, "Margins", &S::Margins),
    H(kPrn, "TopMargin", &S::TopMargin),
    H(kPrn, "BottomMargin", &S::BottomMargin),
    H(kPrn, "LeftMargin", &S::LeftMargin),
    H(kPrn, "RightMargin", &S::RightMargin),
    H(kPrn, "Gutter", &S::Gutter),

    T(kHead, "TopLeft", &S::TopLeft),
    T(kHead, "TopRight", &S::TopRight),
    T(kHead, "BottomRight", &S::BottomRight),
    I(kHead, "WhichHeading", &S::WhichHeading),
    I(kHead, "HeadSpacing", &S::HeadSpacing),
    I(kHead, "HeadActName", &S::HeadActName),

    I(kAct, "TeachUseRed", &S::TeachUseRed),
    I(kAct, "BingoLarge", &S::BingoLarge),
    I(kAct, "BingoFree", &S::BingoFree),
    I(kAct, "BingoPage", &S::BingoPage),
    I(kAct, "BingoLine", &S::BingoLine),
    I(kAct, "BingoForms", &S::BingoForms),
    I(kAct, "BingoFontSize", &S::BingoFontSize),
    I(kAct, "FlashFontSize", &S::FlashFontSize),
    I(kAct, "MagicFontSize", &S::MagicFontSize),
    I(kAct, "MatchFontSize", &S::MatchFontSize),
    I(kAct, "MultFontSize", &S::MultFontSize),
    I(kAct, "ActFontSize", &S::ActFontSize),
    I(kAct, "FlashLine", &S::FlashLine),
    I(kAct, "FlashClear", &S::FlashClear),
    I(kAct, "FlashRows", &S::FlashRows),
    I(kAct, "JuggleClues", &S::JuggleClues),
    I(kAct, "ActLine", &S::ActLine),
    I(kAct, "ActOptimize", &S::ActOptimize),
    I(kAct, "WSTotalCols", &S::WSTotalCols),
    I(kAct, "WSTotalRows", &S::WSTotalRows),
    I(kAct, "WSStartCol", &S::WSStartCol),
    I(kAct, "WSStartRow", &S::WSStartRow),
    I(kAct, "WSReverse", &S::WSReverse),
    I(kAct, "WSForms", &S::WSForms),
    I(kAct, "WSRemDir", &S::WSRemDir),
    I(kAct, "WSRemLines", &S::WSRemLines),
    T(kAct, "WSHidden", &S::WSHidden),
    I(kAct, "WSFontSize", &S::WSFontSize),
    I(kAct, "WSCFontSize", &S::WSCFontSize),
    I(kAct, "WSLine", &S::WSLine),
    I(kAct, "WSOptimize", &S::WSOptimize),
    I(kAct, "BodySpacing", &S::BodySpacing),
    I(kAct, "TextLine", &S::TextLine),
    I(kAct, "BlankHelp", &S::BlankHelp),
    I(kAct, "CryptoHelp", &S::CryptoHelp),
    I(kAct, "JuggleHelp", &S::JuggleHelp),
    I(kAct, "MagicHelp", &S::MagicHelp),
    I(kAct, "MagicClueCnt", &S::MagicClueCnt),
    I(kAct, "FlashType", &S::FlashType),
    I(kAct, "MagicSize", &S::MagicSize),
    I(kAct, "ActBlank", &S::ActBlank),
    I(kAct, "ActCrypto", &S::ActCrypto),
    I(kAct, "ActJuggle", &S::ActJuggle),
    I(kAct, "ActMatch", &S::ActMatch),
    I(kAct, "ActMult", &S::ActMult),
    I(kAct, "ActExtra", &S::ActExtra),
    I(kAct, "WhichForm", &S::WhichForm),
    I(kAct, "CWPTotalCols", &S::CWPTotalCols),
    I(kAct, "CWPTotalRows", &S::CWPTotalRows),
    I(kAct, "CWPStartCol", &S::CWPStartCol),
    I(kAct, "CWPStartRow", &S::CWPStartRow),
    I(kAct, "CWPForms", &S::CWPForms),
    I(kAct, "CWPOptimize", &S::CWPOptimize),
    I(kAct, "CWPGrid", &S::CWPGrid),
    I(kAct, "CWPNum", &S::CWPNum),
    I(kAct, "CWPClueCol", &S::CWPClueCol),
    I(kAct, "CWPLanguage", &S::CWPLanguage),
    I(kAct, "CWPShading", &S::CWPShading),
    I(kAct, "CWPRemDir", &S::CWPRemDir),
    I(kAct, "CWPHelp", &S::CWPHelp),
    I(kAct, "CWPLine", &S::CWPLine),
    T(kAct, "CWPLetter", &S::CWPLetter),
    I(kAct, "CWPFontSize", &S::CWPFontSize),
    I(kAct, "CWCFontSize", &S::CWCFontSize),
    I(kAct, "SudLevel", &S::SudLevel),
    I(kAct, "SudForms", &S::SudForms),
    I(kAct, "SudLine", &S::SudLine),
    I(kAct, "SudHelp", &S::SudHelp),
    I(kAct, "SudPage", &S::SudPage),
    I(kAct, "SudFontSize", &S::SudFontSize),
};

// What the program writes under the keys it fixes.
std::string FixedValue(std::string_view key) {
  // Only the four Fixed keys reach here, so "Build" is the one that falls through to the build
  // number.
  if (key == "ProgName") return kProgramTitle;
  if (key == "Copyright") return kCopyrightNotice;
  if (key == "Version") return kVersionText;
  return std::to_string(kBuildNumber);
}

std::string ValueText(const KeyDef& def, const Settings& s) {
  switch (def.kind) {
    case Kind::Fixed:
      return FixedValue(def.key);
    case Kind::Int:
      return std::to_string(s.*def.i);
    case Kind::Text:
      return s.*def.s;
    case Kind::Hundredths:
      return std::to_string(InchesToHundredths(s.*def.d));
  }
  // Reached only for a Kind value outside the four cases.
  return {};
}

// Through an index, so that asking for every key in turn does not cost
// keys x keys.
const KeyDef* FindKey(std::string_view key) {
  // Built once, on the first call, and keyed by lower-case name, so "teachername" finds the
  // TeacherName entry.
  static const std::unordered_map<std::string, const KeyDef*> byName = [] {
    std::unordered_map<std::string, const KeyDef*> names;
    for (const KeyDef& def : kKeys) names.emplace(AsciiLowerCase(def.key), &def);
    return names;
  }();
  const auto found = byName.find(AsciiLowerCase(key));
  return found == byName.end() ? nullptr : found->second;
}

// The instruction number of "InstNN" (01..40, any letter case), or 0.
int InstructionNumber(std::string_view key) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  // The key must be exactly "Inst" in any letter case plus two digits: "inst07" gives 7, while
  // "Inst7" and "Inst007" give 0.
  if (key.size() != 6 || AsciiLowerCase(key.substr(0, 4)) != "inst" || !digit(key[4]) ||
      !digit(key[5])) {
    return 0;
  }
  const int n = (key[4] - '0') * 10 + (key[5] - '0');
  // Numbers outside 1..kInstructionCount, such as "Inst00", also give 0, which callers treat as
  // "not an instruction key".
  return n >= 1 && n <= kInstructionCount ? n : 0;
}

// Caps only from above; low values are left for the later checks.
void LowerTo(int& value, int most) {
  value = std::min(value, most);
}
void Clamp(int& value, int least, int most) {
  value = std::clamp(value, least, most);
}
void Clamp(double& value, double least, double most) {
  // std::clamp would pass NaN through because every comparison with it is false, so NaN becomes
  // the lower bound instead.
  value = std::isnan(value) ? least : std::clamp(value, least, most);
}

// A start cell beyond its grid goes back to 1; the totals must be final before this runs.
void ResetStartCells(Settings& s) {
  if (s.WSStartCol > s.WSTotalCols) s.WSStartCol = 1;
  if (s.WSStartRow > s.WSTotalRows) s.WSStartRow = 1;
  if (s.CWPStartCol > s.CWPTotalCols) s.CWPStartCol = 1;
  if (s.CWPStartRow > s.CWPTotalRows) s.CWPStartRow = 1;
}

// The write adjustments that also hold in memory afterwards.
void ApplyMemoryWriteAdjustments(Settings& s) {
  // The same forced values that reading applies, so memory matches what was just written.
  s.GraphicExt = ".BMP";
  ResetStartCells(s);
}

bool HasLineBreak(std::string_view text) {
  // The explicit length keeps the NUL in the set; a plain literal would stop the view before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// A text as the file must hold it to read back the same: reading drops
// blanks and control characters at either end and one pair of enclosing
// double quotes, so a value that has either is written inside quotes of its
// own. Every other value is written as it is, as the other programs expect.
std::string QuotedForFile(const std::string& value) {
  // Bytes at or below 32, that is space and control characters, count as trimmable. Example: " x"
  // is written as "\" x\"", and "\"a\"" as "\"\"a\"\"", so that reading strips only the added
  // pair.
  const auto trimmed = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  const bool loose = !value.empty() && (trimmed(value.front()) || trimmed(value.back()));
  const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
  return loose || quoted ? '"' + value + '"' : value;
}

// The value as reading would give it back.
std::string AsRead(std::string_view text) {
  // The value a command-line caller gives goes through the same trim and single unquoting that
  // reading applies: "\" 5 \"" becomes " 5 ".
  std::string value = Trim(text);
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

}  // namespace

// Accepts an optional single '+', which from_chars alone rejects. "+12" gives 12, while "++1",
// "+-1", "", "12 " and out-of-range numbers fail. On failure value keeps what it held, so callers
// can pass the default in.
bool ParseProfileInt(std::string_view text, int& value) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) return false;
  }
  int parsed = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (ec != std::errc() || end != text.data() + text.size()) return false;
  value = parsed;
  return true;
}

double HundredthsToInches(int hundredths) {
  return hundredths / 100.0;
}

// Rounds half to even: 0.125 inch is 12.5 and gives 12, while 0.375 inch is 37.5 and gives 38. NaN
// gives 0, and values past the int range are saturated before the cast, where converting them
// would be undefined.
int InchesToHundredths(double inches) {
  const double x = inches * 100.0;
  if (std::isnan(x)) return 0;
  if (x >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (x <= static_cast<double>(INT_MIN)) return INT_MIN;
  const double lower = std::floor(x);
  const double fraction = x - lower;
  double rounded = lower;
  if (fraction > 0.5) {
    rounded = lower + 1;
  } else if (fraction == 0.5) {
    // For a negative value, fmod keeps the sign: -12.5 has floor -13, and fmod(-13, 2) is -1, so
    // the result is -12, the even neighbour.
    rounded = std::fmod(lower, 2.0) == 0.0 ? lower : lower + 1;
  }
  return static_cast<int>(rounded);
}

namespace {

// WLDrive and WLName1 hold path pieces, written as UTF-8 even in a
// Windows-1252 file (a file name is UTF-8 on this system).
bool IsPathValueKey(std::string_view key) { return key == "WLDrive" || key == "WLName1"; }

// A settings file in Windows-1252: every value but the path pieces is a
// Windows-1252 text.
bool IsWindows1252File(std::string_view bytes) {
  // Without the UTF-8 byte order mark and not taken by LooksLikeUtf8, the file counts as
  // Windows-1252.
  return bytes.substr(0, kUtf8Bom.size()) != kUtf8Bom && !LooksLikeUtf8(bytes);
}

// The file as a document over UTF-8 text, or over its own bytes for a
// Windows-1252 file (values then go through FromFile).
IniDocument ReadDocument(std::string_view bytes, bool& windows1252) {
  windows1252 = IsWindows1252File(bytes);
  // A Windows-1252 document stays over its raw bytes, so each value is decoded on its own and the
  // UTF-8 path pieces are not mangled.
  if (windows1252) return IniDocument(bytes);
  return IniDocument(DecodeFileText(bytes).text);
}

std::string FromFile(std::string_view value, bool windows1252, std::string_view key) {
  // ASCII reads the same in both encodings. In a Windows-1252 file a path piece that is valid
  // UTF-8 is taken as UTF-8 through ToNfc, and every other value is decoded as Windows-1252.
  if (!windows1252 || IsAscii(value)) return std::string(value);
  if (IsPathValueKey(key) && IsValidUtf8(value)) return ToNfc(value).text;
  return DecodeCp1252(value);
}

}  // namespace

void ReadSettingsFromText(std::string_view bytes, Settings& settings, InstructionTexts& texts) {
  bool windows1252 = false;
  const IniDocument doc = ReadDocument(bytes, windows1252);
  // Every key the file lacks, or whose value does not parse, keeps this default.
  Settings s;  // the defaults, for every key the file lacks
  std::string text;
  for (const KeyDef& def : kKeys) {
    if (!doc.Get(def.section, def.key, text)) continue;
    text = FromFile(text, windows1252, def.key);
    switch (def.kind) {
      case Kind::Fixed:
        break;  // read and ignored
      case Kind::Int:
        // A value that is not a whole number is ignored, leaving the default in place.
        ParseProfileInt(text, s.*def.i);
        break;
      case Kind::Text:
        s.*def.s = text;
        break;
      case Kind::Hundredths: {
        int hundredths = 0;
        // The file holds hundredths: 75 reads as 0.75 inch.
        if (ParseProfileInt(text, hundredths)) s.*def.d = HundredthsToInches(hundredths);
        break;
      }
    }
  }
  InstructionTexts t = DefaultInstructionTexts();
  for (int n = 1; n <= kInstructionCount; ++n) {
    // A present but empty entry stays empty; only a missing key gives the default.
    if (doc.Get(kInst, InstructionKey(n), text)) t[n] = FromFile(text, windows1252, {});
  }
  // The adjustments run after every key is read, because ResetStartCells compares start cells with
  // totals that may come later in the table.
  ApplyReadAdjustments(s);
  // The outputs are replaced only at the end and as a whole, never left half read.
  settings = std::move(s);
  texts = std::move(t);
}

std::string LanguageInstructionsSection(std::string_view language) {
  return std::string(kInst) + "." + std::string(language);
}

InstructionTexts LanguageInstructionsFromText(std::string_view bytes, std::string_view language) {
  // A language without shipped texts falls back to the plain Instructions section, with the
  // defaults for missing keys.
  if (!HasShippedPrintedTexts(language)) {
    Settings ignored;
    InstructionTexts english;
    ReadSettingsFromText(bytes, ignored, english);
    return english;
  }
  bool windows1252 = false;
  const IniDocument doc = ReadDocument(bytes, windows1252);
  // Starts from the shipped texts and lets any key in the language's own section, such as
  // "Instructions.de" for "de", replace one.
  InstructionTexts t = ShippedInstructionTexts(language);
  const std::string section = LanguageInstructionsSection(language);
  std::string text;
  for (int n = 1; n <= kInstructionCount; ++n) {
    if (doc.Get(section, InstructionKey(n), text)) t[n] = FromFile(text, windows1252, {});
  }
  return t;
}

InstructionTexts ReadLanguageInstructions(const fs::path& file, std::string_view language) {
  std::string bytes, error;
  std::error_code ec;
  // An empty path, a missing file and a read error all become empty bytes, which give the shipped
  // or default texts with no error reported.
  if (file.empty() || !fs::exists(file, ec) || !ReadWholeFile(file, bytes, error)) bytes.clear();
  return LanguageInstructionsFromText(bytes, language);
}

SettingsOutcome ReadSettings(const fs::path& file, Settings& settings, InstructionTexts& texts) {
  SettingsOutcome outcome;
  std::string bytes;
  std::error_code ec;
  // A missing file with no error is not a failure: the defaults are used quietly.
  if (fs::exists(file, ec)) {
    std::string error;
    if (!ReadWholeFile(file, bytes, error)) {
      bytes.clear();
      outcome.ok = false;
      outcome.message =
          Translate("Settings",
                    "Cannot read the settings file, so the default settings are used:") +
          " " + error;
    }
  } else if (ec) {
    // Here the existence check itself failed, so the file's state is unknown and this is reported.
    outcome.ok = false;
    outcome.message = Arg(Translate("Settings",
                                    "Cannot read the settings file \"%1\", so the default "
                                    "settings are used:"),
                          file.string()) +
                      " " + ec.message();
  }
  // Runs after a failure too, with empty bytes, so the caller always receives complete defaults.
  ReadSettingsFromText(bytes, settings, texts);
  return outcome;
}

void ApplyReadAdjustments(Settings& s) {
  // MagicSize outside 3..5 is set to 3, and FlashClear is always reset on reading.
  if (s.MagicSize < 3 || s.MagicSize > 5) s.MagicSize = 3;
  s.FlashClear = 0;
  for (int* count : {&s.ActBlank, &s.ActCrypto, &s.ActJuggle, &s.ActMatch, &s.ActMult}) {
    // Each activity count is capped at 50; values below that are left alone here.
    LowerTo(*count, 50);
  }
  LowerTo(s.CWPClueCol, 4);
  LowerTo(s.WSTotalCols, 36);
  LowerTo(s.WSTotalRows, 20);
  LowerTo(s.CWPTotalCols, kMaxCwpColumns);
  LowerTo(s.CWPTotalRows, kMaxCwpRows);
  // Runs after the totals are capped: WSTotalCols 50 becomes 36, and a WSStartCol of 40 then goes
  // back to 1.
  ResetStartCells(s);
  Clamp(s.TextLine, 40, 120);
  for (int* size : {&s.WLFontSize, &s.WSFontSize, &s.CWPFontSize, &s.WSCFontSize, &s.CWCFontSize,
                    &s.BingoFontSize, &s.FlashFontSize, &s.MagicFontSize, &s.MatchFontSize,
                    &s.MultFontSize, &s.ActFontSize, &s.SudFontSize}) {
    // A font size below 8 becomes 12, not 8.
    if (*size < 8) *size = 12;
  }
  // PrnReview set to 1 turns PrnCheck off, a FLastAct of 0 becomes 1, and GraphicExt is forced to
  // ".BMP".
  if (s.PrnReview == 1) s.PrnCheck = 0;
  if (s.FLastAct == 0) s.FLastAct = 1;
  s.GraphicExt = ".BMP";
}

std::string SettingsFileText(std::string_view oldBytes, const Settings& settings,
                             const InstructionTexts& texts,
                             const InstructionTexts* otherLanguage) {
  // A copy, so the adjustments and the fixed window geometry affect only what is written.
  Settings s = settings;
  ApplyMemoryWriteAdjustments(s);
  // FormLocation 0 writes a fixed window position and size instead of the current ones.
  if (s.FormLocation == 0) {
    s.MFTop = 10;
    s.MFLeft = 10;
    s.MFHeight = 580;
    s.MFWidth = 795;
  }
  // The file as UTF-8 text with every value but the path pieces set; those
  // go in last, as UTF-8 bytes whichever encoding the rest takes.
  const std::string oldText =
      IsWindows1252File(oldBytes) ? DecodeCp1252(oldBytes) : DecodeFileText(oldBytes).text;
  // The old file as UTF-8 text, so values can be set in place and other programs' keys and lines
  // carried over.
  IniDocument doc(oldText);
  std::vector<std::pair<const KeyDef*, std::string>> paths;
  for (const KeyDef& def : kKeys) {
    std::string value = QuotedForFile(ValueText(def, s));
    if (IsPathValueKey(def.key)) {
      // Path pieces are set empty first so the key keeps its place in file order; their real UTF-8
      // value goes in after the encoding is chosen.
      doc.Set(def.section, def.key, "");
      paths.emplace_back(&def, std::move(value));
      continue;
    }
    doc.Set(def.section, def.key, value);
  }
  for (int n = 1; n <= kInstructionCount; ++n) {
    // Every instruction text is written, quoted where needed, even when it equals its default.
    doc.Set(kInst, InstructionKey(n), QuotedForFile(texts[n]));
  }
  if (otherLanguage && HasShippedPrintedTexts(otherLanguage->Language)) {
    // Only the texts the teacher changed, so a corrected shipped text
    // reaches her with the next version.
    const std::string section = LanguageInstructionsSection(otherLanguage->Language);
    const InstructionTexts& shipped = ShippedInstructionTexts(otherLanguage->Language);
    for (int n = 1; n <= kInstructionCount; ++n) {
      // A text equal to the shipped one has its key removed, so the file holds only the texts the
      // teacher changed.
      if ((*otherLanguage)[n] == shipped[n]) {
        doc.Remove(section, InstructionKey(n));
      } else {
        doc.Set(section, InstructionKey(n), QuotedForFile((*otherLanguage)[n]));
      }
    }
  }

  // Windows-1252, as the file always was, when every character fits, what
  // the other programs keep there included; otherwise UTF-8 with a byte
  // order mark. A Windows-1252 file that would pass for UTF-8 is written as
  // UTF-8 too, so it reads back as written.
  const std::string text = doc.Bytes();
  // text was taken before the path pieces went in, so only the other values decide whether
  // Windows-1252 fits; intended is the full UTF-8 text.
  for (const auto& [def, value] : paths) doc.Set(def->section, def->key, value);
  std::string intended = doc.Bytes();
  // When every character fits, the path pieces are added to the encoded document as raw UTF-8
  // bytes.
  if (Cp1252Encoding encoded = EncodeCp1252(text); encoded.fits()) {
    IniDocument narrow(encoded.bytes);
    for (const auto& [def, value] : paths) narrow.Set(def->section, def->key, value);
    std::string bytes = narrow.Bytes();
    // Bytes that would pass for UTF-8 must also mean the same read that way.
    if (IsWindows1252File(bytes) || DecodeFileText(bytes).text == intended) return bytes;
  }
  // Otherwise the text is written as UTF-8 behind a byte order mark, which also makes a later read
  // take it as UTF-8.
  return std::string(kUtf8Bom) + intended;
}

SettingsOutcome WriteSettings(const fs::path& file, Settings& settings,
                              const InstructionTexts& texts,
                              const InstructionTexts* otherLanguage) {
  SettingsOutcome outcome;
  // Start from the file as it is now, so keys other programs wrote since we
  // read it are carried too.
  std::string old;
  // A file that cannot be read stops the write: writing without its contents would drop the keys
  // other programs keep there.
  std::error_code ec;
  if (fs::exists(file, ec)) {
    std::string error;
    if (!ReadWholeFile(file, old, error)) {
      outcome.ok = false;
      outcome.message = Translate("Settings", "Cannot save the settings:") + " " + error;
      return outcome;
    }
  } else if (ec) {
    outcome.ok = false;
    outcome.message = Translate("Settings", "Cannot save the settings:") + " " + file.string() +
                      ": " + ec.message();
    return outcome;
  }
  // The text is built from the current file and written atomically, so a failed write leaves the
  // old file as it was.
  const FileOutcome written = WriteFileAtomically(file, SettingsFileText(old, settings, texts, otherLanguage));
  if (!written.ok) {
    outcome.ok = false;
    outcome.message = Translate("Settings", "Cannot save the settings:") + " " + written.error;
    return outcome;
  }
  // Only after a successful write do the adjustments reach the caller's settings, for example
  // GraphicExt set to ".BMP" and start cells reset.
  ApplyMemoryWriteAdjustments(settings);
  return outcome;
}

SettingsOutcome SaveAllSettings(const fs::path& file, Settings& settings,
                                const InstructionTexts& texts, int width, int height, int top,
                                int left, const InstructionTexts* otherLanguage) {
  // A copy with the window geometry, committed only if the write succeeds, so a failure leaves the
  // caller's settings untouched.
  Settings s = settings;
  s.MFWidth = width;
  s.MFHeight = height;
  s.MFTop = top;
  s.MFLeft = left;
  SettingsOutcome outcome = WriteSettings(file, s, texts, otherLanguage);
  if (outcome.ok) settings = std::move(s);
  return outcome;
}

void ClampToControlRanges(Settings& s) {
  // Unlike ApplyReadAdjustments, this clamps from both sides to the ranges the controls allow.
  Clamp(s.WhichForm, 1, 3);
  for (int* flag : {&s.BingoFree, &s.FlashClear, &s.JuggleClues, &s.ActOptimize, &s.HeadSpacing,
                    &s.BodySpacing, &s.WSRemDir, &s.WSRemLines, &s.WSReverse, &s.WSOptimize}) {
    Clamp(*flag, 0, 1);
  }
  Clamp(s.BingoPage, 1, 2);
  Clamp(s.BingoForms, 1, 40);
  Clamp(s.WSForms, 1, 40);
  for (int* width : {&s.BingoLine, &s.FlashLine, &s.ActLine, &s.WSLine}) Clamp(*width, 1, 4);
  for (int* size :
       {&s.BingoFontSize, &s.ActFontSize, &s.MatchFontSize, &s.FlashFontSize, &s.MagicFontSize,
        &s.MultFontSize, &s.WSFontSize, &s.WSCFontSize, &s.WLFontSize}) {
    Clamp(*size, 8, 24);
  }
  Clamp(s.ActCrypto, 1, 50);
  Clamp(s.ActBlank, 1, 50);
  Clamp(s.ActJuggle, 1, 50);
  Clamp(s.ActMatch, 2, 50);
  Clamp(s.ActMult, 4, 50);
  Clamp(s.ActExtra, 0, 4);
  Clamp(s.CryptoHelp, 0, 3);
  Clamp(s.BlankHelp, 0, 1);
  Clamp(s.JuggleHelp, 0, 2);
  Clamp(s.MagicHelp, 0, 2);
  Clamp(s.FlashType, 1, 4);
  Clamp(s.FlashRows, 5, 8);
  Clamp(s.MagicSize, 3, 5);
  Clamp(s.MagicClueCnt, 1, 4);
  Clamp(s.CWPClueCol, 1, 4);
  Clamp(s.WSTotalCols, 3, 36);
  Clamp(s.WSTotalRows, 3, 20);
  // Runs after the totals are clamped to at least 3, so the upper bound is never below 1, which
  // std::clamp requires.
  Clamp(s.WSStartCol, 1, s.WSTotalCols);
  Clamp(s.WSStartRow, 1, s.WSTotalRows);
  // Forty letters as a reader counts them, never half a character.
  if (GraphemeCount(s.WSHidden) > 40) s.WSHidden = std::string(FirstGraphemes(s.WSHidden, 40));
  // Only these activity numbers are valid for FLastAct; any other value becomes 1.
  static constexpr int kTypes[] = {1, 2, 3, 4, 6, 9, 10, 11, 13, 14, 15};
  if (std::find(std::begin(kTypes), std::end(kTypes), s.FLastAct) == std::end(kTypes)) {
    s.FLastAct = 1;
  }
  // The margins are in inches; the gutter may go as low as 0.1.
  Clamp(s.LeftMargin, 0.3, 7.0);
  Clamp(s.RightMargin, 0.3, 7.0);
  Clamp(s.TopMargin, 0.3, 9.0);
  Clamp(s.BottomMargin, 0.3, 9.0);
  Clamp(s.Gutter, 0.1, 2.0);
  Clamp(s.TextLine, 40, 120);
  Clamp(s.JPegQuality, 30, 100);
}

bool SetSettingByKey(Settings& settings, InstructionTexts& texts, const std::string& key,
                     const std::string& value, std::string& error) {
  // A value with CR, LF or NUL is refused because it could not stay on one line of the file.
  if (HasLineBreak(value)) {
    error = "The value of " + key + " must be a single line.";
    return false;
  }
  const std::string text = AsRead(value);
  // Instruction keys are checked before the table, so "inst07" sets text 7 with no table entry.
  if (const int n = InstructionNumber(key)) {
    texts[n] = text;
    return true;
  }
  const KeyDef* def = FindKey(key);
  if (def == nullptr) {
    error = "Unknown setting \"" + key + "\".";
    return false;
  }
  switch (def->kind) {
    case Kind::Fixed:
      error = std::string(def->key) + " is set by the program itself and cannot be changed.";
      return false;
    case Kind::Text:
      settings.*def->s = text;
      return true;
    case Kind::Int:
      // If the text is not a whole number, the setting keeps its old value, and the error quotes
      // the value as it was given.
      if (!ParseProfileInt(text, settings.*def->i)) {
        error =
            std::string(def->key) + " takes a whole number, not \"" + value + "\".";
        return false;
      }
      return true;
    case Kind::Hundredths: {
      int hundredths = 0;
      if (!ParseProfileInt(text, hundredths)) {
        error = std::string(def->key) +
                " takes a whole number of hundredths of an inch (75 for 0.75 inch), not \"" +
                value + "\".";
        return false;
      }
      // The value is taken as hundredths of an inch: "75" stores 0.75.
      settings.*def->d = HundredthsToInches(hundredths);
      return true;
    }
  }
  return false;
}

bool GetSettingByKey(const Settings& settings, const InstructionTexts& texts,
                     const std::string& key, std::string& value, std::string& error) {
  if (const int n = InstructionNumber(key)) {
    // GetSettingByKey returns the value unquoted, as it would be written: a Fixed key gives the
    // program's constant, and a margin of 0.75 inch gives "75".
    value = texts[n];
    return true;
  }
  const KeyDef* def = FindKey(key);
  if (def == nullptr) {
    error = "Unknown setting \"" + key + "\".";
    return false;
  }
  value = ValueText(*def, settings);
  return true;
}

std::vector<std::pair<std::string, std::string>> SettingsKeyList() {
  std::vector<std::pair<std::string, std::string>> keys;
  // The keys come in file order, followed by Inst01 up to the last instruction key.
  for (const KeyDef& def : kKeys) keys.emplace_back(def.section, def.key);
  for (int n = 1; n <= kInstructionCount; ++n) keys.emplace_back(kInst, InstructionKey(n));
  return keys;
}

}  // namespace lexi
