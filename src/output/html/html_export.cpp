/*
 * Writes the web page export in two phases: it builds every page in memory first, then writes them
 * in order. Each page is built by setting ctx.settings.WhichForm to one copy and calling
 * ActivityPage. Bingo goes through BingoPages, which gathers the cards of every page of cards into
 * one list. Other types loop over word search forms (one form for the rest) and over the chosen
 * copies. nextForm runs before each form after the first, changing the activity between pages, and
 * WhichForm is put back to the user's choice afterwards.
 */
#include "output/html/html_export.h"

#include <algorithm>

#include "activities/catalogue.h"
#include "text/file_io.h"
#include "text/translate.h"

namespace lexi::html {
namespace {

using Json = nlohmann::ordered_json;

// One built page: the path it will be written to and its whole HTML text.
struct Page {
  std::filesystem::path file;
  std::string text;
};

// Every card of BingoForms pages, and what the caller calls: each word of
// the list by its clue (or the word itself when it has none).
void BingoPages(const ExportTarget& target, LayoutContext& ctx, const HtmlOptions& options,
                const std::function<void()>& nextForm, std::vector<Page>& pages) {
  Settings& o = ctx.settings;
  const int chosen = o.WhichForm;
  const bool both = chosen == 3;
  const int forms = std::max(o.BingoForms, 1);
  // BingoPage 1 puts one card on a page and any other value two; only that many cards are taken
  // from each form's data.
  const size_t perPage = o.BingoPage == 1 ? 1 : 2;
  o.WhichForm = 1;
  Json base = PageData(ctx, options);
  Json cards = Json::array();
  for (int f = 1; f <= forms; ++f) {
    // Form 1 reuses base, and each later form first has nextForm rebuild the cards. E.g.
    // BingoForms 3 with two cards a page collects up to six cards.
    if (f > 1 && nextForm) nextForm();
    const Json data = f == 1 ? base : PageData(ctx, options);
    for (size_t k = 0; k < perPage && k < data["cards"].size(); ++k) cards.push_back(data["cards"][k]);
  }
  base.erase("cards");
  const ActivityState& s = ctx.state;
  const int type = s.ActivityType;
  // Any choice but Teacher writes one student file per card. Each file is numbered from 1, so no
  // two share a name.
  if (chosen != 2) {
    int number = 0;
    for (const Json& card : cards) {
      Json data = base;
      data["card"] = card;
      pages.push_back({ExportPath(target, HtmlExportName(target.base, type, 1, o.ActFileName,
                                                         both, ++number)),
                       ActivityPage(ctx, options, &data)});
    }
  }
  if (chosen != 1) {
    o.WhichForm = 2;
    Json data = PageData(ctx, options);
    // ordered_json keeps insertion order, so erasing before assigning puts "cards" after the other
    // keys.
    data.erase("cards");
    data["cards"] = cards;
    Json calls = Json::array();
    // Prepared lists are read from index 1. The loop stops at PreparedCount or the end of
    // PreparedWords, whichever is first, and a missing clue is sent as "".
    for (int i = 1; i <= s.PreparedCount && static_cast<size_t>(i) < s.PreparedWords.size(); ++i) {
      const std::string& clue =
          static_cast<size_t>(i) < s.PreparedClues.size() ? s.PreparedClues[static_cast<size_t>(i)]
                                                          : std::string();
      calls.push_back({{"word", s.PreparedWords[static_cast<size_t>(i)]}, {"clue", clue}});
    }
    data["calls"] = std::move(calls);
    pages.push_back(
        {ExportPath(target, HtmlExportName(target.base, type, 2, o.ActFileName, both, 0)),
         ActivityPage(ctx, options, &data)});
  }
  o.WhichForm = chosen;
}

}  // namespace

HtmlExportOutcome ExportActivityHtml(const ExportTarget& target, LayoutContext& ctx,
                                     const HtmlOptions& options,
                                     const std::function<void()>& nextForm) {
  HtmlExportOutcome out;
  Settings& o = ctx.settings;
  const int type = ctx.state.ActivityType;
  if (!FindActivity(type) || ctx.state.WordsUsed < 1) {
    out.message = Translate("Session", "There is no activity to save.");
    return out;
  }
  std::vector<Page> pages;
  const int chosen = o.WhichForm;
  const bool both = chosen == 3;
  if (type == kBingo) {
    BingoPages(target, ctx, options, nextForm, pages);
  } else {
    const int forms = IsWordSearchType(type) ? std::max(o.WSForms, 1) : 1;
    for (int f = 1; f <= forms; ++f) {
      if (f > 1 && nextForm) nextForm();
      // Both Copies (3) gives Student then Teacher, Teacher (2) gives 2, and any other choice
      // gives 1.
      for (int copy : both ? std::vector<int>{1, 2} : std::vector<int>{chosen == 2 ? 2 : 1}) {
        o.WhichForm = copy;
        pages.push_back({ExportPath(target, HtmlExportName(target.base, type, copy,
                                                           o.ActFileName, both,
                                                           forms > 1 ? f : 0)),
                         ActivityPage(ctx, options)});
      }
      o.WhichForm = chosen;
    }
  }
  // The first failed write stops the loop. The message names that file, the files already written
  // stay listed, and ok stays false.
  for (const Page& page : pages) {
    const FileOutcome written = WriteFileAtomically(page.file, page.text);
    if (!written.ok) {
      out.message = page.file.filename().string() + ": " + written.error;
      return out;
    }
    out.files.push_back(page.file);
  }
  out.ok = true;
  return out;
}

}  // namespace lexi::html
