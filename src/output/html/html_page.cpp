/*
 * Builds the self-contained web page of one activity. PageData starts from the shared activity
 * data and reshapes it by activity type for the play script: it splits letters into graphemes,
 * splits choice lines back into choices, and turns the word search grid into rows of cells with
 * each word's cells. It then adds the page flags and the Web labels. PageLanguage picks the lang
 * value from the spelling language and the scripts of the words. RenderPage assembles the document
 * around the escaped JSON, style and script. ActivityPage ties these together and adds the
 * headings. Each reads ctx.settings.WhichForm, so the caller sets the form first.
 */
#include "output/html/html_page.h"

#include <algorithm>
#include <array>
#include <utility>

#include "activities/catalogue.h"
#include "activities/word_search.h"
#include "layout/draw_list_rows.h"
#include "layout/page_frame.h"
#include "output/activity_data.h"
#include "output/html/html_assets.h"
#include "output/html/html_escape.h"
#include "settings/printed_texts.h"
#include "text/letters.h"
#include "text/text.h"
#include "text/unicode_text.h"

namespace lexi::html {
namespace {

using Json = nlohmann::ordered_json;

// A list entry by index, or a static empty string when i is out of range, so a reference can be
// returned without a bounds check.
const std::string& Item(const std::vector<std::string>& list, int i) {
  static const std::string kNone;
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)] : kNone;
}

// Grapheme by grapheme, so a letter with a combining accent stays one element.
Json LettersOf(std::string_view text) {
  Json out = Json::array();
  for (std::string_view g : Graphemes(text)) out.push_back(std::string(g));
  return out;
}

// The script a dictionary's language is written in, for the few that are
// not written in Latin letters.
std::string_view ScriptOfLanguage(std::string_view language) {
  // Only these codes map to a non-Latin script; any other code, an empty one included, gives
  // "Latn".
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kScripts{{
      {"el", "Grek"}, {"ru", "Cyrl"}, {"uk", "Cyrl"}, {"bg", "Cyrl"}, {"sr", "Cyrl"},
      {"he", "Hebr"}, {"ar", "Arab"}, {"fa", "Arab"}, {"ja", "Jpan"}, {"zh", "Hani"},
      {"ko", "Kore"}, {"th", "Thai"}, {"hi", "Deva"}, {"hy", "Armn"}, {"ka", "Geor"},
      {"yi", "Hebr"},
  }};
  for (const auto& [lang, script] : kScripts)
    if (lang == language) return script;
  return "Latn";
}

// The main language of a script, or "" when there is none to name.
std::string_view LanguageOfScript(std::string_view script) {
  // A script not listed, "Latn" among them, gives "", and PageLanguage then keeps the spelling
  // language.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 12> kLanguages{{
      {"Hebr", "he"}, {"Arab", "ar"}, {"Grek", "el"}, {"Cyrl", "ru"}, {"Hira", "ja"},
      {"Kana", "ja"}, {"Hang", "ko"}, {"Thai", "th"}, {"Deva", "hi"}, {"Armn", "hy"},
      {"Geor", "ka"}, {"Hani", "zh"},
  }};
  for (const auto& [s, lang] : kLanguages)
    if (s == script) return lang;
  return {};
}

// Japanese text may mix kanji, hiragana and katakana, and Korean may mix hangul and hanja, so each
// of those counts as that language's own script.
bool WrittenIn(std::string_view languageScript, std::string_view script) {
  if (languageScript == script) return true;
  if (languageScript == "Jpan") return script == "Hani" || script == "Hira" || script == "Kana";
  if (languageScript == "Kore") return script == "Hang" || script == "Hani";
  return false;
}

// "A. word    B. word ..." back into its four choices.
Json SplitChoices(const std::string& line) {
  Json out = Json::array();
  // The four-space separator is tried first, then two spaces. A line that does not start with "A.
  // ", or lacks B, C or D after the previous mark, comes back whole as a single choice.
  for (std::string_view sep : {"    ", "  "}) {
    std::vector<size_t> starts;
    size_t from = 0;
    bool ok = line.rfind("A. ", 0) == 0;
    for (char letter = 'B'; ok && letter <= 'D'; ++letter) {
      const std::string mark = std::string(sep) + letter + ". ";
      const size_t at = line.find(mark, from);
      if (at == std::string::npos) ok = false;
      starts.push_back(at);
      from = at + mark.size();
    }
    if (!ok) continue;
    // Each choice runs from after its mark to the next separator. E.g. "A. cat    B. dog    C. cow
    // D. pig" gives starts 6, 16 and 26 and the choices "cat", "dog", "cow" and "pig".
    size_t begin = 3;
    for (size_t k = 0; k <= starts.size(); ++k) {
      const size_t end = k < starts.size() ? starts[k] : line.size();
      out.push_back(Trim(std::string_view(line).substr(begin, end - begin)));
      if (k < starts.size()) begin = starts[k] + sep.size() + 3;
    }
    return out;
  }
  out.push_back(line);
  return out;
}

void WordSearchData(LayoutContext& ctx, Json& doc) {
  const ActivityState& s = ctx.state;
  const Json& grid = doc["grid"];
  const int cols = grid["columns"].get<int>();
  const int rows = grid["rows"].get<int>();
  Json cells = Json::array();
  // StudentGrid is indexed [column][row], read here from 1. An empty cell is sent as a single
  // space.
  for (int r = 1; r <= rows; ++r) {
    Json row = Json::array();
    for (int c = 1; c <= cols; ++c) {
      const GridCell& cell = s.StudentGrid[static_cast<size_t>(c)][static_cast<size_t>(r)];
      row.push_back(cell == kEmptyCell ? std::string(" ") : cell.str());
    }
    cells.push_back(std::move(row));
  }

  // Which placement holds which word: its letters read either way.
  const Json& placements = doc["placements"];
  std::vector<std::string> forward, backward;
  // Each placement's letters are read from KeyGrid both forwards and backwards, so a word placed
  // in reverse still matches. A coordinate outside the grid adds no letter.
  for (const Json& p : placements) {
    std::string f, b;
    for (const Json& cell : p["cells"]) {
      const int c = cell[0].get<int>(), r = cell[1].get<int>();
      const std::string_view letter =
          c >= 0 && c < kGridCols && r >= 0 && r < kGridRows
              ? s.KeyGrid[static_cast<size_t>(c)][static_cast<size_t>(r)].view()
              : std::string_view();
      f += letter;
      b.insert(0, letter);
    }
    forward.push_back(std::move(f));
    backward.push_back(std::move(b));
  }
  std::vector<bool> placementUsed(placements.size(), false);
  std::vector<int> placementOf(s.WordPlaced.size(), -1);
  // A placed word takes the first unused placement whose letters match it, so two equal words get
  // two different placements. A word with no match keeps -1.
  for (size_t w = 1; w < s.WordPlaced.size(); ++w) {
    if (!s.WordPlaced[w]) continue;
    const std::string& word = Item(s.ActivityWords, static_cast<int>(w));
    for (size_t p = 0; p < placements.size(); ++p) {
      if (!placementUsed[p] && (forward[p] == word || backward[p] == word)) {
        placementUsed[p] = true;
        placementOf[w] = static_cast<int>(p);
        break;
      }
    }
  }
  // The words in the order of the printed clue list.
  std::vector<bool> wordUsed(s.WordPlaced.size(), false);
  Json words = Json::array();
  // There is one entry per printed clue line, 1 to WordsUsed. The first placed, unused word whose
  // clue entry equals the untrimmed line gives its cells; if none does, the line keeps an empty
  // cell list.
  for (int k = 1; k <= s.WordsUsed; ++k) {
    const std::string& entry = Item(s.ActivityExtra, k);
    Json item{{"entry", Trim(entry)}, {"cells", Json::array()}};
    for (size_t w = 1; w < s.WordPlaced.size(); ++w) {
      if (wordUsed[w] || placementOf[w] < 0 ||
          SearchClueEntry(s, static_cast<int>(w)) != entry) {
        continue;
      }
      wordUsed[w] = true;
      item["cells"] = placements[static_cast<size_t>(placementOf[w])]["cells"];
      break;
    }
    words.push_back(std::move(item));
  }
  // The raw grid, placements and clues are dropped, so only the reshaped fields reach the page.
  doc.erase("grid");
  doc.erase("placements");
  doc.erase("clues");
  doc["columns"] = cols;
  doc["rows"] = rows;
  doc["cells"] = std::move(cells);
  doc["words"] = std::move(words);
}

}  // namespace

std::string PageLanguage(std::string_view spellLanguage, std::span<const std::string> words) {
  // The lang value is the part before any '.', with '_' turned into '-', or "en" when empty; e.g.
  // "pt_BR.UTF-8" gives "pt-BR".
  std::string lang(spellLanguage.substr(0, spellLanguage.find('.')));
  std::replace(lang.begin(), lang.end(), '_', '-');
  if (lang.empty()) lang = "en";
  const std::string_view base = std::string_view(lang).substr(0, lang.find('-'));
  const std::vector<ScriptShare> scripts = ScriptsOf(words);
  // With no script found in the words, the spelling language stands; otherwise the first script
  // ScriptsOf lists decides.
  if (scripts.empty()) return lang;
  const std::string_view top = scripts.front().script;
  // The spelling language is kept when its base is written in that script. E.g. "sr" with Cyrillic
  // words stays "sr", but with Greek words gives "el" below.
  if (WrittenIn(ScriptOfLanguage(base), top)) return lang;
  const auto has = [&](std::string_view script) {
    return std::any_of(scripts.begin(), scripts.end(),
                       [&](const ScriptShare& s) { return s.script == script; });
  };
  // Kanji with kana is Japanese; kanji alone is taken as Chinese.
  if (top == "Hani" && (has("Hira") || has("Kana"))) return "ja";
  // Latin words under a non-Latin spelling language give "", so the spelling language is kept.
  const std::string_view named = LanguageOfScript(top);
  return named.empty() ? lang : std::string(named);
}

Json PageData(LayoutContext& ctx, const HtmlOptions& options) {
  const ActivityState& s = ctx.state;
  const Settings& o = ctx.settings;
  Json doc = ActivityData(ctx, std::nullopt);
  const bool teacher = o.WhichForm == kTeacherCopy;
  switch (s.ActivityType) {
    case kCryptoList: {
      // CryptoHelp is clamped to 0..3, and that many of the chosen help pairs are offered, leaving
      // out any that are not usable.
      const int help = std::clamp(o.CryptoHelp, 0, 3);
      Json given = Json::array();
      const auto pairs = ChooseCryptoHelpPairs(s);
      for (int p = 0; p < help; ++p) {
        if (pairs[static_cast<size_t>(p)].Usable()) {
          given.push_back({{"code", pairs[static_cast<size_t>(p)].code},
                           {"plain", pairs[static_cast<size_t>(p)].plain}});
        }
      }
      doc["help"] = std::move(given);
      for (Json& item : doc["items"]) {
        item["codedLetters"] = LettersOf(item["coded"].get<std::string>());
        item["plainLetters"] = LettersOf(PlainLetters(item["word"].get<std::string>()));
      }
      // The whole-activity letters and code are removed, leaving the help pairs and each item's
      // letter lists.
      doc.erase("letters");
      doc.erase("code");
      break;
    }
    case kFillIn:
      // With BlankHelp 1, each item carries its first letter as a hint.
      if (o.BlankHelp == 1) {
        for (Json& item : doc["items"]) {
          const std::string plain = PlainLetters(item["word"].get<std::string>());
          item["hint"] = std::string(FirstGraphemes(plain, 1));
        }
      }
      break;
    case kJuggle: {
      // JuggleHelp 1 or 2 gives that many first letters as the hint; any other value gives none.
      const int help = o.JuggleHelp == 1 || o.JuggleHelp == 2 ? o.JuggleHelp : 0;
      doc["showClues"] = o.JuggleClues == 1;
      for (Json& item : doc["items"]) {
        const std::string plain = PlainLetters(item["word"].get<std::string>());
        if (help > 0) item["hint"] = std::string(FirstGraphemes(plain, help));
        Json tiles = Json::array();
        const std::string juggled = item["juggled"].get<std::string>();
        // The juggled word's graphemes become tiles, with spaces left out.
        for (std::string_view g : Graphemes(juggled))
          if (g != " ") tiles.push_back(std::string(g));
        item["tiles"] = std::move(tiles);
      }
      break;
    }
    case kMagicSquares: {
      Json given = Json::array();
      // MagicHelp 1 lists 2 under "given", MagicHelp 2 lists 2 and 7, and any other value lists
      // nothing.
      if (o.MagicHelp >= 1) given.push_back(2);
      if (o.MagicHelp == 2) given.push_back(7);
      doc["given"] = std::move(given);
      break;
    }
    case kMultipleChoice:
      for (Json& q : doc["questions"]) q["choices"] = SplitChoices(q["choices"].get<std::string>());
      break;
    case kSearchClues:
    case kSearchFirstLetter:
    case kSearchWords: WordSearchData(ctx, doc); break;
    default: break;
  }
  // The page's own texts, in the language of the printed texts.
  Json labels = Json::object();
  // Only the label keys starting with "Web" go to the page, each in the printed texts' language.
  for (const PrintedLabelEntry& entry : PrintedLabelKeys()) {
    if (entry.key.substr(0, 3) != "Web") continue;
    labels[std::string(entry.key)] = PrintedLabel(ctx.texts.Language, entry.key);
  }
  doc["page"] = {{"teacher", teacher},
                 {"showSolution", options.showSolution},
                 {"ignoreAccents", options.ignoreAccents},
                 {"labels", std::move(labels)}};
  return doc;
}

std::string RenderPage(const PageParts& parts) {
  // The data is dumped compactly with invalid UTF-8 replaced, then escaped so nothing in it can
  // close the script block.
  const std::string data =
      EscapeScriptData(parts.data.dump(-1, ' ', false, Json::error_handler_t::replace));
  std::string out;
  out.reserve(assets::kStyle.size() + assets::kScript.size() + data.size() + 2048);
  out += "<!DOCTYPE html>\n<html lang=\"";
  out += EscapeAttribute(parts.lang);
  out += "\" dir=\"";
  out += parts.rightToLeft ? "rtl" : "ltr";
  out += "\">\n<head>\n<meta charset=\"utf-8\">\n";
  // Nothing may be fetched: no images, fonts, frames, forms or connections;
  // only this file's own style and script, named by their hashes.
  out += "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src ";
  // Under this policy the browser runs only a style and script matching these hashes. So kStyle
  // and kScript cannot change without their hashes changing with them.
  out += assets::kStyleHash;
  out += "; script-src ";
  out += assets::kScriptHash;
  out += "; img-src 'none'; connect-src 'none'; form-action 'none'; base-uri 'none'\">\n";
  out += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  out += "<meta name=\"referrer\" content=\"no-referrer\">\n<title>";
  out += EscapeText(parts.title);
  out += "</title>\n<style>";
  out += assets::kStyle;
  // The body class marks which form this page is: "teacher" or "student".
  out += "</style>\n</head>\n<body class=\"";
  out += parts.teacher ? "teacher" : "student";
  out += "\">\n<main id=\"lexi\">\n<header class=\"head\">\n<h1>";
  out += EscapeText(parts.heading);
  out += "</h1>\n<p class=\"sub\">";
  out += EscapeText(parts.subheading);
  out += "</p>\n";
  if (!parts.directions.empty()) {
    out += "<p class=\"directions\">";
    out += EscapeText(parts.directions);
    out += "</p>\n";
  }
  // The activity container and the status line start empty; the markup holds no activity content,
  // only the data block below.
  out += "</header>\n<div id=\"activity\"></div>\n"
         "<p id=\"status\" class=\"status\" role=\"status\" aria-live=\"polite\"></p>\n"
         "<noscript><p>";
  out += EscapeText(parts.noScript);
  out += "</p></noscript>\n"
         "</main>\n<script type=\"application/json\" id=\"lexi-data\">";
  out += data;
  out += "</script>\n<script>";
  out += assets::kScript;
  out += "</script>\n</body>\n</html>\n";
  return out;
}

std::string ActivityPage(LayoutContext& ctx, const HtmlOptions& options, const Json* data) {
  const ActivityState& s = ctx.state;
  const bool teacher = ctx.settings.WhichForm == kTeacherCopy;
  PageParts parts;
  parts.teacher = teacher;
  // Given data, as the bingo pages pass, is used as is; otherwise PageData builds it for the
  // current form.
  parts.data = data ? *data : PageData(ctx, options);
  // Prepared lists start at index 1, so element 0 is skipped; an empty list stays empty.
  const std::vector<std::string> words(
      s.PreparedWords.begin() + (s.PreparedWords.empty() ? 0 : 1), s.PreparedWords.end());
  // The page language is judged from the words and the clues together.
  std::vector<std::string> texts = words;
  texts.insert(texts.end(), s.PreparedClues.begin() + (s.PreparedClues.empty() ? 0 : 1),
               s.PreparedClues.end());
  parts.lang = PageLanguage(options.spellLanguage, texts);
  parts.rightToLeft = ListReadsRightToLeft(s);
  // The activity's name as its printed page calls it in a language of its
  // own; English keeps the catalogue's name, as it always had.
  const std::string& language = ctx.texts.Language;
  std::string name(ActivityTypeName(s.ActivityType));
  if (language != kEnglishLanguage) {
    const std::string own = Trim(ActivityHeadingName(ctx.texts, s.ActivityType));
    if (!own.empty()) name = own;
  }
  const std::string& answerKey = PrintedLabel(language, "WebAnswerKey");
  const std::string topic = Trim(ctx.list.Topic);
  // A topic becomes the heading and leads the title. E.g. topic "Birds" on a teacher copy gives
  // the title "Birds - <name> (<answer key>)", and without a topic the name alone.
  parts.heading = topic.empty() ? name : topic;
  parts.subheading = name + (teacher ? " - " + answerKey : "");
  parts.title = topic.empty() ? name : topic + " - " + name;
  if (teacher) parts.title += " (" + answerKey + ")";
  parts.noScript = PrintedLabel(language, "WebNeedsScript");
  // Directions come from the data's "heading" object when it has one. Otherwise they stay empty
  // and RenderPage leaves their paragraph out.
  if (const auto h = parts.data.find("heading"); h != parts.data.end()) {
    parts.directions = h->value("directions", std::string());
  }
  return RenderPage(parts);
}

}  // namespace lexi::html
