// The self-contained web page of an activity: one UTF-8 HTML file holding
// its style, its play script and its data, loading nothing.
#pragma once

#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>

#include "layout/layout_context.h"

namespace lexi::html {

// What the teacher chose for the pages ([Lexiforge] HtmlShowSolution,
// HtmlIgnoreAccents, SpellLanguage).
struct HtmlOptions {
  bool showSolution = true;
  bool ignoreAccents = false;
  std::string spellLanguage = "en_US";
};

// The page's lang: the spelling language ("en_US" gives "en-US"), unless the
// words are mostly in a script that language is not written in; then the
// main language of that script ("he" for Hebrew, "ja" for kana, ...).
std::string PageLanguage(std::string_view spellLanguage, std::span<const std::string> words);

// What one page plays: the activity's data (as the command line's json
// format has it) with what the play needs on top, for the form in
// ctx.settings.WhichForm (1 student, 2 teacher).
nlohmann::ordered_json PageData(LayoutContext& ctx, const HtmlOptions& options);

struct PageParts {
  std::string lang = "en";
  bool rightToLeft = false;
  bool teacher = false;
  std::string title;        // the browser tab's title
  std::string heading;      // the page's first heading
  std::string subheading;   // activity and form
  std::string directions;
  std::string noScript = "This page needs JavaScript to play. It prints as it is.";
  nlohmann::ordered_json data;
};

// The whole file. Everything the page shows of the list goes in escaped for
// where it stands; the data goes into a script data block the play script
// reads, so no text of the list is ever run.
std::string RenderPage(const PageParts& parts);

// The page of the activity as it stands, for the form in
// ctx.settings.WhichForm; bingo pages take their data from `data` when given.
std::string ActivityPage(LayoutContext& ctx, const HtmlOptions& options,
                         const nlohmann::ordered_json* data = nullptr);

}  // namespace lexi::html
