// The web page export: the files of the activity as it stands, for the
// form or forms chosen, named as the text export names its file.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "layout/layout_context.h"
#include "output/export_names.h"
#include "output/html/html_page.h"

namespace lexi::html {

struct HtmlExportOutcome {
  bool ok = false;
  std::string message;                       // why nothing (or not all) was written
  std::vector<std::filesystem::path> files;  // written, in order
};

// Writes one page per form: the student page plays, the teacher page shows
// the key. A bingo student page is one card (one file a card, over
// BingoForms pages of cards); the bingo teacher page is the caller, holding
// every card made. A word search of several forms gets one page per form.
// nextForm builds the next page of cards or the next word search form, as
// "Multiple Forms" does. Each file is written whole or not at all.
HtmlExportOutcome ExportActivityHtml(const ExportTarget& target, LayoutContext& ctx,
                                     const HtmlOptions& options,
                                     const std::function<void()>& nextForm);

}  // namespace lexi::html
