// Whole text forms of small activities, checked against files in
// tests/data/output/.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures.h"
#include "output/text_form.h"

namespace lexi {
namespace {

using testing::BaseSettings;
using testing::CryptoState;
using testing::ExpectGolden;
using testing::Items;
using testing::Topic;

// Built once at static start-up and shared by every test here.
const InstructionTexts kTexts = DefaultInstructionTexts();
const WordList kList = Topic("Weather Words");

// Nine words with their clues; clue j belongs to word j.
const std::vector<std::string> kWords = {"",     "RAIN",  "SNOW",    "HAIL", "FOG",
                                         "WIND", "SLEET", "THUNDER", "DEW",  "FROST"};
// Index 0 is empty so clue j lines up with word j; tests pick clues by word number, as kClues[6]
// for SLEET.
const std::vector<std::string> kClues = {"",
                                         "Water falling from clouds in drops",
                                         "Frozen flakes",
                                         "Balls of ice",
                                         "Cloud at ground level",
                                         "Moving air",
                                         "Rain and snow mixed together as it falls",
                                         "Sound after lightning",
                                         "Morning drops on grass",
                                         "Thin ice on cold surfaces"};

TEST(TextFormGolden, CryptoListStudentWithHelp) {
  // The same coded state yields both the student golden file and, with WhichForm 2, the teacher
  // one.
  const ActivityState st =
      CryptoState({"SUNNY", "RAIN", "CLOUD", "STORM", "FOG"}, "MYSTICALFOGRDNU");
  Settings s = BaseSettings();
  s.CryptoHelp = 3;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "crypto_student.txt");
  s.WhichForm = 2;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "crypto_teacher.txt");
}

TEST(TextFormGolden, FillInTeacherAtWidth60) {
  ActivityState st;
  st.ActivityType = kFillIn;
  st.ActivityWords = Items({"SLEET", "FOG", "THUNDER"});
  // Lengthened so this clue has to wrap at the 60-column width.
  st.ActivityClues = Items({kClues[6] + ", often in the coldest months of the winter season",
                            kClues[4], kClues[7]});
  st.WordsUsed = 3;
  Settings s = BaseSettings();
  s.TextLine = 60;
  s.WhichForm = 2;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "fillin_teacher_w60.txt");
}

TEST(TextFormGolden, JuggleStudentWithClues) {
  ActivityState st;
  st.ActivityType = kJuggle;
  st.ActivityWords = Items({"RAIN", "THUNDER", "FOG"});
  st.ActivityClues = Items({kClues[1], kClues[7], kClues[4]});
  // The scrambled forms shown to the student, one per word.
  st.ActivityExtra = Items({"NIAR", "DNUTERH", "GOF"});
  st.WordsUsed = 3;
  Settings s = BaseSettings();
  s.JuggleHelp = 1;
  s.JuggleClues = 1;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "juggle_student.txt");
}

TEST(TextFormGolden, MagicSquareStudentWithHelp) {
  ActivityState st;
  st.ActivityType = kMagicSquares;
  // Cell i holds word map[i], and AnswerMap[i] = map[i] names the clue of that word: cell 1 holds
  // kWords[8], DEW, whose clue is clue 8.
  const int map[] = {0, 8, 1, 6, 3, 5, 7, 4, 9, 2};  // template "HAFCEGDIB"
  st.ActivityWords.assign(1, "");
  for (int i = 1; i <= 9; ++i) {
    st.AnswerMap[static_cast<size_t>(i)] = map[i];
    st.ActivityWords.push_back(kWords[static_cast<size_t>(map[i])]);
  }
  // All nine clues, in word order, so clue j still belongs to word j.
  st.ActivityClues = kClues;
  st.WordsUsed = 9;
  Settings s = BaseSettings();
  s.MagicSize = 3;
  s.MagicHelp = 2;
  s.MagicClueCnt = 2;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "magic_student.txt");
  s.WhichForm = 2;
  // WhichHeading 1 gives the teacher copy the General heading.
  s.WhichHeading = 1;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "magic_teacher_general.txt");
}

TEST(TextFormGolden, MatchingTeacherWithExtraClue) {
  ActivityState st;
  st.ActivityType = kMatching;
  // Row r shows kWords[order[r]] and its right clue is clue order[r]: row 1 shows HAIL, whose clue
  // is 3, Balls of ice. With WordsUsed 4 only four word rows show, and clue 4, answered by no
  // shown row, is the extra that ActExtra 1 keeps in the list.
  const int order[] = {0, 3, 1, 5, 2, 4};
  st.ActivityWords.assign(1, "");
  st.ActivityClues.assign(1, "");
  for (int r = 1; r <= 5; ++r) {
    st.AnswerMap[static_cast<size_t>(r)] = order[r];
    st.ActivityWords.push_back(kWords[static_cast<size_t>(order[r])]);
    st.ActivityClues.push_back(kClues[static_cast<size_t>(r)]);
  }
  st.WordsUsed = 4;
  st.MatchTotal = 5;
  Settings s = BaseSettings();
  s.WhichForm = 2;
  s.ActExtra = 1;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "matching_teacher.txt");
}

TEST(TextFormGolden, MultipleChoice) {
  ActivityState st;
  st.ActivityType = kMultipleChoice;
  st.ActivityClues = Items({kClues[6], kClues[2], kClues[9]});
  st.ActivityWords = Items({"A. RAIN    B. SLEET    C. FOG    D. DEW",
                            "A. HAIL    B. WIND    C. SNOW    D. FROST",
                            "A. FROST    B. THUNDER    C. RAIN    D. SNOW"});
  // The letters of the right options; AnswerMap holds the same answers as positions, B being 2.
  st.ActivityExtra = Items({"B", "C", "A"});
  st.AnswerMap[1] = 2;
  st.AnswerMap[2] = 3;
  st.AnswerMap[3] = 1;
  st.WordsUsed = 3;
  Settings s = BaseSettings();
  s.TextLine = 50;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "multiple_choice_student_w50.txt");
  s.WhichForm = 2;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "multiple_choice_teacher_w50.txt");
}

// Builds an 8 by 6 word search, column first in each grid index, with its key, its student grid
// and three clues.
ActivityState SearchState() {
  ActivityState st;
  st.ActivityType = kSearchClues;
  for (auto& column : st.KeyGrid) column.fill(kEmptyCell);
  auto put = [&](int c, int r, char letter) {
    st.KeyGrid[static_cast<size_t>(c)][static_cast<size_t>(r)] = std::string(1, letter);
  };
  const std::string rain = "RAIN", fog = "FOG", snow = "SNOW";
  // RAIN runs across row 2 from column 2, FOG down column 7 from row 1, and SNOW diagonally down
  // from column 1, row 3.
  for (int k = 0; k < 4; ++k) put(2 + k, 2, rain[static_cast<size_t>(k)]);   // H
  for (int k = 0; k < 3; ++k) put(7, 1 + k, fog[static_cast<size_t>(k)]);    // V
  for (int k = 0; k < 4; ++k) put(1 + k, 3 + k, snow[static_cast<size_t>(k)]);  // U
  const std::string consonants = "BCDFGHJKLMNPQRSTVWXYZ";
  size_t next = 0;
  // The student grid copies the placed letters. Every other key cell then becomes a space, and its
  // student cell takes the next consonant, cycling through the 21, so the filler adds no vowels.
  st.StudentGrid = st.KeyGrid;
  for (int r = 1; r <= 6; ++r) {
    for (int c = 1; c <= 8; ++c) {
      GridCell& key = st.KeyGrid[static_cast<size_t>(c)][static_cast<size_t>(r)];
      if (key == kEmptyCell) key = " ";
      GridCell& shown = st.StudentGrid[static_cast<size_t>(c)][static_cast<size_t>(r)];
      shown = key == GridCell(" ") ? GridCell(std::string(1, consonants[next++ % consonants.size()]))
                                   : key;
    }
  }
  st.ActivityExtra = Items({"Cloud at ground level (3)", "Frozen flakes (4)",
                            "Water falling from clouds in drops of many sizes (4)"});
  st.WordsUsed = 3;
  return st;
}

TEST(TextFormGolden, WordSearchWithClues) {
  const ActivityState st = SearchState();
  Settings s = BaseSettings();
  s.WSTotalCols = 8;
  s.WSTotalRows = 6;
  s.CWPClueCol = 2;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "search_clues_student.txt");
  s.WhichForm = 2;
  // The teacher copy has one clue column instead of two and drops the activity name from the
  // heading.
  s.CWPClueCol = 1;
  s.HeadActName = 0;
  ExpectGolden(BuildActivityText(st, s, kTexts, kList), "search_clues_teacher.txt");
}

}  // namespace
}  // namespace lexi
