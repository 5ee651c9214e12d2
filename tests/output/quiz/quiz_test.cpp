/*
 * Exercises the quiz export from end to end. The escaping helpers turn activity text into HTML,
 * GIFT and CDATA forms. BuildQuiz turns an ActivityState and a WordList into a Quiz of questions.
 * Gift and MoodleXml turn that Quiz into file bytes, and ExportActivityQuiz writes one file.
 * BuildQuiz can succeed while a writer still refuses its Quiz, so the tests check the build
 * outcome and each format's FileText separately. Local helpers build 1-based arrays with an empty
 * slot 0, the layout every activity array here uses.
 */
#include "output/quiz/quiz.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/file_io.h"

namespace lexi::quiz {
namespace {

// Puts an empty slot 0 before the items, so item k sits at index k; Items({"a", "b"}) gives {"",
// "a", "b"}.
std::vector<std::string> Items(std::initializer_list<std::string> items) {
  std::vector<std::string> list{""};
  list.insert(list.end(), items);
  return list;
}

// Words and Clues are 1-based like the activity arrays, so WordCount counts the rows given, one
// less than each vector's size.
WordList ListOf(const std::string& topic, std::initializer_list<std::pair<std::string, std::string>> rows) {
  WordList list;
  list.Topic = topic;
  list.Words.assign(1, "");
  list.Clues.assign(1, "");
  for (const auto& [word, clue] : rows) {
    list.Words.push_back(word);
    list.Clues.push_back(clue);
  }
  list.WordCount = static_cast<int>(rows.size());
  return list;
}

// A matching quiz of the given words; the clue of word r is clue answers[r-1];
// clues beyond the words are extra.
ActivityState Matching(std::vector<std::string> words, std::vector<std::string> clues,
                       std::vector<int> answers) {
  ActivityState s;
  s.ActivityType = kMatching;
  s.ActivityWords.assign(1, "");
  s.ActivityWords.insert(s.ActivityWords.end(), words.begin(), words.end());
  s.ActivityClues.assign(1, "");
  s.ActivityClues.insert(s.ActivityClues.end(), clues.begin(), clues.end());
  // Answer r of the list becomes AnswerMap[r + 1], and entries past the words name the extra
  // clues: {2, 1, 3, 4} with two words pairs word 1 with clue 2 and word 2 with clue 1, leaving
  // clues 3 and 4 as extras.
  for (size_t r = 0; r < answers.size(); ++r) s.AnswerMap[r + 1] = answers[r];
  s.WordsUsed = static_cast<int>(words.size());
  s.MatchTotal = static_cast<int>(clues.size());
  return s;
}

// ActivityExtra is a copy of the words; the juggle test replaces it with the scrambled form it
// expects to see.
ActivityState ShortAnswers(int type, std::initializer_list<std::string> words,
                           std::initializer_list<std::string> clues) {
  ActivityState s;
  s.ActivityType = type;
  s.ActivityWords = Items(words);
  s.ActivityClues = Items(clues);
  s.ActivityExtra = Items(words);
  s.WordsUsed = static_cast<int>(words.size());
  return s;
}

// Only sub and sup tags survive HtmlText; an unclosed sub gets its closing tag; other tags and a
// stray closing tag are escaped; every kind of line break becomes <br>. The GIFT specials ~ = # {
// } : and backslash gain a backslash only in the GIFT column.
TEST(QuizEscaping, EachRuleAsATable) {
  struct Case {
    std::string in, html, gift;
  };
  const std::vector<Case> cases = {
      {"plain", "plain", "plain"},
      {"H<sub>2</sub>O", "H<sub>2</sub>O", "H<sub>2</sub>O"},
      {"x<sup>2</sup> < y & z > w", "x<sup>2</sup> &lt; y &amp; z &gt; w",
       "x<sup>2</sup> &lt; y &amp; z &gt; w"},
      {"<b>bold</b>", "&lt;b&gt;bold&lt;/b&gt;", "&lt;b&gt;bold&lt;/b&gt;"},
      {"open <sub>2", "open <sub>2</sub>", "open <sub>2</sub>"},
      {"stray </sup> close", "stray &lt;/sup&gt; close", "stray &lt;/sup&gt; close"},
      {"a ~ b = c # d { e } f : g \\ h", "a ~ b = c # d { e } f : g \\ h",
       "a \\~ b \\= c \\# d \\{ e \\} f \\: g \\\\ h"},
      {"line\nbreak\r\nand\rmore", "line<br>break<br>and<br>more", "line<br>break<br>and<br>more"},
      {"\"quoted\" -> arrow", "\"quoted\" -&gt; arrow", "\"quoted\" -&gt; arrow"},
      {"K\xC3\xB6ln \xCE\xB1\xCE\xB2 \xD7\xA9\xD7\x9C", "K\xC3\xB6ln \xCE\xB1\xCE\xB2 \xD7\xA9\xD7\x9C",
       "K\xC3\xB6ln \xCE\xB1\xCE\xB2 \xD7\xA9\xD7\x9C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(HtmlText(c.in), c.html);
    // GIFT escaping runs on the HTML form, so a kept sub tag's < stays as it is; the last row
    // checks that non-ASCII UTF-8 bytes pass both steps unchanged.
    EXPECT_EQ(GiftEscape(HtmlText(c.in)), c.gift);
  }
  // Plain texts (GIFT answers) keep their line breaks as \n.
  EXPECT_EQ(GiftEscape("a\nb\r\nc"), "a\\nb\\nc");
}

TEST(QuizEscaping, CdataAndShortAnswers) {
  // A ]]> inside the text ends the section after ]] and opens a new one before >, so x]]>y becomes
  // two sections; the tab is kept while the BEL control character is dropped.
  const std::vector<std::pair<std::string, std::string>> cdata = {
      {"", "<![CDATA[]]>"},
      {"a < b & c", "<![CDATA[a < b & c]]>"},
      {"x]]>y", "<![CDATA[x]]]]><![CDATA[>y]]>"},
      {"]]>]]>", "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>"},
      {"tab\tbell\x07", "<![CDATA[tab\tbell]]>"},
  };
  for (const auto& [in, out] : cdata) EXPECT_EQ(Cdata(in), out) << in;
  EXPECT_EQ(ShortAnswerText("a*b**"), "a\\*b\\*\\*");
  // Trace: 2*3=6 becomes 2\*3=6 from ShortAnswerText, then GiftEscape doubles that backslash and
  // escapes the = sign.
  EXPECT_EQ(GiftEscape(ShortAnswerText("2*3=6")), "2\\\\*3\\=6")
      << "the star's backslash is itself escaped for GIFT, which gives it back";
}

// Moon is row 1 and Sun row 2. AnswerMap[1] = 2 gives Moon clue 2, satellite, and AnswerMap[2] = 1
// gives Sun clue 1, star. Clues 3 and 4 belong to no word, so they become extraClues in clue
// order, and each pair or extra keeps its clue number as row.
TEST(BuildQuiz, MatchingPairsEachWordWithItsClueAndKeepsExtraClues) {
  const WordList list = ListOf("Solar/System", {{"Sun", "star"}, {"Moon", "satellite"},
                                                {"Mars", "red planet"}, {"Venus", "hottest"}});
  // Words Moon, Sun; clue order star(1) satellite(2) red planet(3) hottest(4).
  const ActivityState s =
      Matching({"Moon", "Sun"}, {"star", "satellite", "red planet", "hottest"}, {2, 1, 3, 4});
  const QuizOutcome out = BuildQuiz(s, Settings{}, list, "Match each word.");
  ASSERT_TRUE(out.ok) << out.message;
  // The category is a fixed prefix and the topic with its slash doubled; the question takes the
  // topic and a number as its name, and the instruction text passed in as its text.
  EXPECT_EQ(out.quiz.category, "Lexiforge/Solar//System");
  ASSERT_EQ(out.quiz.questions.size(), 1u);
  const Question& q = out.quiz.questions[0];
  EXPECT_EQ(q.name, "Solar/System 1");
  EXPECT_EQ(q.text, "Match each word.");
  ASSERT_EQ(q.pairs.size(), 2u);
  EXPECT_EQ(q.pairs[0].word, "Moon");
  EXPECT_EQ(q.pairs[0].clue, "satellite");
  EXPECT_EQ(q.pairs[0].row, 2);
  EXPECT_EQ(q.pairs[1].clue, "star");
  ASSERT_EQ(q.extraClues.size(), 2u);
  EXPECT_EQ(q.extraClues[0].clue, "red planet");
  EXPECT_EQ(q.extraClues[1].row, 4);
}

TEST(BuildQuiz, TooShortForMoodleSaysSoAsTheBuildDoes) {
  const WordList list = ListOf("T", {{"a", "1"}, {"b", "2"}});
  // Two words and two clues give two answers, one short of the three shown enough below; the
  // message's first line ends in a carriage return and names both counts.
  const QuizOutcome two = BuildQuiz(Matching({"a", "b"}, {"1", "2"}, {1, 2}), Settings{}, list, "");
  EXPECT_FALSE(two.ok);
  EXPECT_EQ(two.message.rfind("Error - Not Enough Words\r", 0), 0u) << two.message;
  EXPECT_NE(two.message.find("2 words and 2 clues"), std::string::npos) << two.message;
  // One extra clue makes three answers: enough for Moodle.
  EXPECT_TRUE(BuildQuiz(Matching({"a", "b"}, {"1", "2", "3"}, {1, 2, 3}), Settings{}, list, "").ok);
}

TEST(BuildQuiz, OtherActivitiesAreRefusedByName) {
  // Each of these activities is refused outright: ok is false, refused is true and the message
  // names Moodle XML.
  for (int type : {kBingo, kMagicSquares, kSearchClues, kSearchFirstLetter, kSearchWords}) {
    ActivityState s = ShortAnswers(type, {"a", "b"}, {"1", "2"});
    const QuizOutcome out = BuildQuiz(s, Settings{}, WordList{}, "");
    EXPECT_FALSE(out.ok);
    EXPECT_TRUE(out.refused);
    EXPECT_NE(out.message.find("can not be saved as a Moodle XML quiz"), std::string::npos)
        << out.message;
  }
  EXPECT_NE(QuizRefusal(kBingo, ExportFormat::Gift).find("Bingo Cards can not be saved as a GIFT"),
            std::string::npos);
}

TEST(BuildQuiz, ShortAnswersByActivity) {
  Settings settings;
  settings.BlankHelp = 1;
  settings.JuggleClues = 1;
  ActivityState fill = ShortAnswers(kFillIn, {"H<sub>2</sub>O"}, {"Water"});
  const Question f = BuildQuiz(fill, settings, WordList{}, "").quiz.questions.at(0);
  EXPECT_EQ(f.text, "H__________ Water") << "the blank with its help letter, then the clue";
  EXPECT_EQ(f.answer, "H2O") << "what a student types: plain letters";
  EXPECT_EQ(f.feedback.at(0), "H<sub>2</sub>O");

  ActivityState juggle = ShortAnswers(kJuggle, {"SUN"}, {"a star"});
  juggle.ActivityExtra = Items({" NUS "});
  const Question j = BuildQuiz(juggle, settings, WordList{}, "").quiz.questions.at(0);
  EXPECT_EQ(j.text, "NUS\na star");
  EXPECT_EQ(j.answer, "SUN");

  // Each question shows the coded clue and expects the word. Where the coded clue has a blank, the
  // word's own character shows: C and O code to A and B, while - and 2 are left as spaces in "AB
  // ".
  ActivityState crypto = ShortAnswers(kCryptoList, {"SUN", "CO-2"}, {"QRS", "AB  "});
  const QuizOutcome coded = BuildQuiz(crypto, settings, WordList{}, "");
  EXPECT_EQ(coded.quiz.questions.at(0).text, "QRS");
  EXPECT_EQ(coded.quiz.questions.at(0).answer, "SUN");
  EXPECT_EQ(coded.quiz.questions.at(1).text, "AB-2") << "what the code leaves alone shows";

  ActivityState flash = ShortAnswers(kFlashCards, {"Sun"}, {"our star"});
  const QuizOutcome many = BuildQuiz(flash, settings, ListOf("Sky", {}), "");
  EXPECT_EQ(many.quiz.questions.at(0).text, "our star");
  EXPECT_EQ(many.quiz.questions.at(0).answer, "Sun");
  EXPECT_EQ(many.quiz.questions.at(0).name, "Sky 1");
}

TEST(QuizFiles, MultipleChoiceKeepsThePrintedOrderAndOneRightAnswer) {
  ActivityState s;
  s.ActivityType = kMultipleChoice;
  s.WordsUsed = 1;
  s.ActivityClues = Items({"2 = 1 + 1?"});
  s.ActivityExtra = Items({"C"});
  // Slot 1 holds the four options in printed order; AnswerMap[1] = 3 marks the third, two, as the
  // one right option.
  s.ChoiceWords = {{}, {"one", "a~b", "two", "{x}"}};
  s.AnswerMap[1] = 3;
  const QuizOutcome out = BuildQuiz(s, Settings{}, ListOf("Maths", {}), "");
  ASSERT_TRUE(out.ok);
  const std::string gift = Gift(out.quiz).bytes;
  // Wrong options start with ~ and the right one with =, texts are GIFT-escaped, and the ####
  // feedback joins the answer letter from ActivityExtra with the right option.
  EXPECT_NE(gift.find("::Maths 1::[html]2 \\= 1 + 1? {\n\t~one\n\t~a\\~b\n\t=two\n\t~\\{x\\}\n"
                      "\t####C. two\n}\n"),
            std::string::npos)
      << gift;
  const std::string xml = MoodleXml(out.quiz).bytes;
  EXPECT_NE(xml.find("<answer fraction=\"100\" format=\"html\">\n      <text><![CDATA[two]]>"),
            std::string::npos)
      << xml;
  EXPECT_NE(xml.find("<shuffleanswers>0</shuffleanswers>"), std::string::npos);
}

TEST(QuizFiles, GiftRefusesAnArrowAndNamesTheRow) {
  // Row 2's word holds ->, the text GIFT matching puts between a word and its clue, as the =a -> 3
  // lines below show.
  const WordList list =
      ListOf("T", {{"a", "1"}, {"b->c", "2"}, {"d", "3"}, {"e", "4"}});
  const ActivityState s = Matching({"a", "b->c", "d"}, {"1", "2", "3", "4"}, {1, 2, 3});
  const QuizOutcome out = BuildQuiz(s, Settings{}, list, "Match.");
  ASSERT_TRUE(out.ok);
  const FileText gift = Gift(out.quiz);
  // The writer refuses the whole file: no bytes come back, and the message names the row and
  // points to Moodle XML.
  EXPECT_FALSE(gift.ok);
  EXPECT_TRUE(gift.bytes.empty());
  EXPECT_NE(gift.message.find("Row 2"), std::string::npos) << gift.message;
  EXPECT_NE(gift.message.find("Moodle XML"), std::string::npos) << gift.message;
  // Moodle XML holds it: the word is HTML and the clue its own element.
  const FileText xml = MoodleXml(out.quiz);
  EXPECT_TRUE(xml.ok);
  EXPECT_NE(xml.bytes.find("<![CDATA[b-&gt;c]]>"), std::string::npos) << xml.bytes;
}

TEST(QuizFiles, GiftRefusesAnArrowInAShortAnswer) {
  // Juggle makes one short-answer question per word, so the arrow in word 1 is reported as
  // Question 1.
  const ActivityState s = ShortAnswers(kJuggle, {"A->B", "C"}, {"", ""});
  const QuizOutcome out = BuildQuiz(s, Settings{}, ListOf("T", {}), "");
  ASSERT_TRUE(out.ok);
  const FileText gift = Gift(out.quiz);
  EXPECT_FALSE(gift.ok);
  EXPECT_NE(gift.message.find("Question 1"), std::string::npos) << gift.message;
  EXPECT_TRUE(MoodleXml(out.quiz).ok);
}

TEST(QuizFiles, GiftLeavesExtraCluesOutAndSaysSo) {
  const ActivityState s = Matching({"a", "b", "c"}, {"1", "2", "3", "4"}, {3, 1, 2});
  const QuizOutcome out = BuildQuiz(s, Settings{}, ListOf("T", {}), "Match.");
  const FileText gift = Gift(out.quiz);
  ASSERT_TRUE(gift.ok) << gift.message;
  // Answers {3, 1, 2} give a -> 3, b -> 1 and c -> 2; clue 4 is the extra, missing from the pairs
  // and counted in a comment after the closing brace.
  EXPECT_NE(gift.bytes.find("\t=a -> 3\n\t=b -> 1\n\t=c -> 2\n"), std::string::npos) << gift.bytes;
  EXPECT_EQ(gift.bytes.find("-> 4"), std::string::npos);
  EXPECT_NE(gift.bytes.find("}\n// GIFT has no place for extra clues: the 1 extra clue"),
            std::string::npos)
      << gift.bytes;
  // Two words and an extra clue suit Moodle XML, not GIFT.
  const ActivityState two = Matching({"a", "b"}, {"1", "2", "3"}, {1, 2, 3});
  const FileText short2 = Gift(BuildQuiz(two, Settings{}, ListOf("T", {}), "M").quiz);
  EXPECT_FALSE(short2.ok);
  // BuildQuiz accepts three answers, but GIFT drops the extra clue and is left with two pairs, so
  // the writer reports Not Enough Words itself.
  EXPECT_EQ(short2.message.rfind("Error - Not Enough Words", 0), 0u);
}

TEST(QuizFiles, RightToLeftListsGetTheirDirection) {
  ActivityState s = ShortAnswers(kFlashCards, {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"},
                                 {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D"});
  const QuizOutcome out = BuildQuiz(s, Settings{}, ListOf("T", {}), "");
  // The UTF-8 word makes BuildQuiz mark the quiz right to left; both writers then wrap the text in
  // a div with dir rtl, and GIFT escapes its = sign.
  ASSERT_TRUE(out.quiz.rightToLeft);
  EXPECT_NE(MoodleXml(out.quiz).bytes.find("<![CDATA[<div dir=\"rtl\">"), std::string::npos);
  EXPECT_NE(Gift(out.quiz).bytes.find("[html]<div dir\\=\"rtl\">"), std::string::npos);
}

TEST(QuizExport, WritesOneFileNamedAsTheTextExportOrNothing) {
  const auto dir = std::filesystem::temp_directory_path() / "lexi_quiz_export_test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  Settings settings;
  // ActFileName 1 adds codes for the activity and WhichForm to the base name, giving unit4-MA-S
  // here.
  settings.ActFileName = 1;
  settings.WhichForm = 1;
  const WordList list = ListOf("T", {{"a", "1"}, {"b->c", "2"}, {"d", "3"}});
  const ActivityState s = Matching({"a", "b->c", "d"}, {"1", "2", "3"}, {1, 2, 3});

  const QuizExportOutcome xml =
      ExportActivityQuiz({dir, "unit4", ExportFormat::MoodleXml}, s, settings, list, "M");
  ASSERT_TRUE(xml.ok) << xml.message;
  EXPECT_EQ(xml.path, dir / "unit4-MA-S.xml");
  EXPECT_TRUE(std::filesystem::exists(xml.path));

  const QuizExportOutcome gift =
      ExportActivityQuiz({dir, "unit4", ExportFormat::Gift}, s, settings, list, "M");
  // The arrow in row 2 makes GIFT refuse; the outcome still reports the path it would have used,
  // with the .gift.txt extension.
  EXPECT_FALSE(gift.ok);
  EXPECT_EQ(gift.path, dir / "unit4-MA-S.gift.txt");
  EXPECT_FALSE(std::filesystem::exists(gift.path)) << "a changed quiz is never written";
  // Only the XML file remains: the failed GIFT export leaves neither its target nor any other file
  // behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir),
                          std::filesystem::directory_iterator()),
            1)
      << "no temporary file left";
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lexi::quiz
