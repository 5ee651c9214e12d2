// The rows of the six list activities, drawn inside DrawListActivity after
// the heading and directions, and the small helpers they share.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/layout_context.h"
#include "layout/page_items.h"

namespace lexi {

// Form values of WhichForm.
inline constexpr int kStudentCopy = 1;
inline constexpr int kTeacherCopy = 2;

// Fixed texts of the list pages.
inline constexpr std::string_view kCryptoAnswerTemplate =
    "_ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _";
inline constexpr std::string_view kCryptoCodeRowTemplate = "_________________________";
inline constexpr std::string_view kFillInBlank = "_____________________ ";
inline constexpr std::string_view kShortAnswerBlank = "____";
inline constexpr std::string_view kChoiceNumberWidthText = "14.";
// A code table shows at most this many letters, in blocks of 25.
// Least room between two texts on a line, inches, where a large font would
// otherwise run one into the next.
inline constexpr double kTextGap = 0.05;
inline constexpr int kCryptoTableMaximum = 40;
inline constexpr int kCryptoBlockSize = 25;

// Item i of a 1-based list, or an empty text when the list is shorter: a
// state that holds fewer items than it claims draws blanks, never past its end.
const std::string& ListItem(const std::vector<std::string>& list, int i);
// AnswerMap item i, or 0 outside 1..202.
int AnswerOf(const ActivityState& state, int i);
// The i-th capital letter (1 = "A"), or an empty text outside 1..26.
std::string AlphabetLetter(int i);

// The teacher's copy: shows the answers.
bool IsTeacherCopy(const LayoutContext& ctx);
// Sets RedNext when the teacher's copy is printed with red answers.
void RedWhenKeyed(LayoutContext& ctx);
// The line under an answer, from the left margin, width inches long.
void DrawAnswerLine(LayoutContext& ctx, double width);

// A row of a list page: placed by the page-break rule with its whole
// height, its first-line marks drawn by `head`, then its lines. False when
// the page shown is complete and the drawer stops.
bool DrawRow(LayoutContext& ctx, const PageItem& item, const std::function<void()>& head);
// How far below a row's top its answer column reaches: the answer and the
// line under it.
double AnswerColumnDepth(const PageCanvas& canvas);

void DrawCryptoList(LayoutContext& ctx);

// A code letter and the plain letter it stands for, given away as help.
struct HelpPair {
  std::string code;   // one letter (grapheme cluster)
  std::string plain;
  // A pair without a code letter gives no help, nor does the blank that
  // stands for an uncoded character (a digit, a hyphen): it would show one
  // uncoded character in the place of every other.
  bool Usable() const { return !code.empty() && code != " " && !plain.empty(); }
};
// The crypto list's three help letters in the order given away (CryptoHelp
// of them are shown); the printed page and the web page both take them from here.
std::array<HelpPair, 3> ChooseCryptoHelpPairs(const ActivityState& state);
void DrawFillInList(LayoutContext& ctx);
void DrawJuggleList(LayoutContext& ctx);
void DrawMagicSquare(LayoutContext& ctx);
void DrawMatchingQuiz(LayoutContext& ctx);
void DrawMultipleChoice(LayoutContext& ctx);

// Matching quiz labels: the answer letter of description a ("C", "AX" for
// 27) and the label in front of description j (" C.", "AX." for 27).
// Width of "=" and the widest number label of the list ("=99. ", "=123. ").
double EqualsNumberWidth(LayoutContext& ctx);

std::string MatchAnswerLetter(int a);
std::string MatchDescriptionLabel(int j);

}  // namespace lexi
