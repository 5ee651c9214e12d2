/*
 * Turns the built activity into an ordered JSON object, so keys appear in the order they are set.
 * The object holds the type, names, form, optional seed, heading and word count, then one content
 * section chosen by activity type. The section helpers read ActivityState's lists, which are
 * indexed from 1. Reads past a list's end give empty strings, and reads past the answer map give
 * 0, so short lists produce empty fields rather than missing ones.
 */
#include "output/activity_data.h"

#include <algorithm>
#include <string>

#include "activities/catalogue.h"
#include "layout/page_frame.h"
#include "text/text.h"

namespace lexi {
namespace {

using Json = nlohmann::ordered_json;

// Returns its argument as it is; every text value written to the document passes through it.
const std::string& U(const std::string& text) { return text; }

std::string Item(const std::vector<std::string>& list, int i) {
  // Negative or past-the-end indices give an empty string.
  return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)]
                                                         : std::string();
}

int Answer(const ActivityState& s, int i) {
  // Indices outside the kAnswerMapSize entries give 0.
  return i >= 0 && i < kAnswerMapSize ? s.AnswerMap[static_cast<size_t>(i)] : 0;
}

// "A" for 1 ... "Z" for 26, then "AX", "BX" ... as the quizzes letter them.
std::string Letter(int n) {
  if (n >= 1 && n <= 26) return std::string(1, static_cast<char>('A' + n - 1));
  // Example: 27 gives "AX" and 52 gives "ZX".
  if (n >= 27 && n <= 52) return std::string(1, static_cast<char>('A' + n - 27)) + "X";
  // Anything else is written as digits: 0 gives "0" and 53 gives "53".
  return std::to_string(n);
}

Json Heading(LayoutContext& ctx) {
  const Settings& o = ctx.settings;
  const int type = ctx.state.ActivityType;
  Json h;
  // Heading 0 writes a "school" heading with four corner texts; any other value writes a "general"
  // heading with only topic and teacher. Both kinds get the directions.
  if (o.WhichHeading == 0) {
    std::string left = o.TopLeft;
    const std::string name = ActivityHeadingName(ctx.texts, type);
    // As the text form: only list activities and word searches name themselves.
    const bool named = FamilyOf(type) == ActivityFamily::kList || IsWordSearchType(type);
    // Example: a top-left of "Grade 5" becomes "Grade 5 - " followed by the heading name, but only
    // when HeadActName is 1 and the name is not empty.
    if (o.HeadActName == 1 && named && !name.empty()) left += " - " + name;
    h["kind"] = "school";
    h["left"] = U(left);
    // The teacher form replaces the top-right text with the teacher's name.
    h["right"] = U(o.WhichForm == 2 ? o.TeacherName : o.TopRight);
    h["topic"] = U(ctx.list.Topic);
    h["right2"] = U(o.BottomRight);
  } else {
    h["kind"] = "general";
    h["topic"] = U(ctx.list.Topic);
    h["teacher"] = U(o.TeacherName);
  }
  h["directions"] = U(Trim(PrintedDirectionsText(ctx)));
  return h;
}

// Items numbered 1 to WordsUsed, with keys in the order number, word, juggled (only for Juggle),
// clue.
Json NumberedItems(const ActivityState& s, bool juggled) {
  Json items = Json::array();
  for (int i = 1; i <= s.WordsUsed; ++i) {
    Json item{{"number", i}, {"word", U(Item(s.ActivityWords, i))}};
    if (juggled) item["juggled"] = U(Trim(Item(s.ActivityExtra, i)));
    item["clue"] = U(Item(s.ActivityClues, i));
    items.push_back(item);
  }
  return items;
}

void Bingo(const LayoutContext& ctx, Json& doc) {
  const ActivityState& s = ctx.state;
  // A list of exactly 25 entries forces the free space, whatever BingoFree says.
  const bool freeSpace = ctx.settings.BingoFree == 1 || s.ActivityWords.size() == 25;
  const std::string freeText = ctx.texts[2] + " " + ctx.texts[3];
  doc["freeSpace"] = freeSpace;
  Json cards = Json::array();
  // Two cards: the first from ActivityWords, the second from ActivityExtra, numbered FormNumber
  // and FormNumber + 1.
  for (int k = 1; k <= 2; ++k) {
    const std::vector<std::string>& card = k == 1 ? s.ActivityWords : s.ActivityExtra;
    Json rows = Json::array();
    for (int r = 0; r < 5; ++r) {
      Json row = Json::array();
      for (int c = 1; c <= 5; ++c) {
        // Cells run 1 to 25 row by row; the centre is row 2, column 3: 5 x 2 + 3 = 13.
        const int cell = 5 * r + c;
        std::string text = Item(card, cell);
        if (cell == 13) {
          // Without a free space each card's centre gets its own stored word, not the list entry
          // at index 13.
          text = freeSpace ? freeText : (k == 1 ? s.BingoCentreWord1 : s.BingoCentreWord2);
        }
        row.push_back(U(text));
      }
      rows.push_back(row);
    }
    cards.push_back({{"number", s.FormNumber + k - 1}, {"cells", rows}});
  }
  doc["cards"] = cards;
}

void Crypto(const ActivityState& s, Json& doc) {
  doc["letters"] = U(s.CryptoLetters);
  doc["code"] = U(s.CryptoCode);
  Json items = Json::array();
  for (int i = 1; i <= s.WordsUsed; ++i) {
    items.push_back({{"number", i},
                     {"word", U(Item(s.ActivityWords, i))},
                     {"coded", U(Item(s.ActivityClues, i))}});
  }
  doc["items"] = items;
}

// Choices are lettered in word order, and clues are numbered. The answer square reads the answer
// map row by row from index 1. Example: with size 4, row 1 column 2 is index 1 x 4 + 2 = 6.
void Magic(const ActivityState& s, int size, Json& doc) {
  doc["size"] = size;
  Json choices = Json::array();
  for (int v = 1; v <= s.WordsUsed; ++v) {
    choices.push_back({{"letter", Letter(v)}, {"word", U(Item(s.ActivityWords, v))}});
  }
  doc["choices"] = choices;
  Json clues = Json::array();
  for (int i = 1; i <= s.WordsUsed; ++i) {
    clues.push_back({{"number", i}, {"clue", U(Item(s.ActivityClues, i))}});
  }
  doc["clues"] = clues;
  // The answer key: the clue number that belongs in each cell, row by row.
  Json square = Json::array();
  for (int r = 0; r < size; ++r) {
    Json row = Json::array();
    for (int c = 1; c <= size; ++c) row.push_back(Answer(s, r * size + c));
    square.push_back(row);
  }
  doc["answers"] = square;
}

void Matching(const ActivityState& s, Json& doc) {
  Json words = Json::array();
  for (int i = 1; i <= s.WordsUsed; ++i) {
    words.push_back({{"number", i},
                     {"word", U(Item(s.ActivityWords, i))},
                     {"answer", Letter(Answer(s, i))}});
  }
  doc["words"] = words;
  Json clues = Json::array();
  // Clues are counted by MatchTotal, which may differ from WordsUsed, so there can be more or
  // fewer clue labels than words.
  for (int i = 1; i <= s.MatchTotal; ++i) {
    clues.push_back({{"label", Letter(i)}, {"clue", U(Item(s.ActivityClues, i))}});
  }
  doc["clues"] = clues;
}

void MultipleChoice(const ActivityState& s, Json& doc) {
  Json questions = Json::array();
  for (int i = 1; i <= s.WordsUsed; ++i) {
    // The choices come from the trimmed word entry, the expected answer text from ActivityExtra
    // and its place from the answer map.
    questions.push_back({{"number", i},
                         {"question", U(Item(s.ActivityClues, i))},
                         {"choices", U(Trim(Item(s.ActivityWords, i)))},
                         {"answer", U(Item(s.ActivityExtra, i))},
                         {"position", Answer(s, i)}});
  }
  doc["questions"] = questions;
}

void WordSearch(const LayoutContext& ctx, Json& doc) {
  const ActivityState& s = ctx.state;
  // Clamped to 1 through one less than the grid size, so the 1-based loops below stay inside the
  // grid arrays, which are indexed [column][row].
  const int cols = std::clamp(ctx.settings.WSTotalCols, 1, kGridCols - 1);
  const int rows = std::clamp(ctx.settings.WSTotalRows, 1, kGridRows - 1);
  const auto gridRows = [&](const LetterGrid& grid) {
    Json out = Json::array();
    for (int r = 1; r <= rows; ++r) {
      std::string line;
      for (int c = 1; c <= cols; ++c) {
        const GridCell& cell = grid[static_cast<size_t>(c)][static_cast<size_t>(r)];
        // An empty cell becomes one space, so empty cells keep their place in the row's string.
        line += cell == kEmptyCell ? std::string_view(" ") : cell.view();
      }
      out.push_back(U(line));
    }
    return out;
  };
  doc["grid"] = {{"columns", cols},
                 {"rows", rows},
                 {"key", gridRows(s.KeyGrid)},
                 {"student", gridRows(s.StudentGrid)}};

  Json placements = Json::array();
  for (const Placement& p : s.Placements) {
    // Steps per code: 'V' moves down (0, +1), 'H' right (+1, 0), 'B' right and up (+1, -1), and
    // any other code right and down (+1, +1). Example: 'B' from (2, 5) to (4, 3) walks (2, 5), (3,
    // 4), (4, 3).
    const int dc = p.Code == 'V' ? 0 : 1;
    const int dr = p.Code == 'H' ? 0 : p.Code == 'B' ? -1 : 1;
    Json cells = Json::array();
    std::string letters;
    int c = p.StartCol, r = p.StartRow;
    // The guard caps the walk at kGridCols + kGridRows + 1 cells, so it ends even when the end
    // cell is never reached on the line.
    for (int guard = 0; guard <= kGridCols + kGridRows; ++guard) {
      cells.push_back(Json::array({c, r}));
      // Every walked cell is listed, but letters are taken only from cells inside the key grid.
      if (c >= 0 && c < kGridCols && r >= 0 && r < kGridRows) {
        letters += s.KeyGrid[static_cast<size_t>(c)][static_cast<size_t>(r)].view();
      }
      if (c == p.EndCol && r == p.EndRow) break;
      c += dc;
      r += dr;
    }
    placements.push_back({{"direction", std::string(1, static_cast<char>(p.Code))},
                          {"start", Json::array({p.StartCol, p.StartRow})},
                          {"end", Json::array({p.EndCol, p.EndRow})},
                          {"cells", cells},
                          {"letters", U(letters)}});
  }
  doc["placements"] = placements;
  Json notPlaced = Json::array();
  for (const UnplacedWord& u : s.NotPlaced)
    notPlaced.push_back({{"word", U(u.Word)}, {"reason", U(u.Reason)}});
  doc["notPlaced"] = notPlaced;
  Json clues = Json::array();
  // Word search clues come from the trimmed ActivityExtra entries, one per word used.
  for (int i = 1; i <= s.WordsUsed; ++i) clues.push_back(U(Trim(Item(s.ActivityExtra, i))));
  doc["clues"] = clues;
  doc["hiddenPhrase"] = U(ctx.settings.WSHidden);
}

const char* FormName(int whichForm) {
  // Any value other than 2 or 3 is named the student form.
  switch (whichForm) {
    case 2: return "teacher";
    case 3: return "both";
    default: return "student";
  }
}

}  // namespace

nlohmann::ordered_json ActivityData(LayoutContext& ctx, std::optional<uint64_t> seed) {
  const ActivityState& s = ctx.state;
  const ActivityInfo* info = FindActivity(s.ActivityType);
  Json doc;
  doc["type"] = s.ActivityType;
  // A type missing from the catalogue gets empty names.
  doc["typeName"] = info ? std::string(info->Name) : std::string();
  doc["activity"] = info ? std::string(info->CommandName) : std::string();
  doc["form"] = FormName(ctx.settings.WhichForm);
  // The seed key is present only when a seed is given, and it lands after "form" because keys keep
  // insertion order.
  if (seed) doc["seed"] = *seed;
  doc["heading"] = Heading(ctx);
  doc["wordsUsed"] = s.WordsUsed;
  switch (s.ActivityType) {
    case kBingo: Bingo(ctx, doc); break;
    case kCryptoList: Crypto(s, doc); break;
    case kFillIn:
    case kFlashCards: doc["items"] = NumberedItems(s, false); break;
    case kJuggle: doc["items"] = NumberedItems(s, true); break;
    case kMagicSquares: Magic(s, ctx.settings.MagicSize, doc); break;
    case kMatching: Matching(s, doc); break;
    case kMultipleChoice: MultipleChoice(s, doc); break;
    case kSearchClues:
    case kSearchFirstLetter:
    case kSearchWords: WordSearch(ctx, doc); break;
    // Other types get only the common fields and the heading.
    default: break;
  }
  return doc;
}

}  // namespace lexi
