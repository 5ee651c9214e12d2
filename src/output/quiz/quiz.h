// A built activity as questions for a learning platform, and the two files
// it is written as: Moodle XML and GIFT. The questions are the activity as
// built (same items, choices and order as its printout); each writer applies
// the escaping its format's importer undoes, and refuses, with a message,
// whatever its format cannot hold without changing the quiz.
//
// Texts are UTF-8. Words and clues are plain text with the notation tags
// "<sub>", "</sub>", "<sup>", "</sup>"; they become HTML wherever the format
// shows HTML, and plain letters wherever it compares what a student types.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "activities/activity_state.h"
#include "output/export_names.h"
#include "settings/settings_values.h"
#include "wordlist/word_list.h"

namespace lexi::quiz {

enum class QuestionKind { Matching, MultipleChoice, ShortAnswer };

struct MatchPair {
  std::string word;  // marked-up text; empty for an extra clue
  std::string clue;  // marked-up text
  int row = 0;       // the word list row it came from, 0 when not found
};

struct Question {
  QuestionKind kind = QuestionKind::ShortAnswer;
  int number = 0;          // 1, 2, ... in the file
  std::string name;        // topic and number, plain text
  std::string text;        // marked-up text
  // Multiple choice: the choices as printed (A to D), right is 0-based.
  std::vector<std::string> choices;
  int right = 0;
  // Matching: word and clue of each word row, then the clues that match no word.
  std::vector<MatchPair> pairs;
  std::vector<MatchPair> extraClues;
  // Short answer: what the student types, plain letters.
  std::string answer;
  // General feedback: the right answer, one marked-up line each.
  std::vector<std::string> feedback;
};

struct Quiz {
  std::string category;  // "Lexiforge/<topic>", a "/" in the topic doubled
  bool rightToLeft = false;
  std::vector<Question> questions;
};

struct QuizOutcome {
  bool ok = false;
  bool refused = false;  // the activity has no quiz form (a notice, not a failure)
  std::string message;
  Quiz quiz;
};

// The questions of the built activity: matching, multiple choice, fill-in,
// juggle letters, crypto list and flash cards. Other activities are refused;
// a matching quiz or multiple choice too short for Moodle gives "Error - Not
// Enough Words" and what it needs.
// directions: the activity's directions as printed (the matching
// question's text).
QuizOutcome BuildQuiz(const ActivityState& state, const Settings& settings, const WordList& list,
                      std::string_view directions);

// ---- Escaping, one rule each ----

// Marked-up text as HTML: &, < and > escaped, the notation tags kept (a tag
// left open is closed at the end, a closing tag with nothing open is text),
// line breaks as <br>.
std::string HtmlText(std::string_view marked);
// One CDATA section holding text; "]]>" inside is split across two sections
// so that it cannot end the first. Characters XML 1.0 cannot carry at all
// (C0 controls other than tab, line feed and carriage return) are left out.
std::string Cdata(std::string_view text);
// Text for GIFT: \ ~ = # { } : escaped with a backslash, line breaks as \n.
std::string GiftEscape(std::string_view text);
// A short answer for Moodle's matcher, where * is a wildcard: \* for a star.
std::string ShortAnswerText(std::string_view plain);

// ---- The two files ----

struct FileText {
  bool ok = false;
  std::string message;  // why nothing can be written
  std::string bytes;    // UTF-8, no byte order mark, LF line ends
};

FileText MoodleXml(const Quiz& quiz);
// Refuses a matching pair that holds "->", which GIFT reads as the arrow
// between a word and its clue, naming its row; a short answer holding "->",
// which GIFT would read as a matching question; and a matching quiz that
// keeps fewer than three pairs once the extra clues GIFT cannot hold are left
// out.
FileText Gift(const Quiz& quiz);

struct QuizExportOutcome {
  bool ok = false;
  bool refused = false;
  std::string message;
  std::filesystem::path path;  // the file written (or that would have been)
};

// The ".xml" or ".gift.txt" export: one file in the target's folder, named
// as the text export names its file, written atomically; nothing is written
// when the quiz is refused.
QuizExportOutcome ExportActivityQuiz(const ExportTarget& target, const ActivityState& state,
                                     const Settings& settings, const WordList& list,
                                     std::string_view directions);

// Why the activity cannot be saved in the format, or empty when it can.
std::string QuizRefusal(int activityType, ExportFormat format);

}  // namespace lexi::quiz
