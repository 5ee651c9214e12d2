// The page frame: dispatch by activity type, margin guide, heading block,
// directions, item numbering and the page-break rule.
#include "layout/page_frame.h"

#include <algorithm>
#include <cstdio>

#include "activities/catalogue.h"
#include "layout/drawers.h"
#include "layout/marked_text.h"
#include "settings/printed_texts.h"
#include "text/text.h"
#include "text/text_direction.h"
#include "text/translate.h"

namespace lexi {
namespace {

constexpr int kSchoolHeading = 0;
constexpr int kTeacherForm = 2;
constexpr int kFormLabelFontSize = 10;
constexpr double kHeadingGap = 0.1;
constexpr double kWordColumnShare = 0.45;

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string out;
  bool first = true;
  for (std::string_view p : parts) {
    if (!first) out.push_back(' ');
    out.append(p);
    first = false;
  }
  return out;
}

}  // namespace

bool ListReadsRightToLeft(const ActivityState& state) {
  // Each entry counts by its clue, or by its word when it has no clue: a
  // list of English words with Hebrew clues is read by a Hebrew reader.
  const std::vector<std::string>& words =
      state.PreparedWords.size() > 1 ? state.PreparedWords : state.ActivityWords;
  const std::vector<std::string>& clues =
      state.PreparedWords.size() > 1 ? state.PreparedClues : state.ActivityClues;
  int rightToLeft = 0;
  int leftToRight = 0;
  for (size_t i = 1; i < words.size(); ++i) {
    const std::string_view clue = i < clues.size() ? std::string_view(clues[i]) : "";
    ReadingDirection d = FirstStrongDirection(clue);
    if (d == ReadingDirection::Neutral) d = FirstStrongDirection(words[i]);
    if (d == ReadingDirection::RightToLeft) ++rightToLeft;
    if (d == ReadingDirection::LeftToRight) ++leftToRight;
  }
  return rightToLeft > leftToRight;
}

void MirrorPage(LayoutContext& ctx, bool mirrored) {
  const PageBox box = PageBoxOf(ctx);
  ctx.canvas.Mirrored = mirrored;
  ctx.canvas.MirrorAxis = box.Left + (box.Width - box.Right);
}

int ActivityFontSize(const Settings& settings, int type) {
  if (IsWordSearchType(type)) return settings.WSCFontSize;
  const ActivityInfo* info = FindActivity(type);
  return info && info->FontSize ? settings.*(info->FontSize) : settings.ActFontSize;
}

bool ActivityFontBold(const Settings& settings, int type) {
  return !IsWordSearchType(type) && settings.WLFontBold == 1;
}

std::string ActivityHeadingName(const InstructionTexts& texts, int type) {
  const ActivityInfo* info = FindActivity(type);
  if (!info || info->NameInstruction < 1 || info->NameInstruction > kInstructionCount) return {};
  return texts[info->NameInstruction];
}

std::string NumberLabel(int n) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%2d. ", n);
  return buf;
}

void MeasureNumberColumn(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  double widest = 0;
  for (int i = 1; i <= ctx.state.WordsUsed; ++i) {
    if (static_cast<size_t>(i) >= ctx.state.ActivityWords.size()) break;
    widest = std::max(widest,
                      canvas.MarkedTextWidthIn(ctx.state.ActivityWords[static_cast<size_t>(i)]));
  }
  // An over-long word (read from a file, past the length limit) gets no
  // more than its share of the line and is drawn smaller to fit it, so the
  // other columns keep their room.
  const PageBox box = PageBoxOf(ctx);
  canvas.MaxWordWidth = std::min(widest, kWordColumnShare * (box.Width - box.Left - box.Right));
  // "100. " is wider than "99. ": a long list's numbers keep their blank.
  canvas.NumberWidth = canvas.TextWidthIn(NumberLabel(std::max(99, ctx.state.WordsUsed)));
  canvas.NumberedWordWidth = canvas.MaxWordWidth + canvas.NumberWidth + 0.1;
}

void SetBodyFont(LayoutContext& ctx, int size) {
  const int type = ctx.state.ActivityType;
  ctx.canvas.SetActivityFont(ctx.settings.WLFontName, ActivityFontBold(ctx.settings, type), size);
  MeasureNumberColumn(ctx);
}

bool BreakPageIfNeeded(LayoutContext& ctx, double depth) {
  const PageBox box = PageBoxOf(ctx);
  return BreakPageIfNeeded(ctx.canvas, box.BottomLimit(), box.Top, depth, depth);
}

bool PlaceItem(LayoutContext& ctx, const PageItem& item) {
  const PageBox box = PageBoxOf(ctx);
  return PlaceItem(ctx.canvas, item, box.BottomLimit(), box.Top);
}

bool DrawItemLines(LayoutContext& ctx, const PageItem& item) {
  const PageBox box = PageBoxOf(ctx);
  return DrawItemLines(ctx.canvas, item, box.BottomLimit(), box.Top);
}

void DrawHeadingBlock(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  const MirrorScope mirror(ctx);
  const Settings& s = ctx.settings;
  const PageBox box = PageBoxOf(ctx);
  const int type = ctx.state.ActivityType;
  canvas.SetActivityFont(s.WLFontName, ActivityFontBold(s, type), ActivityFontSize(s, type));
  canvas.CurY = box.Top;
  const std::string& topic = ctx.list.Topic;

  if (s.WhichHeading != kSchoolHeading) {
    canvas.DrawMarkedText(topic, box.Width / 2 - canvas.TextWidthIn(topic) / 2, canvas.CurY);
    canvas.CurY += canvas.LineHeight;
    canvas.DrawText(s.TeacherName, box.Width / 2 - canvas.TextWidthIn(s.TeacherName) / 2,
                    canvas.CurY);
    canvas.CurY += canvas.LineHeight;
  } else {
    std::string left = s.TopLeft;
    if (s.HeadActName == 1) left += " - " + ActivityHeadingName(ctx.texts, type);
    // A right text that would run into the left one (a large font, a long
    // heading) goes on a line of its own below it.
    const auto ownLineIfTouching = [&](std::string_view leftText, double rightX) {
      const double leftEnd = box.Left + canvas.MarkedTextWidthIn(leftText);
      if (!Trim(leftText).empty() && leftEnd + kHeadingGap > rightX) canvas.CurY += canvas.LineHeight;
    };
    canvas.DrawMarkedText(left, box.Left, canvas.CurY - 0.03);

    // The teacher's copy carries the teacher's name where the pupil's name
    // line would be; with no name set that place stays empty.
    const bool teacher = s.WhichForm == kTeacherForm;
    const std::string& right = teacher ? s.TeacherName : s.TopRight;
    const double rightX = box.Width - box.Right - canvas.TextWidthIn(right);
    if (!Trim(right).empty()) ownLineIfTouching(left, rightX);
    if (teacher && s.TeachUseRed == 1) canvas.RedNext = true;
    canvas.DrawText(right, rightX, canvas.CurY - 0.03);
    canvas.CurY += canvas.LineHeight + 0.03;

    canvas.DrawMarkedText(topic, box.Left, canvas.CurY);
    const double bottomRightX = box.Width - box.Right - canvas.TextWidthIn(s.BottomRight);
    if (!Trim(s.BottomRight).empty()) ownLineIfTouching(topic, bottomRightX);
    canvas.DrawMarkedText(s.BottomRight, bottomRightX, canvas.CurY);
    canvas.CurY += canvas.LineHeight;
  }
  canvas.CurY += canvas.HeadGap;
}

std::string DirectionsText(const LayoutContext& ctx) {
  const InstructionTexts& t = ctx.texts;
  switch (ctx.state.ActivityType) {
    case kCryptoList:
      return t[6];
    case kFillIn:
      return t[11];
    case kJuggle:
      return t[14];
    case kMagicSquares:
      return Join({t[16], t[17], t[18]});
    case kMatching:
      // A mirrored page puts the descriptions on the left and the words on
      // the right; the default wording follows them. A teacher's own
      // wording is kept as written.
      if (ctx.canvas.PageRightToLeft) {
        const InstructionTexts& shipped = ShippedInstructionTexts(t.Language);
        if (t[20] == shipped[20] && t[21] == shipped[21]) {
          return PrintedLabel(t.Language, "MatchingDirectionsMirrored");
        }
      }
      return Join({t[20], t[21]});
    case kMultipleChoice:
      return Join({t[24], t[25]});
    case kSearchClues:
    case kSearchFirstLetter:
    case kSearchWords: {
      const int typeText = ctx.state.ActivityType == kSearchClues        ? 32
                           : ctx.state.ActivityType == kSearchFirstLetter ? 33
                                                                          : 34;
      std::string text = Join({ctx.settings.WSReverse == 1 ? t[28] : t[29], t[typeText], t[30]});
      if (!ctx.settings.WSHidden.empty()) text = Join({text, t[31]});
      return text;
    }
    default:
      return {};
  }
}

std::string PrintedDirectionsText(LayoutContext& ctx) {
  const bool pageRightToLeft = ctx.canvas.PageRightToLeft;
  ctx.canvas.PageRightToLeft = ListReadsRightToLeft(ctx.state);
  std::string text = DirectionsText(ctx);
  ctx.canvas.PageRightToLeft = pageRightToLeft;
  return text;
}

void DrawDirections(LayoutContext& ctx) {
  // Joined texts with an empty entry would start or end with a blank.
  const std::string text = Trim(DirectionsText(ctx));
  if (text.empty() || ctx.settings.WSRemDir == 1) return;
  PageCanvas& canvas = ctx.canvas;
  const MirrorScope mirror(ctx);
  DrawParagraph(canvas, text, canvas.TextLeft);
  canvas.CurY += canvas.HeadGap;
}

void DrawMarginGuide(LayoutContext& ctx) {
  PageCanvas& canvas = ctx.canvas;
  if (canvas.ShowPage <= 0) return;
  const PageBox box = PageBoxOf(ctx);
  const double left = box.Left - 0.06;
  const double right = box.Width - box.Right + 0.06;
  const double top = box.Top - 0.06;
  const double bottom = box.Height - box.Bottom + 0.06;
  // The guide belongs to whichever page is shown, not to a layout page.
  const int layoutPage = canvas.LayoutPage;
  canvas.LayoutPage = canvas.ShowPage;
  const bool red = ctx.settings.TeachUseRed == 1;
  canvas.RedNext = red;
  canvas.DrawLine(left, top, right, top);
  canvas.RedNext = red;
  canvas.DrawLine(left, bottom, right, bottom);
  canvas.RedNext = red;
  canvas.DrawLine(left, top, left, bottom);
  canvas.RedNext = red;
  canvas.DrawLine(right, top, right, bottom);
  canvas.RedNext = false;
  canvas.LayoutPage = layoutPage;
}

std::string FormOfSetLabel(int form, int forms, std::string_view language) {
  return PrintedLabel(language, "FormOfSet", {std::to_string(form), std::to_string(forms)});
}

void DrawFormOfSet(LayoutContext& ctx) {
  const ActivityState& state = ctx.state;
  PageCanvas& canvas = ctx.canvas;
  if (state.FormsInSet < 2 || canvas.ShowPage <= 0) return;
  // The label sits in the bottom margin, centred, in a small plain font, on
  // whichever page is shown; the drawer's font and position are restored.
  const PageCanvas kept = canvas;
  const int layoutPage = canvas.LayoutPage;
  canvas.LayoutPage = canvas.ShowPage;
  const PageBox box = PageBoxOf(ctx);
  canvas.SetActivityFont(ctx.settings.WLFontName, false, kFormLabelFontSize);
  const std::string label = FormOfSetLabel(state.FormInSet, state.FormsInSet, ctx.texts.Language);
  const double lowest = box.Height - ctx.printer.BottomOffsetInches() - canvas.LineHeight;
  const double y = std::max(0.0, std::min(box.BottomLimit() + 0.06, lowest));
  canvas.DrawText(label, box.Width / 2 - canvas.TextWidthIn(label) / 2, y);
  canvas.LayoutPage = layoutPage;
  canvas.LineHeight = kept.LineHeight;
  canvas.CellHeight = kept.CellHeight;
  canvas.HeadGap = kept.HeadGap;
  canvas.BodyGap = kept.BodyGap;
  canvas.CurY = kept.CurY;
  if (!kept.FontName.empty()) canvas.SelectTargetFont(kept.FontName, kept.FontBold, kept.FontSize);
}

LayoutOutcome DrawActivityPage(LayoutContext& ctx, Surface& surface, int pixelsPerInchX,
                               int pixelsPerInchY, int marginGuide) {
  PageCanvas& canvas = ctx.canvas;
  ConnectCanvas(canvas, ctx.printer, ctx.geometry, ctx.settings);
  canvas.BeginPass(surface, pixelsPerInchX, pixelsPerInchY);
  canvas.RedNext = false;
  canvas.PageDone = false;
  surface.SetColour(Colour::Black);
  surface.SetPenWidth(canvas.LineWidth);

  const ActivityState& state = ctx.state;
  if (state.BuildStatus != kBuildReady || state.WordsUsed < 1) return {};
  if (pixelsPerInchX <= 0 || pixelsPerInchY <= 0) {
    return {false,
            Translate("Layout", "The page could not be drawn: the surface has no usable scale.")};
  }

  canvas.ClearPage();
  MirrorPage(ctx, false);
  if (ctx.settings.Margins == 1 && marginGuide == kMarginGuideAllowed) DrawMarginGuide(ctx);
  // A right-to-left list reads from the right margin: the heading, the
  // directions and the rows of the list activities are mirrored. Grids,
  // cards and the square stay as they are.
  ctx.canvas.PageRightToLeft = ListReadsRightToLeft(state);

  const int type = state.ActivityType;
  switch (type) {
    case kBingo:
      SetBodyFont(ctx, ctx.settings.BingoFontSize);
      canvas.LineWidth = ctx.settings.BingoLine;
      DrawBingoPage(ctx);
      break;
    case kCryptoList:
    case kFillIn:
    case kJuggle:
    case kMagicSquares:
    case kMatching:
    case kMultipleChoice:
      SetBodyFont(ctx, ActivityFontSize(ctx.settings, type));
      canvas.LineWidth = ctx.settings.ActLine;
      MirrorPage(ctx, ctx.canvas.PageRightToLeft);
      DrawListActivity(ctx);
      MirrorPage(ctx, false);
      break;
    case kFlashCards:
      SetBodyFont(ctx, ctx.settings.FlashFontSize);
      canvas.LineWidth = ctx.settings.FlashLine;
      DrawFlashCards(ctx);
      break;
    case kSearchClues:
    case kSearchFirstLetter:
    case kSearchWords:
      canvas.LineWidth = ctx.settings.WSLine;
      DrawSearchGrid(ctx);
      {
        const MirrorScope mirror(ctx);
        DrawSearchClues(ctx);
      }
      break;
    default:
      break;
  }
  DrawFormOfSet(ctx);
  return canvas.Outcome();
}

}  // namespace lexi
