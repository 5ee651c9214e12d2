/*
 * Turns the current activity into quiz questions and writes them as a Moodle XML or GIFT file.
 * BuildQuiz refuses activity types with no quiz form, then makes one matching question for a whole
 * matching list, one multiple-choice question per item, or one short-answer question per item for
 * the other types. It numbers and names each question after the list's topic and checks it against
 * Moodle's minimum sizes. MoodleXml and Gift then write the finished Quiz, both passing marked
 * text through HtmlText. ExportActivityQuiz runs the refusal check, the build, the writing and an
 * atomic file write in that order, and stops with the message of the first step that fails.
 */
#include "output/quiz/quiz.h"

#include <algorithm>
#include <array>
#include <set>

#include "activities/catalogue.h"
#include "layout/draw_list_rows.h"
#include "layout/page_frame.h"
#include "text/file_io.h"
#include "text/letters.h"
#include "text/text.h"
#include "text/translate.h"
#include "text/unicode_text.h"

namespace lexi::quiz {
namespace {

// The first line of a GIFT file, for whoever opens it.
constexpr std::string_view kGiftHeader =
    "Lexiforge quiz in GIFT format: in Moodle, Question bank > Import > GIFT format";

// The blank of a fill-in question.
constexpr std::string_view kBlank = "__________";

// Moodle's matching type takes no fewer (its own form says so).
constexpr int kMatchingSubquestions = 2;
// Counts the word pairs and the extra clues together. Gift also uses it as the least number of
// pairs, because GIFT drops the extra clues.
constexpr int kMatchingAnswers = 3;
constexpr int kMultipleChoiceChoices = 2;

// Scans left to right and replaces matches that do not overlap; replaced text is never scanned
// again because `at` moves past each match. For example, Replace("a/b", "/", "//") gives "a//b".
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  std::string out;
  size_t at = 0;
  while (true) {
    const size_t hit = text.find(from, at);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(at, hit - at));
    out.append(to);
    at = hit + from.size();
  }
  out.append(text.substr(at));
  return out;
}

// Line breaks as one "\n", whatever the text held.
std::string UnifiedBreaks(std::string_view text) {
  // "\r\n" must be replaced first; otherwise each Windows break would turn into two "\n".
  return Replace(Replace(text, "\r\n", "\n"), "\r", "\n");
}

// Pads with zeros to the digit count of `total`, so that question names sort in order. For
// example, Padded(7, 12) gives "07". A total below 1 counts as 1, so the width is at least one
// digit.
std::string Padded(int number, int total) {
  std::string digits = std::to_string(number);
  const size_t width = std::to_string(std::max(total, 1)).size();
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

// The word list row an item came from: its word and clue, or the clue alone
// for an extra clue; 0 when the list does not hold it as it stands.
int RowOf(const WordList& list, std::string_view word, std::string_view clue) {
  // Row 0 is skipped. Clues are compared trimmed, and a row with no clue counts as an empty clue.
  // An empty `word` matches any row with that clue. When clues repeat, the first matching row
  // wins.
  for (size_t r = 1; r < list.Words.size(); ++r) {
    const std::string_view c = r < list.Clues.size() ? std::string_view(list.Clues[r]) : "";
    if (Trim(c) != Trim(clue)) continue;
    if (word.empty() || Trim(list.Words[r]) == Trim(word)) return static_cast<int>(r);
  }
  return 0;
}

// The heading and the reason are joined by "\r", the break the messages use.
std::string NotEnoughWords(const std::string& why) {
  return Translate("Activities", "Error - Not Enough Words") + "\r" + why;
}

// For the file's own comments, which stay English.
std::string Counted(size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The coded word as a question: a character the code leaves alone (a digit,
// a hyphen), a blank on paper, shows as itself, since the student has to type
// it and no code table says what it is.
std::string CodedWord(std::string_view plainWord, std::string_view coded) {
  // Works by grapheme position. Where the code holds a single space and the plain word has a
  // grapheme at the same index, that grapheme is shown. For example, plain "A-B" coded "X Z" gives
  // "X-Z". Spaces left at either end are trimmed.
  const std::vector<std::string_view> letters = Graphemes(plainWord);
  const std::vector<std::string_view> code = Graphemes(coded);
  std::string text;
  for (size_t k = 0; k < code.size(); ++k) {
    text += code[k] == " " && k < letters.size() ? letters[k] : code[k];
  }
  return Trim(text);
}

// Makes one question for the whole list. Pairs follow the word order, and each word takes the clue
// that AnswerOf gives for its row. Clues up to MatchTotal that no word takes become extra clues
// with an empty word. The question text is the directions, or the topic when there are no
// directions.
void AddMatching(const ActivityState& s, const WordList& list, std::string_view directions,
                 const std::string& topic, Quiz& quiz) {
  Question q;
  q.kind = QuestionKind::Matching;
  q.text = directions.empty() ? topic : std::string(directions);
  std::set<int> matched;
  for (int r = 1; r <= s.WordsUsed; ++r) {
    const int clue = AnswerOf(s, r);
    // Records every clue index a word uses, so the loop below can pick out only the unused ones.
    matched.insert(clue);
    MatchPair pair{ListItem(s.ActivityWords, r), Trim(ListItem(s.ActivityClues, clue)), 0};
    pair.row = RowOf(list, pair.word, pair.clue);
    q.feedback.push_back(pair.word + " \u2192 " + pair.clue);
    q.pairs.push_back(std::move(pair));
  }
  for (int c = 1; c <= s.MatchTotal; ++c) {
    if (matched.count(c)) continue;
    MatchPair extra{std::string(), Trim(ListItem(s.ActivityClues, c)), 0};
    extra.row = RowOf(list, std::string_view(), extra.clue);
    q.extraClues.push_back(std::move(extra));
  }
  quiz.questions.push_back(std::move(q));
}

// Makes one question per item. Choices come from ChoiceWords at the item's own index; an item with
// no entry there gets no choices, and TooShortForMoodle then refuses it.
void AddMultipleChoice(const ActivityState& s, Quiz& quiz) {
  for (int i = 1; i <= s.WordsUsed; ++i) {
    Question q;
    q.kind = QuestionKind::MultipleChoice;
    q.text = Trim(ListItem(s.ActivityClues, i));
    if (static_cast<size_t>(i) < s.ChoiceWords.size()) {
      for (const std::string& choice : s.ChoiceWords[static_cast<size_t>(i)]) {
        q.choices.push_back(choice);
      }
    }
    // AnswerOf is 1-based and choices are 0-based. Feedback is added only when the converted index
    // falls inside the choices, prefixed by the item's ActivityExtra entry.
    q.right = AnswerOf(s, i) - 1;
    if (q.right >= 0 && static_cast<size_t>(q.right) < q.choices.size()) {
      q.feedback.push_back(ListItem(s.ActivityExtra, i) + ". " +
                           q.choices[static_cast<size_t>(q.right)]);
    }
    quiz.questions.push_back(std::move(q));
  }
}

void AddShortAnswers(const ActivityState& s, const Settings& settings, Quiz& quiz) {
  const int type = s.ActivityType;
  for (int i = 1; i <= s.WordsUsed; ++i) {
    const std::string& word = ListItem(s.ActivityWords, i);
    const std::string clue = Trim(ListItem(s.ActivityClues, i));
    Question q;
    q.kind = QuestionKind::ShortAnswer;
    // The answer keeps only what PlainLetters returns, while feedback for fill-in and flash cards
    // shows the word as listed.
    q.answer = PlainLetters(word);
    switch (type) {
      case kFillIn: {
        // The blank as printed: with the word's first letter when the help asks for it.
        const std::string help =
            settings.BlankHelp == 1 ? std::string(FirstGraphemes(q.answer, 1)) : std::string();
        // For example, with BlankHelp 1, answer "cat" and clue "pet", the text is "c__________
        // pet".
        q.text = help + std::string(kBlank) + " " + clue;
        q.feedback.push_back(word);
        break;
      }
      case kFlashCards:
        q.text = clue;
        q.feedback.push_back(word);
        break;
      case kJuggle:
        q.text = Trim(ListItem(s.ActivityExtra, i));
        if (settings.JuggleClues == 1 && !clue.empty()) q.text += "\n" + clue;
        q.feedback.push_back(q.answer);
        break;
      case kCryptoList:
        // Takes the untrimmed clue entry, so that its graphemes line up by position with those of
        // the answer.
        q.text = CodedWord(q.answer, ListItem(s.ActivityClues, i));
        q.feedback.push_back(q.answer);
        break;
      // Other types leave the question text empty.
      default:
        break;
    }
    quiz.questions.push_back(std::move(q));
  }
}

// Returns the refusal message, or an empty string when the question is large enough. For example,
// two words plus one extra clue pass the matching check, but two words with no extra clue fail it
// because there are only two answers.
std::string TooShortForMoodle(const Question& q) {
  if (q.kind == QuestionKind::Matching) {
    const size_t answers = q.pairs.size() + q.extraClues.size();
    if (q.pairs.size() < kMatchingSubquestions || answers < kMatchingAnswers) {
      const int words = static_cast<int>(q.pairs.size());
      const int clues = static_cast<int>(answers);
      return NotEnoughWords(Args(
          Translate("Quiz",
                    "A matching question needs at least %1 words and %2 clues in all (extra clues "
                    "count); this one has %3 and %4."),
          {std::to_string(kMatchingSubquestions), std::to_string(kMatchingAnswers),
           Translate("Quiz", "%n word(s)", nullptr, words),
           Translate("Quiz", "%n clue(s)", nullptr, clues)}));
    }
  }
  if (q.kind == QuestionKind::MultipleChoice && q.choices.size() < kMultipleChoiceChoices) {
    return NotEnoughWords(
        Arg(Translate("Quiz", "A multiple-choice question needs at least %1 choices."),
            std::to_string(kMultipleChoiceChoices)));
  }
  return std::string();
}

// ---- HTML ----

// The notation tags, opening and closing.
constexpr std::array<std::string_view, 2> kTagNames = {"sub", "sup"};

// Only a right-to-left list is wrapped, in a div that sets the direction.
std::string Wrapped(const Quiz& quiz, const std::string& html) {
  return quiz.rightToLeft ? "<div dir=\"rtl\">" + html + "</div>" : html;
}

// Escapes each feedback line on its own and joins the lines with <br>.
std::string FeedbackHtml(const Quiz& quiz, const Question& q) {
  std::string html;
  for (const std::string& line : q.feedback) {
    if (!html.empty()) html += "<br>";
    html += HtmlText(line);
  }
  return Wrapped(quiz, html);
}

// ---- Moodle XML ----

void XmlText(std::string& out, const std::string& indent, const std::string& text) {
  // Every text element goes through Cdata, so the content needs no XML escaping.
  out += indent + "<text>" + Cdata(text) + "</text>\n";
}

void XmlHtmlElement(std::string& out, const std::string& indent, const char* element,
                    const std::string& html) {
  out += indent + "<" + element + " format=\"html\">\n";
  XmlText(out, indent + "  ", html);
  out += indent + "</" + element + ">\n";
}

// Writes the parts all three question types share; the caller adds the type's own elements and
// closes the question element.
void XmlQuestionHead(std::string& out, const Quiz& quiz, const Question& q, const char* type) {
  out += "  <question type=\"" + std::string(type) + "\">\n";
  out += "    <name>\n";
  XmlText(out, "      ", q.name);
  out += "    </name>\n";
  XmlHtmlElement(out, "    ", "questiontext", Wrapped(quiz, HtmlText(q.text)));
  XmlHtmlElement(out, "    ", "generalfeedback", FeedbackHtml(quiz, q));
  out += "    <defaultgrade>1</defaultgrade>\n";
  out += "    <penalty>0.3333333</penalty>\n";
  out += "    <hidden>0</hidden>\n";
}

// ---- GIFT ----

std::string GiftTitle(const Question& q) { return "::" + GiftEscape(q.name) + "::"; }

// Escaping for GIFT comes last, so that the "=" and quotes in the direction div are escaped as
// well.
std::string GiftHtml(const Quiz& quiz, std::string_view marked) {
  return GiftEscape(Wrapped(quiz, HtmlText(marked)));
}

std::string GiftFeedback(const Quiz& quiz, const Question& q) {
  // In GIFT, "####" marks the general feedback of a question.
  return "\t####" + GiftEscape(FeedbackHtml(quiz, q)) + "\n";
}

// Names the list row when RowOf found one, otherwise the item's 1-based position in the question.
std::string RowName(const MatchPair& pair, int item) {
  if (pair.row > 0) return Arg(Translate("Quiz", "Row %1"), pair.row);
  return Arg(Translate("Quiz", "Item %1"), item);
}

}  // namespace

// Returns an empty string for types that have a quiz form. Otherwise the message names the
// activity by its translated tool hint, or by a general name when the type is not in the
// catalogue.
std::string QuizRefusal(int activityType, ExportFormat format) {
  if (HasQuizForm(activityType)) return std::string();
  const ActivityInfo* info = FindActivity(activityType);
  const char* text =
      format == ExportFormat::Gift
          ? QT_TRANSLATE_NOOP("Quiz",
                              "%1 can not be saved as a GIFT quiz: only matching, multiple choice, "
                              "fill-in-the-blanks, juggle letters, crypto lists and flash cards "
                              "become quiz questions.")
          : QT_TRANSLATE_NOOP("Quiz",
                              "%1 can not be saved as a Moodle XML quiz: only matching, multiple "
                              "choice, fill-in-the-blanks, juggle letters, crypto lists and flash "
                              "cards become quiz questions.");
  const std::string name =
      info ? Translate("Activities", info->ToolHint.data()) : Translate("Quiz", "This activity");
  return Arg(Translate("Quiz", text), name);
}

QuizOutcome BuildQuiz(const ActivityState& s, const Settings& settings, const WordList& list,
                      std::string_view directions) {
  QuizOutcome out;
  // The check here always uses the Moodle XML wording; ExportActivityQuiz has already checked with
  // the target's own format before calling.
  const std::string refusal = QuizRefusal(s.ActivityType, ExportFormat::MoodleXml);
  if (!refusal.empty()) {
    out.refused = true;
    out.message = refusal;
    return out;
  }
  // This failure leaves `refused` false, so the caller can tell a missing activity apart from a
  // type that has no quiz form.
  if (s.BuildStatus != kBuildReady || s.WordsUsed < 1) {
    out.message = Translate("Session", "There is no activity to save.");
    return out;
  }
  // The topic is put on one line, because it goes into the category path and into every question
  // name. An empty topic falls back to "Topic".
  std::string topic = PlainLetters(Trim(UnifiedBreaks(list.Topic)));
  std::replace(topic.begin(), topic.end(), '\n', ' ');
  if (topic.empty()) topic = "Topic";
  // Moodle reads "/" as the step between categories; "//" is a "/" in a name.
  out.quiz.category = "Lexiforge/" + Replace(topic, "/", "//");
  out.quiz.rightToLeft = ListReadsRightToLeft(s);

  switch (s.ActivityType) {
    case kMatching: AddMatching(s, list, Trim(directions), topic, out.quiz); break;
    case kMultipleChoice: AddMultipleChoice(s, out.quiz); break;
    default: AddShortAnswers(s, settings, out.quiz); break;
  }
  // Questions are numbered only after all of them are built, so that Padded knows the total width.
  // The first question that is too small ends the build with ok false.
  const int total = static_cast<int>(out.quiz.questions.size());
  for (int n = 1; n <= total; ++n) {
    Question& q = out.quiz.questions[static_cast<size_t>(n - 1)];
    q.number = n;
    q.name = topic + " " + Padded(n, total);
    const std::string tooShort = TooShortForMoodle(q);
    if (!tooShort.empty()) {
      out.message = tooShort;
      return out;
    }
  }
  out.ok = true;
  return out;
}

// Lets only <sub> and <sup> through as tags, and escapes everything else. A closing tag is kept
// only when it closes the innermost open tag; otherwise its "<" and ">" are escaped as text. Tags
// still open at the end are closed. For example, "<sup>x" gives "<sup>x</sup>", and "a<b" gives
// "a&lt;b".
std::string HtmlText(std::string_view marked) {
  const std::string text = UnifiedBreaks(marked);
  std::string html;
  std::vector<std::string_view> open;
  size_t i = 0;
  while (i < text.size()) {
    bool tag = false;
    for (std::string_view name : kTagNames) {
      const std::string opening = "<" + std::string(name) + ">";
      const std::string closing = "</" + std::string(name) + ">";
      if (text.compare(i, opening.size(), opening) == 0) {
        html += opening;
        open.push_back(name);
        i += opening.size();
        tag = true;
      } else if (text.compare(i, closing.size(), closing) == 0 && !open.empty() &&
                 open.back() == name) {
        html += closing;
        open.pop_back();
        i += closing.size();
        tag = true;
      }
      if (tag) break;
    }
    if (tag) continue;
    // Works byte by byte. Multi-byte UTF-8 sequences pass through unchanged, since only ASCII
    // bytes are matched.
    const char c = text[i++];
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '\n': html += "<br>"; break;
      default: html += c; break;
    }
  }
  while (!open.empty()) {
    html += "</" + std::string(open.back()) + ">";
    open.pop_back();
  }
  return html;
}

std::string Cdata(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    // Drops control bytes other than tab, LF and CR, because XML 1.0 does not allow them in text.
    if (u < 0x20 && c != '\t' && c != '\n' && c != '\r') continue;
    kept += c;
  }
  // Any "]]>" in the text is split across two CDATA sections, so it cannot close the section
  // early.
  return "<![CDATA[" + Replace(kept, "]]>", "]]]]><![CDATA[>") + "]]>";
}

std::string GiftEscape(std::string_view text) {
  const std::string unified = UnifiedBreaks(text);
  std::string out;
  out.reserve(unified.size());
  for (const char c : unified) {
    switch (c) {
      // These are GIFT's special characters; a backslash makes each one literal.
      case '\\': case '~': case '=': case '#': case '{': case '}': case ':':
        out += '\\';
        out += c;
        break;
      // The break becomes the two characters "\n", so the text stays on one line of the file.
      case '\n': out += "\\n"; break;
      default: out += c; break;
    }
  }
  return out;
}

// In a Moodle short answer, "*" is a wildcard; escaping it makes it match only a literal asterisk.
std::string ShortAnswerText(std::string_view plain) { return Replace(plain, "*", "\\*"); }

FileText MoodleXml(const Quiz& quiz) {
  FileText file;
  std::string& out = file.bytes;
  out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
  // The category pseudo-question comes first, so the questions that follow are imported into that
  // category.
  out += "  <question type=\"category\">\n    <category>\n";
  XmlText(out, "      ", quiz.category);
  out += "    </category>\n  </question>\n";
  for (const Question& q : quiz.questions) {
    switch (q.kind) {
      case QuestionKind::Matching:
        XmlQuestionHead(out, quiz, q, "matching");
        // Moodle shuffles the clues in each word's menu; left in order the
        // menus would give the key away.
        out += "    <shuffleanswers>1</shuffleanswers>\n";
        for (const MatchPair& pair : q.pairs) {
          out += "    <subquestion format=\"html\">\n";
          XmlText(out, "      ", Wrapped(quiz, HtmlText(pair.word)));
          out += "      <answer>\n";
          XmlText(out, "        ", PlainLetters(pair.clue));
          out += "      </answer>\n    </subquestion>\n";
        }
        // A clue without a word: an answer no subquestion takes.
        for (const MatchPair& extra : q.extraClues) {
          out += "    <subquestion format=\"html\">\n";
          // The empty subquestion text is what marks this entry as an answer only.
          XmlText(out, "      ", std::string());
          out += "      <answer>\n";
          XmlText(out, "        ", PlainLetters(extra.clue));
          out += "      </answer>\n    </subquestion>\n";
        }
        break;
      case QuestionKind::MultipleChoice:
        XmlQuestionHead(out, quiz, q, "multichoice");
        out += "    <single>true</single>\n";
        // The printout's order and letters.
        out += "    <shuffleanswers>0</shuffleanswers>\n";
        out += "    <answernumbering>ABCD</answernumbering>\n";
        for (size_t k = 0; k < q.choices.size(); ++k) {
          const bool right = static_cast<int>(k) == q.right;
          out += std::string("    <answer fraction=\"") + (right ? "100" : "0") +
                 "\" format=\"html\">\n";
          XmlText(out, "      ", Wrapped(quiz, HtmlText(q.choices[k])));
          out += "    </answer>\n";
        }
        break;
      case QuestionKind::ShortAnswer:
        XmlQuestionHead(out, quiz, q, "shortanswer");
        out += "    <usecase>0</usecase>\n";
        out += "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n";
        XmlText(out, "      ", ShortAnswerText(q.answer));
        out += "    </answer>\n";
        break;
    }
    out += "  </question>\n";
  }
  out += "</quiz>\n";
  file.ok = true;
  return file;
}

FileText Gift(const Quiz& quiz) {
  FileText file;
  // Text is built in a local string and moved into the file only at the end. An early return
  // therefore leaves bytes empty and ok false.
  std::string out;
  out += "// " + std::string(kGiftHeader) + "\n";
  // The category line is read as it stands: no escapes.
  out += "$CATEGORY: " + Replace(quiz.category, "\n", " ") + "\n\n";
  for (const Question& q : quiz.questions) {
    out += GiftTitle(q) + "[html]" + GiftHtml(quiz, q.text) + " {\n";
    switch (q.kind) {
      case QuestionKind::Matching: {
        int item = 0;
        for (const MatchPair& pair : q.pairs) {
          ++item;
          for (const std::string* text : {&pair.word, &pair.clue}) {
            // Words and clues are checked before their line is written, since GIFT matching uses
            // "->" as its separator.
            if (text->find("->") != std::string::npos) {
              file.message = Args(Translate("Quiz",
                                            "%1 (\"%2\", \"%3\") holds \"->\", which GIFT reads as "
                                            "the arrow between a word and its clue, so the quiz "
                                            "would change. Save it as Moodle XML (.xml) instead."),
                                  {RowName(pair, item), pair.word, pair.clue});
              return file;
            }
          }
          // The word may carry sub/sup notation, so it goes through GiftHtml; the clue becomes
          // plain escaped letters.
          out += "\t=" + GiftHtml(quiz, pair.word) + " -> " +
                 GiftEscape(PlainLetters(pair.clue)) + "\n";
        }
        // Checked after the pairs are written. For example, two pairs with one extra clue pass the
        // Moodle check, but they fail here because GIFT drops the extra clue.
        if (q.pairs.size() < kMatchingAnswers) {
          file.message = NotEnoughWords(Args(
              Translate("Quiz",
                        "GIFT has no place for extra clues, so a matching question needs at least "
                        "%1 words there; this one has %2. Save it as Moodle XML (.xml) instead."),
              {std::to_string(kMatchingAnswers), std::to_string(q.pairs.size())}));
          return file;
        }
        break;
      }
      case QuestionKind::MultipleChoice:
        // "=" marks the right choice and "~" marks each wrong one, in the printout's order.
        for (size_t k = 0; k < q.choices.size(); ++k) {
          out += std::string("\t") + (static_cast<int>(k) == q.right ? "=" : "~") +
                 GiftHtml(quiz, q.choices[k]) + "\n";
        }
        break;
      case QuestionKind::ShortAnswer:
        // Only matching answers hold an arrow: GIFT would read a matching question.
        if (q.answer.find("->") != std::string::npos) {
          file.message =
              Args(Translate("Quiz",
                             "Question %1 (answer \"%2\") holds \"->\", which GIFT reads "
                             "as the arrow of a matching question, so the quiz would "
                             "change. Save it as Moodle XML (.xml) instead."),
                   {std::to_string(q.number), q.answer});
          return file;
        }
        out += "\t=" + GiftEscape(ShortAnswerText(q.answer)) + "\n";
        break;
    }
    out += GiftFeedback(quiz, q);
    out += "}\n";
    // The note is a GIFT comment line after the question, so importing it changes nothing.
    if (q.kind == QuestionKind::Matching && !q.extraClues.empty()) {
      out += "// GIFT has no place for extra clues: the " +
             Counted(q.extraClues.size(), "extra clue", "extra clues") +
             " of the printout are left out here (Moodle XML keeps them).\n";
    }
    out += "\n";
  }
  file.bytes = std::move(out);
  file.ok = true;
  return file;
}

QuizExportOutcome ExportActivityQuiz(const ExportTarget& target, const ActivityState& state,
                                     const Settings& settings, const WordList& list,
                                     std::string_view directions) {
  QuizExportOutcome out;
  // The path is worked out first, so the outcome carries it even when a later step fails.
  out.path = ExportPath(target, TextExportName(target.base, state.ActivityType,
                                               settings.WhichForm, settings.ActFileName));
  // The refusal uses the target's own format, so the message names the format that was asked for.
  const std::string refusal = QuizRefusal(state.ActivityType, target.format);
  if (!refusal.empty()) {
    out.refused = true;
    out.message = refusal;
    return out;
  }
  const QuizOutcome built = BuildQuiz(state, settings, list, directions);
  if (!built.ok) {
    out.refused = built.refused;
    out.message = built.message;
    return out;
  }
  const FileText file =
      target.format == ExportFormat::Gift ? Gift(built.quiz) : MoodleXml(built.quiz);
  if (!file.ok) {
    out.message = file.message;
    return out;
  }
  // The file is written only after the whole text has been built, so a refused quiz leaves any
  // existing file as it was.
  const FileOutcome written = WriteFileAtomically(out.path, file.bytes);
  if (!written.ok) {
    out.message = written.error;
    return out;
  }
  out.ok = true;
  return out;
}

}  // namespace lexi::quiz
