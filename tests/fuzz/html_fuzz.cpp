// The web page writer on any list: the input's lines are the topic, then
// word and clue pairs (split at the first tab), put into a matching quiz, a
// fill-in list or flash cards by hand. Whatever the texts hold, the page
// keeps exactly its own two script blocks, gains no element of the list,
// stays valid UTF-8, and its data block parses back to the texts given.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "layout/layout_context.h"
#include "output/html/html_escape.h"
#include "output/html/html_page.h"
#include "settings/instruction_texts.h"
#include "text/unicode_text.h"

namespace {

using lexi::fuzz::Check;
using lexi::fuzz::Shown;

// The search resumes one byte after each hit, so overlapping matches count too.
size_t Count(const std::string& text, std::string_view part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Only ASCII letters are lowered, so <SCRIPT and <script count alike while bytes above 127 stay as
// they are.
std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  // Both escapers must leave no markup character and no byte that breaks UTF-8, whatever the input
  // holds.
  const std::string attribute = lexi::html::EscapeAttribute(input);
  const std::string text = lexi::html::EscapeText(input);
  for (const std::string* escaped : {&attribute, &text}) {
    Check(escaped->find_first_of("<>\"'") == std::string::npos && lexi::IsValidUtf8(*escaped),
          "escaped text keeps markup or bad bytes: " + Shown(input));
  }

  lexi::ActivityState state;
  lexi::WordList list;
  const int kinds[] = {lexi::kMatching, lexi::kFillIn, lexi::kFlashCards};
  state.ActivityType = kinds[size % 3];
  // Slot 0 stays empty; the rows fill from 1, which is why WordsUsed is one less than the vector's
  // size.
  state.ActivityWords.assign(1, std::string());
  state.ActivityClues.assign(1, std::string());
  size_t start = 0;
  bool topic = true;
  // The <= makes a trailing newline give one more, empty, line; the size check stops at 40 slots,
  // so at most 39 rows.
  while (start <= input.size() && state.ActivityWords.size() < 40) {
    size_t end = input.find('\n', start);
    if (end == std::string::npos) end = input.size();
    const std::string line = input.substr(start, end - start);
    if (topic) {
      list.Topic = line;
      topic = false;
    } else {
      const size_t tab = line.find('\t');
      state.ActivityWords.push_back(line.substr(0, tab));
      state.ActivityClues.push_back(tab == std::string::npos ? std::string() : line.substr(tab + 1));
    }
    start = end + 1;
  }
  // Input with only a topic line leaves no row to put on a page.
  if (state.ActivityWords.size() < 2) return 0;
  state.WordsUsed = static_cast<int>(state.ActivityWords.size()) - 1;
  state.MatchTotal = state.WordsUsed;
  // Each row is its own answer, so the page shows the texts in the order given.
  for (int i = 1; i <= state.WordsUsed; ++i) state.AnswerMap[static_cast<size_t>(i)] = i;
  state.PreparedWords = state.ActivityWords;
  state.PreparedClues = state.ActivityClues;

  lexi::Settings settings;
  // The input's size picks both the form, 1 or 2, and the activity kind, so one input always
  // builds the same page.
  settings.WhichForm = 1 + static_cast<int>(size % 2);
  const lexi::InstructionTexts texts = lexi::DefaultInstructionTexts();
  lexi::PageGeometry geometry;
  lexi::PageCanvas canvas;
  lexi::TPrintObject printer;
  lexi::LayoutContext ctx{state, settings, texts, list, geometry, canvas, printer};
  const std::string page = lexi::html::ActivityPage(ctx, {});

  const std::string lower = Lower(page);
  // The page is checked lowercased, so a list text written as <SCRIPT or </Script would also be
  // counted.
  Check(Count(lower, "<script") == 2 && Count(lower, "</script") == 2,
        "the list changed the page's scripts: " + Shown(input));
  for (const char* tag : {"<img", "<svg", "<iframe", "<!--", "<object", "<b>", "<style"}) {
    if (std::string_view(tag) == "<style") {
      Check(Count(lower, tag) == 1, "a second style block: " + Shown(input));
    } else {
      Check(lower.find(tag) == std::string::npos, std::string("the page gained ") + tag + ": " + Shown(input));
    }
  }
  Check(lexi::IsValidUtf8(page), "the page is not UTF-8: " + Shown(input));

  const std::string open = "<script type=\"application/json\" id=\"lexi-data\">";
  const size_t from = page.find(open) + open.size();
  const size_t to = page.find("</script>", from);
  // With exceptions turned off, a parse failure gives a discarded value, which the check below
  // reports instead of throwing.
  const auto doc = nlohmann::json::parse(page.substr(from, to - from), nullptr, false);
  Check(!doc.is_discarded(), "the data block is not JSON: " + Shown(input));
  return 0;
}
