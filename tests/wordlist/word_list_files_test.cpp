/*
 * Exercises the file layer of the word list: writing and reading the .wlc CSV form and the older
 * .WL form, importing plain text, merging another file into a list, and writing an HTML table.
 * Each test works in a fresh TempFolder. WLDrive, WLName1 and WordListExt on the list name the
 * file, and an empty drive falls back to the folder passed as the second argument. The checks fix
 * the exact bytes on disk, the choice between UTF-8 and Windows-1252, the refusal of input that is
 * not text, and that a failed write or merge leaves the list and any existing file unchanged.
 */
#include "wordlist/word_list_files.h"

#include <gtest/gtest.h>

#include "test_support.h"

namespace lexi {
namespace {

namespace fs = std::filesystem;
using testing::MakeList;
using testing::ReadBytes;
using testing::Rows;
using testing::RowsOf;
using testing::TempFolder;
using testing::WriteBytes;

// LEXI_WORDLIST_DATA names the folder holding the sample fixtures read by the last test.
const fs::path kData = LEXI_WORDLIST_DATA;

class WordListFiles : public ::testing::Test {
 protected:
  // A list named `name` in the temporary folder.
  WordList Named(WordList list, const std::string& name, const std::string& ext) {
    // drive() ends with '/', so the file read or written is the temporary folder plus name plus
    // extension.
    list.WLDrive = dir.drive();
    list.WLName1 = name;
    list.WordListExt = ext;
    return list;
  }
  // ReadWlc and ReadLegacy write the given bytes to a file named in, read it back with an empty
  // default folder, and hand back the outcome only if asked.
  WordList ReadWlc(const std::string& bytes, ReadOutcome* outcome = nullptr) {
    WriteBytes(dir / "in.wlc", bytes);
    WordList list = Named({}, "in", ".wlc");
    const ReadOutcome r = ReadWlcFile(list, {});
    if (outcome) *outcome = r;
    return list;
  }
  WordList ReadLegacy(const std::string& bytes, ReadOutcome* outcome = nullptr) {
    // The file is written as in.WL while the list asks for .wl. This relies on the legacy reader
    // finding the file whatever the case of its extension.
    WriteBytes(dir / "in.WL", bytes);
    WordList list = Named({}, "in", ".wl");
    const ReadOutcome r = ReadLegacyWlFile(list, {});
    if (outcome) *outcome = r;
    return list;
  }
  TempFolder dir;
};

TEST_F(WordListFiles, WlcIsWrittenAsSpecifiedBytes) {
  WordList list =
      Named(MakeList({{"cat", "a small pet"}, {"a\"b", ""}, {"x,y", "z"}}, "Pets", "for grade 2"),
            "pets", ".wlc");
  list.Modified = true;
  const WriteOutcome w = WriteWlcFile(list, {});
  ASSERT_TRUE(w.ok) << w.message;
  EXPECT_TRUE(w.written);
  EXPECT_EQ(w.path, dir / "pets.wlc");
  // The topic comes first, then the extra info quoted because it holds blanks, with CRLF line
  // ends. A field with blanks, commas or quotes is quoted and an inner quote is doubled. An empty
  // clue leaves the word alone on its line, with no comma.
  EXPECT_EQ(ReadBytes(dir / "pets.wlc"),
            "Pets,\"for grade 2\"\r\ncat,\"a small pet\"\r\n\"a\"\"b\"\r\n\"x,y\",z\r\n");
  EXPECT_FALSE(list.Modified);
}

TEST_F(WordListFiles, WlcRoundTripKeepsRowsTopicAndExtraInfo) {
  const Rows rows = {{"a, b", "with \"quotes\", commas"},
                     {"\"", ""},
                     {"caf\u00E9", "\u20AC 5"},
                     {"H<sub>2</sub>O", "water"}};
  WordList list = Named(MakeList(rows, "The \"Topic\", here", "extra, info"), "rt", ".wlc");
  ASSERT_TRUE(WriteWlcFile(list, {}).ok);
  WordList back = Named({}, "rt", ".wlc");
  ASSERT_TRUE(ReadWlcFile(back, {}).ok);
  EXPECT_EQ(RowsOf(back), rows);
  EXPECT_EQ(back.Topic, "The \"Topic\", here");
  EXPECT_EQ(back.ExtraInfo, "extra, info");
  // Reading rebuilds the empty placeholder in slot 0.
  EXPECT_EQ(back.Words[0], "");
  EXPECT_EQ(back.Clues[0], "");
}

TEST_F(WordListFiles, BlanksInsideQuotedFieldsDoNotSurvive) {
  // Blanks at the ends of a field are trimmed on read even inside quotes, so " ox " comes back as
  // "ox".
  WordList list = Named(MakeList({{" ox ", "  beast  "}}), "b", ".wlc");
  ASSERT_TRUE(WriteWlcFile(list, {}).ok);
  WordList back = Named({}, "b", ".wlc");
  ReadWlcFile(back, {});
  EXPECT_EQ(RowsOf(back), (Rows{{"ox", "beast"}}));
}

// An empty topic becomes "Topic" both in the file and in the list itself.
TEST_F(WordListFiles, EmptyTopicIsWrittenAsTopic) {
  WordList list = Named(MakeList({{"ox", ""}}, ""), "t", ".wlc");
  ASSERT_TRUE(WriteWlcFile(list, {}).ok);
  EXPECT_EQ(ReadBytes(dir / "t.wlc"), "Topic\r\nox\r\n");
  EXPECT_EQ(list.Topic, "Topic");
}

// A list without a name, or without a row, writes nothing, yet the outcome is still ok. The folder
// stays empty afterwards.
TEST_F(WordListFiles, WriterNeedsANameAndARow) {
  for (WordList list :
       {Named(MakeList({{"ox", ""}}), "", ".wlc"), Named(MakeList({}), "n", ".wlc")}) {
    const WriteOutcome w = WriteWlcFile(list, {});
    EXPECT_TRUE(w.ok);
    EXPECT_FALSE(w.written);
    EXPECT_FALSE(WriteLegacyWlFile(list, {}).written);
  }
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A target folder that does not exist makes both writers fail with the system's message. Neither
// the default topic nor the clearing of Modified is applied.
TEST_F(WordListFiles, FailedWriteChangesNothing) {
  WordList list = MakeList({{"ox", ""}}, "");
  list.WLDrive = (dir / "missing").string() + "/";
  list.WLName1 = "x";
  list.WordListExt = ".wlc";
  list.Modified = true;
  for (auto write : {WriteWlcFile, WriteLegacyWlFile}) {
    const WriteOutcome w = write(list, {});
    EXPECT_FALSE(w.ok);
    EXPECT_NE(w.message.find("No such file or directory"), std::string::npos) << w.message;
    EXPECT_EQ(list.Topic, "");
    EXPECT_TRUE(list.Modified);
  }
}

// With an empty WLDrive, the folder passed as the second argument is used.
TEST_F(WordListFiles, WritesIntoTheDefaultFolderWhenDriveIsEmpty) {
  WordList list = MakeList({{"ox", ""}});
  list.WLName1 = "d";
  list.WordListExt = ".wlc";
  ASSERT_TRUE(WriteWlcFile(list, dir.path()).ok);
  EXPECT_TRUE(fs::exists(dir / "d.wlc"));
}

TEST_F(WordListFiles, WlcLinesFollowTheRowRules) {
  // The first line is the topic. A line with one field gets an empty clue, a third field is
  // dropped, and the last line counts even without a line end.
  const WordList list = ReadWlc("Topic line\r\nox\r\nox,beast,animal\r\n\r\n  \r\nlast,row");
  EXPECT_EQ(list.Topic, "Topic line");
  EXPECT_EQ(RowsOf(list),
            (Rows{{"ox", ""}, {"ox", "beast"}, {"Topic", ""}, {"", ""}, {"last", "row"}}));
}

TEST_F(WordListFiles, AcceptsEveryKindOfLineEnd) {
  // CRLF, LF alone and CR alone are all accepted, even mixed within one file.
  for (const char* text : {"T\r\na\r\nb\r\n", "T\na\nb\n", "T\ra\rb\r", "T\r\na\nb", "T\na\r\nb"}) {
    const WordList list = ReadWlc(text);
    EXPECT_EQ(list.Topic, "T");
    EXPECT_EQ(RowsOf(list), (Rows{{"a", ""}, {"b", ""}})) << text;
  }
  // An empty line between line ends of different kinds is still one line.
  EXPECT_EQ(ReadWlc("T\r\n\na").WordCount, 2);
  EXPECT_EQ(ReadWlc("T\n\ra").WordCount, 2);
}

// An empty file fails with a reason that says so. A missing file fails with its name and the
// system's text. Either way the list is left with no rows and no placeholder.
TEST_F(WordListFiles, MissingOrEmptyWlcFailsWithItsReason) {
  ReadOutcome r;
  WordList list = ReadWlc("", &r);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("empty"), std::string::npos) << r.message;
  EXPECT_TRUE(list.Words.empty());
  EXPECT_EQ(list.WordCount, 0);

  list = Named(MakeList({{"ox", ""}}), "absent", ".wlc");
  r = ReadWlcFile(list, {});
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("absent.wlc: No such file or directory"), std::string::npos);
  EXPECT_TRUE(list.Words.empty());
}

// These bytes are valid UTF-8 and are read as UTF-8. A Chinese character with no Windows-1252 code
// is still kept, and nothing is counted as unmappable.
TEST_F(WordListFiles, DecodesUtf8FilesToNormalFormCAndCountsBrokenSequences) {
  ReadOutcome r;
  // é, € and a Chinese character: all kept, though the last has no
  // Windows-1252 code.
  WordList list = ReadWlc("Food\r\ncaf\xC3\xA9,\xE2\x82\xAC 2\r\n\xE6\xB0\xB4,water\r\n", &r);
  EXPECT_TRUE(r.ok);
  EXPECT_EQ(r.unmappable, 0);
  EXPECT_EQ(RowsOf(list), (Rows{{"caf\u00E9", "\u20AC 2"}, {"\u6C34", "water"}}));
  // An accent written as a separate mark is joined to its letter.
  list = ReadWlc("\xEF\xBB\xBF" "Food\r\ncafe\xCC\x81\r\n\xFF\r\n", &r);
  EXPECT_EQ(RowsOf(list), (Rows{{"caf\u00E9", ""}, {"\uFFFD", ""}}));
  EXPECT_EQ(r.unmappable, 1);
  EXPECT_EQ(UnmappableNotice(1), "1 character that was not valid UTF-8 was replaced by \"\uFFFD\".");

  // The byte order mark is stripped and does not end up in the topic.
  list = ReadWlc("\xEF\xBB\xBFPlain\r\nox\r\n", &r);  // byte order mark, ASCII only
  EXPECT_EQ(list.Topic, "Plain");
  EXPECT_EQ(r.unmappable, 0);

  // Without a mark, bytes that are not valid UTF-8 are read as Windows-1252, where 0xE9 is é and
  // 0x80 is €.
  list = ReadWlc("Food\r\ncaf\xE9 \x80\r\n", &r);  // Windows-1252
  EXPECT_EQ(list.Words[1], "caf\u00E9 \u20AC");
}

TEST_F(WordListFiles, EveryReaderRefusesWhatIsPlainlyNotText) {
  // A linear congruential step keeps the top byte of each state, so the same 5000 bytes come out
  // on every run. The expected reason relies on them holding a NUL.
  std::string random;
  uint32_t seed = 12345;
  for (int i = 0; i < 5000; ++i) {
    seed = seed * 1103515245 + 12345;
    random += static_cast<char>(seed >> 24);
  }
  std::string controls = "Topic\r\n";
  // Forty lines with three control characters each make the 120 named in the reason.
  for (int i = 0; i < 40; ++i) controls += "w\x02\x03\x04\r\n";
  const struct {
    const char* name;
    std::string bytes;
    const char* reason;
  } cases[] = {
      {"png", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\x01\0", 20) + "pixels",
       "the file is not text (it holds NUL bytes)"},
      {"random bytes", random, "the file is not text (it holds NUL bytes)"},
      {"control characters", controls, "the file is not text (it holds 120 control characters)"},
      {"utf-16", std::string("\xFF\xFET\0o\0p\0", 8),
       "the file is UTF-16 text, which a word list cannot be (save it as UTF-8)"},
  };
  // Every reader and both merges must refuse with the same reason, prefixed by the path; the
  // legacy reader's path ends in .WL. The failed merges leave kept unchanged.
  for (const auto& c : cases) {
    WriteBytes(dir / "bad.wlc", c.bytes);
    WriteBytes(dir / "bad.WL", c.bytes);
    const std::string wlcReason = (dir / "bad.wlc").string() + ": " + c.reason;
    WordList list = Named({}, "bad", ".wlc");
    ReadOutcome r = ReadWlcFile(list, {});
    EXPECT_FALSE(r.ok) << c.name;
    EXPECT_EQ(r.message, wlcReason) << c.name;
    list = Named({}, "bad", ".wl");
    r = ReadLegacyWlFile(list, {});
    EXPECT_EQ(r.message, (dir / "bad.WL").string() + ": " + c.reason) << c.name;
    EXPECT_EQ(ImportTextFile(list, dir / "bad.wlc").message, wlcReason) << c.name;
    WordList kept = MakeList({{"ox", ""}});
    EXPECT_EQ(MergeWlcFile(kept, dir / "bad.wlc").message, wlcReason) << c.name;
    EXPECT_FALSE(MergeLegacyWlFile(kept, dir / "bad.WL").ok) << c.name;
    EXPECT_EQ(RowsOf(kept), (Rows{{"ox", ""}})) << c.name;
  }
}

TEST_F(WordListFiles, StrayControlCharactersAndAFinalCtrlZStillRead) {
  // A few stray control characters (trimmed from the fields' ends), tabs
  // and a final end-of-file mark are text; the mark adds no row.
  std::string text = "Topic\r\nox\x07,beast\r\nhen,\x1B bird\r\n";
  // Together with the bell and escape bytes above, the eight 0x01 bytes make ten control
  // characters. With ox, hen, w0..w7 and the tab line, the file has 11 rows.
  for (int i = 0; i < 8; ++i) text += "w" + std::to_string(i) + "\x01\r\n";
  text += "a\tb\r\n\x1A";
  ReadOutcome r;
  const WordList list = ReadWlc(text, &r);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(list.WordCount, 11);
  EXPECT_EQ(RowsOf(list)[0], (std::pair<std::string, std::string>{"ox", "beast"}));
  EXPECT_EQ(RowsOf(list)[1], (std::pair<std::string, std::string>{"hen", "bird"}));
  EXPECT_EQ(list.Words[11], "a\tb");
  // Eleven in a long file pass; eleven in a short one are too many.
  EXPECT_EQ(NotTextReason(std::string(2000, 'a') + std::string(11, '\x01')), "");
  EXPECT_NE(NotTextReason(std::string(500, 'a') + std::string(11, '\x01')), "");
  EXPECT_EQ(NotTextReason(std::string(10, '\x01')), "");
}

TEST_F(WordListFiles, HugeLinesRead) {
  // A 20-million-character field must come through whole, with its clue still split off at the
  // comma.
  const std::string longLine(20'000'000, 'x');
  const WordList list = ReadWlc("T\r\n" + longLine + ",clue\r\n");
  ASSERT_EQ(list.WordCount, 1);
  EXPECT_EQ(list.Words[1].size(), longLine.size());
  EXPECT_EQ(list.Clues[1], "clue");
}

TEST_F(WordListFiles, WhatTheProgramWroteReadsBackExactly) {
  // Windows-1252 bytes that happen to be valid UTF-8 used to be taken for
  // UTF-8: "CAFÉ’S" came back as "CAF?S" and "Ã©" as "é".
  const Rows rows = {{"CAF\u00C9\u2019S", "\u00C3\u00A9"}, {"x", "\u00E2\u201A\u00AC 5"}};
  for (const char* topic : {"Cafe", "Caf\u00E9"}) {
    WordList list = Named(MakeList(rows, topic), "cafe", ".wlc");
    ASSERT_TRUE(WriteWlcFile(list, {}).ok);
    // Only a file whose bytes would pass for UTF-8 needs the mark.
    EXPECT_EQ(ReadBytes(dir / "cafe.wlc").substr(0, 3) == "\xEF\xBB\xBF",
              std::string(topic) == "Cafe");
    WordList back = Named({}, "cafe", ".wlc");
    const ReadOutcome r = ReadWlcFile(back, {});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.unmappable, 0);
    EXPECT_EQ(RowsOf(back), rows) << topic;
    EXPECT_EQ(back.Topic, topic);
  }

  // Bytes that cannot pass for UTF-8 stay Windows-1252, with no mark.
  WordList list = Named(MakeList({{"caf\u00E9", ""}}), "plain", ".wlc");
  ASSERT_TRUE(WriteWlcFile(list, {}).ok);
  // é is written as the single Windows-1252 byte 0xE9, with no mark.
  EXPECT_EQ(ReadBytes(dir / "plain.wlc"), "Animals\r\ncaf\xE9\r\n");

  // The legacy format is Windows-1252 whatever its bytes look like.
  list = Named(MakeList(rows, "T"), "old", ".wl");
  ASSERT_TRUE(WriteLegacyWlFile(list, {}).ok);
  WordList back = Named({}, "old", ".wl");
  ASSERT_TRUE(ReadLegacyWlFile(back, {}).ok);
  EXPECT_EQ(RowsOf(back), rows);
}

TEST_F(WordListFiles, SavingLeavesOutRowsWithoutAWordAndTheListFollows) {
  WordList list = Named(MakeList({{"ox", "beast"}, {"", "clue alone"}, {"  ", ""}, {"hen", ""}},
                                 "  "),
                        "gaps", ".wlc");
  // Saving drops rows whose word is empty or only blanks from the list itself, not just from the
  // file, and turns a blank topic into "Topic". A list whose only row lacks a word writes nothing
  // at all.
  ASSERT_TRUE(WriteWlcFile(list, {}).ok);
  EXPECT_EQ(RowsOf(list), (Rows{{"ox", "beast"}, {"hen", ""}}));
  EXPECT_EQ(list.Topic, "Topic");
  WordList back = Named({}, "gaps", ".wlc");
  ASSERT_TRUE(ReadWlcFile(back, {}).ok);
  EXPECT_EQ(RowsOf(back), RowsOf(list));

  WordList none = Named(MakeList({{"", "only a clue"}}), "none", ".wlc");
  EXPECT_FALSE(WriteWlcFile(none, {}).written);
  EXPECT_FALSE(fs::exists(dir / "none.wlc"));
}

TEST_F(WordListFiles, LegacyWriterRefusesWhatItsFormatCannotHold) {
  Rows many;
  // The cases are 210 rows against a 202-row limit, quotes in words and clues, any Extra Info, and
  // characters Windows-1252 lacks. For those characters the first offending one is named with its
  // row. In the topic, the whole emoji-and-skin-tone cluster is shown under its first code point.
  for (int i = 1; i <= 210; ++i) many.push_back({"w" + std::to_string(i), "c"});
  const struct {
    const char* name;
    WordList list;
    std::vector<std::string> named;
  } cases[] = {
      {"210 rows", MakeList(many), {"It has 210 rows; the format holds at most 202."}},
      {"quotes",
       MakeList({{"a\"b", ""}, {"ok", "fine"}, {"c", "say \"hi\""}}),
       {"A double quote in a word or clue does not fit: row 1 (a\"b) and row 3 (c)."}},
      {"extra info", MakeList({{"ox", ""}}, "T", "Grade 2"),
       {"The format has no place for the Extra Info."}},
      {"a character Windows-1252 lacks",
       MakeList({{"caf\u00E9", "\u20AC"}, {"\u03B1\u03BB\u03C6\u03B1", "x \U0001F600"}}),
       {"The character \"\u03B1\" (U+03B1) in row 2 (\u03B1\u03BB\u03C6\u03B1) does not fit"}},
      {"in the topic, a whole cluster named", MakeList({{"ox", ""}}, "\U0001F44D\U0001F3FD"),
       {"The character \"\U0001F44D\U0001F3FD\" (U+1F44D) in the topic does not fit"}},
  };
  // Each refusal must leave the existing file's bytes, Modified and the rows untouched.
  for (auto c : cases) {
    WriteBytes(dir / "keep.WL", "old file");
    WordList list = Named(c.list, "keep", ".wl");
    list.Modified = true;
    const WriteOutcome w = WriteLegacyWlFile(list, {});
    EXPECT_FALSE(w.ok) << c.name;
    EXPECT_EQ(w.message.rfind("This list cannot be saved in the older .WL format:", 0), 0u)
        << w.message;
    for (const auto& part : c.named) {
      EXPECT_NE(w.message.find(part), std::string::npos) << w.message;
    }
    EXPECT_EQ(ReadBytes(dir / "keep.WL"), "old file") << c.name;
    EXPECT_TRUE(list.Modified) << c.name;
    EXPECT_EQ(RowsOf(list), RowsOf(c.list)) << c.name;
  }
  // 202 rows and quotes in the topic fit.
  many.resize(202);
  WordList fits = Named(MakeList(many, "\"Quoted\" topic"), "fits", ".wl");
  ASSERT_TRUE(WriteLegacyWlFile(fits, {}).ok);
  WordList back = Named({}, "fits", ".wl");
  ASSERT_TRUE(ReadLegacyWlFile(back, {}).ok);
  EXPECT_EQ(RowsOf(back), many);
  EXPECT_EQ(back.Topic, "\"Quoted\" topic");
}

TEST_F(WordListFiles, AnEntryWithALineBreakIsRefusedNotSplit) {
  WordList list = Named(MakeList({{"ox", "two\r\nlines"}}), "br", ".wlc");
  // A CRLF inside a clue is refused and no file is created. A clue with 30 control characters is
  // refused as well.
  const WriteOutcome w = WriteWlcFile(list, {});
  EXPECT_FALSE(w.ok);
  EXPECT_EQ(w.message, "A word list file cannot hold a line break inside an entry: row 1 (ox).");
  EXPECT_FALSE(fs::exists(dir / "br.wlc"));
  list = Named(MakeList({{"ox", "a" + std::string(30, '\x01') + "b"}}), "ctl", ".wlc");
  EXPECT_FALSE(WriteWlcFile(list, {}).ok);
}

TEST_F(WordListFiles, LegacyIsWrittenAsSpecifiedBytes) {
  WordList list = Named(MakeList({{"ox", "beast"}, {"cat", ""}}, "Farm"), "farm", ".wl");
  list.Modified = true;
  const WriteOutcome w = WriteLegacyWlFile(list, {});
  ASSERT_TRUE(w.ok);
  EXPECT_EQ(w.path, dir / "farm.WL");
  // The legacy bytes are a count line with a leading blank, the quoted topic, then each row as its
  // quoted word directly followed by its quoted clue, all with CRLF line ends.
  EXPECT_EQ(ReadBytes(dir / "farm.WL"), " 2\r\n\"Farm\"\r\n\"ox\"\"beast\"\r\n\"cat\"\"\"\r\n");
  EXPECT_FALSE(list.Modified);

  WordList back = Named({}, "farm", ".wl");
  back.Modified = true;
  ASSERT_TRUE(ReadLegacyWlFile(back, {}).ok);
  EXPECT_EQ(RowsOf(back), RowsOf(list));
  EXPECT_EQ(back.Topic, "Farm");
  EXPECT_FALSE(back.Modified);
}

TEST_F(WordListFiles, LegacyCountLine) {
  const struct {
    const char* first;
    int rows;  // -1: corrupt
  } cases[] = {
      {" 3", 3},
      {"3 rows follow", 3},
      {"  +3", 3},
      {"250", 202},
      {"2147483647", 202},
      {"-5", 0},
      {"0", 0},
      {"abc", -1},
      {"", -1},
      {"99999999999", -1},
  };
  // Leading blanks and a plus sign are accepted and trailing text is ignored. Counts above 202
  // become 202, with the rows past the three present read empty. Negatives become 0. Text that is
  // not a number, an empty line, or a value beyond int range is corrupt and leaves only the
  // placeholder.
  for (const auto& c : cases) {
    std::string text = std::string(c.first) + "\r\n\"Topic\"\r\n";
    for (int i = 1; i <= 3; ++i) text += "\"w" + std::to_string(i) + "\"\"c\"\r\n";
    ReadOutcome r;
    const WordList list = ReadLegacy(text, &r);
    if (c.rows < 0) {
      EXPECT_FALSE(r.ok) << c.first;
      EXPECT_EQ(r.message, "Error - Corrupt Word List File");
      EXPECT_EQ(list.Words, std::vector<std::string>{""});
      EXPECT_EQ(list.WordCount, 0);
    } else {
      EXPECT_TRUE(r.ok) << c.first;
      EXPECT_EQ(list.WordCount, c.rows) << c.first;
      // A count of 0 leaves Words with no placeholder, while n rows give n + 1 slots.
      EXPECT_EQ(list.Words.size(), c.rows ? static_cast<size_t>(c.rows) + 1 : 0u) << c.first;
      EXPECT_EQ(list.Topic, "Topic");
    }
  }
}

TEST_F(WordListFiles, LegacyRowsMissingAtTheEndReadEmpty) {
  // The count promises five rows but only three follow, so the last two read as empty rows.
  const WordList list = ReadLegacy(" 5\r\n\"T\"\r\n\"a\"\"1\"\r\n\"b\"\"2\"\r\n\"c\"\"3\"\r\n");
  EXPECT_EQ(RowsOf(list), (Rows{{"a", "1"}, {"b", "2"}, {"c", "3"}, {"", ""}, {"", ""}}));
}

TEST_F(WordListFiles, LegacyRowShapes) {
  // A lone quoted word gets an empty clue. An unclosed quote runs to the line end, for the word or
  // for the clue. An unquoted line gives an empty row, and text after the closing quote of the
  // clue is dropped.
  const WordList list = ReadLegacy(
      " 6\r\n\"T\"\r\n\"ox\"\"\"\r\n\"ox\"\r\n\"no quote\r\n\"w\"\"open "
      "clue\r\nx\r\n\"a\"\"b\"c\"\r\n");
  EXPECT_EQ(
      RowsOf(list),
      (Rows{{"ox", ""}, {"ox", ""}, {"no quote", ""}, {"w", "open clue"}, {"", ""}, {"a", "b"}}));
}

TEST_F(WordListFiles, LegacyFileIsFoundWhateverTheCaseOfItsExtension) {
  WriteBytes(dir / "lower.wl", " 1\r\n\"T\"\r\n\"ox\"\"\"\r\n");
  WordList list = Named({}, "lower", ".wl");
  ASSERT_TRUE(ReadLegacyWlFile(list, {}).ok);
  EXPECT_EQ(list.WordCount, 1);
  // An existing file is found whatever the case of its extension. When both .Wl and .WL exist, .WL
  // is chosen, and with neither present the .WL path is returned. The name's own case is kept.
  EXPECT_EQ(FindLegacyWlFile(dir.path(), "lower"), dir / "lower.wl");

  WriteBytes(dir / "both.Wl", "x");
  WriteBytes(dir / "both.WL", "x");
  EXPECT_EQ(FindLegacyWlFile(dir.path(), "both"), dir / "both.WL");
  EXPECT_EQ(FindLegacyWlFile(dir.path(), "none"), dir / "none.WL");
  EXPECT_EQ(FindLegacyWlFile(dir.path(), "Lower"), dir / "Lower.WL");  // names keep their case

  // Writing replaces the file that is there rather than adding a twin.
  list = Named(MakeList({{"cat", ""}}), "lower", ".wl");
  ASSERT_TRUE(WriteLegacyWlFile(list, {}).ok);
  EXPECT_FALSE(fs::exists(dir / "lower.WL"));
  EXPECT_NE(ReadBytes(dir / "lower.wl").find("cat"), std::string::npos);
}

// Unlike a missing .wlc file, a missing legacy file is ok with no message; the list is simply
// emptied.
TEST_F(WordListFiles, MissingLegacyFileGivesAnEmptyListQuietly) {
  WordList list = Named(MakeList({{"ox", ""}}), "absent", ".wl");
  const ReadOutcome r = ReadLegacyWlFile(list, {});
  EXPECT_TRUE(r.ok);
  EXPECT_TRUE(r.message.empty());
  EXPECT_TRUE(list.Words.empty());
  EXPECT_EQ(list.WordCount, 0);
}

TEST_F(WordListFiles, ImportTakesEveryLineAsARow) {
  WriteBytes(dir / "words.csv", "ox,beast\r\n\r\n\"a, b\",c\r\ncat");
  WordList list = Named(MakeList({{"old", ""}}), "old", ".wlc");
  list.WLDrive = "/elsewhere/";
  list.Modified = true;
  // An import has no topic line, so every line becomes a row, empty ones included. The name is
  // taken from the file's stem, the extension is cleared, the drive is kept and Modified is
  // cleared.
  ASSERT_TRUE(ImportTextFile(list, dir / "words.csv").ok);
  EXPECT_EQ(RowsOf(list), (Rows{{"ox", "beast"}, {"", ""}, {"a, b", "c"}, {"cat", ""}}));
  EXPECT_EQ(list.WLName1, "words");
  EXPECT_EQ(list.WordListExt, "");
  EXPECT_EQ(list.WLDrive, "/elsewhere/");
  EXPECT_FALSE(list.Modified);

  const ReadOutcome missing = ImportTextFile(list, dir / "absent.txt");
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("absent.txt: No such file or directory"), std::string::npos);
}

// A French or German spreadsheet saves its CSV with semicolons; the import
// finds that out only when every line says so, and a decimal comma in a
// clue does not count against it.
TEST_F(WordListFiles, ImportSniffsASemicolonSeparator) {
  struct Case {
    const char* name;
    const char* bytes;
    Rows rows;
  };
  // In the first case every non-empty line has a semicolon outside quotes, so semicolons separate
  // and the comma in "1,5 litre" stays in the clue. A comma before the semicolon, a line with no
  // semicolon, or a semicolon only inside quotes keeps commas as the separator.
  const Case cases[] = {
      {"semicolons", "chat;animal domestique\r\n\r\n\"eau; douce\";1,5 litre\r\nHund;\"Tier, treu\"\r\n",
       {{"chat", "animal domestique"}, {"", ""}, {"eau; douce", "1,5 litre"}, {"Hund", "Tier, treu"}}},
      {"commas first", "ox,beast; big\r\ncat;pet\r\n", {{"ox", "beast; big"}, {"cat;pet", ""}}},
      {"a line without", "chat;animal\r\nchien\r\n", {{"chat;animal", ""}, {"chien", ""}}},
      {"quoted only", "\"a;b\",c\r\n", {{"a;b", "c"}}},
  };
  for (const auto& c : cases) {
    WriteBytes(dir / "words.csv", c.bytes);
    WordList list;
    ASSERT_TRUE(ImportTextFile(list, dir / "words.csv").ok) << c.name;
    EXPECT_EQ(RowsOf(list), c.rows) << c.name;
  }
}

TEST_F(WordListFiles, MergeAppendsOnlyNewWords) {
  WriteBytes(dir / "more.wlc",
             "\r\nOther topic\r\nox,dup\r\n\r\nCat,big\r\nhen,bird\r\nhen,again\r\n");
  WordList list = MakeList({{"ox", "beast"}, {"cat", "pet"}});
  // Only words not already in the list are added, compared with case, so Cat is new. Both hen rows
  // from the file come in, while ox is skipped and the list's own topic stays. A second merge adds
  // nothing and leaves Modified false.
  ReadOutcome r = MergeWlcFile(list, dir / "more.wlc");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(r.rowsAdded, 3);
  EXPECT_EQ(
      RowsOf(list),
      (Rows{{"ox", "beast"}, {"cat", "pet"}, {"Cat", "big"}, {"hen", "bird"}, {"hen", "again"}}));
  EXPECT_EQ(list.Topic, "Animals");
  EXPECT_TRUE(list.Modified);

  list.Modified = false;
  r = MergeWlcFile(list, dir / "more.wlc");
  EXPECT_EQ(r.rowsAdded, 0);
  EXPECT_EQ(list.WordCount, 5);
  EXPECT_FALSE(list.Modified);
}

TEST_F(WordListFiles, MergeIntoAnEmptyListKeepsTheFirstRow) {
  WriteBytes(dir / "more.wlc", "T\r\nox\r\ncat\r\n");
  WordList list;
  ASSERT_TRUE(MergeWlcFile(list, dir / "more.wlc").ok);
  // Merging into a list with no rows still builds the empty placeholder in slot 0.
  EXPECT_EQ(RowsOf(list), (Rows{{"ox", ""}, {"cat", ""}}));
  EXPECT_EQ(list.Words[0], "");
}

TEST_F(WordListFiles, MergeLegacyKeepsCluesOnTheirWords) {
  WriteBytes(dir / "old.wl", " 3\r\n\"T\"\r\n\"ox\"\"\"\r\n\"cat\"\"pet\"\r\n\"hen\"\"bird\"\r\n");
  WordList list = MakeList({{"cat", "feline"}});
  // cat is already in the list, so its clue from the file is not taken and feline stays. Only ox
  // and hen, with their own clues, are appended.
  const ReadOutcome r = MergeLegacyWlFile(list, dir / "old.wl");
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(RowsOf(list), (Rows{{"cat", "feline"}, {"ox", ""}, {"hen", "bird"}}));
  EXPECT_EQ(list.Topic, "Animals");
}

TEST_F(WordListFiles, FailedMergeLeavesTheListAlone) {
  WriteBytes(dir / "bad.wl", "not a count\r\n");
  WordList list = MakeList({{"ox", ""}});
  const WordList before = list;
  // A corrupt legacy file and a missing .wlc file both fail without touching the rows or Modified.
  ReadOutcome r = MergeLegacyWlFile(list, dir / "bad.wl");
  EXPECT_EQ(r.message, "Error - Corrupt Word List File");
  r = MergeWlcFile(list, dir / "absent.wlc");
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.message.find("No such file"), std::string::npos);
  EXPECT_EQ(RowsOf(list), RowsOf(before));
  EXPECT_FALSE(list.Modified);
}

TEST_F(WordListFiles, HtmlShowsEveryRowAsEscapedText) {
  WordList list = MakeList({{"<script>", "a & b"}, {"caf\u00E9", "say \"hi\""}}, "Tags & <b>");
  // Words, clues and the topic are HTML-escaped (<, >, & and ") and written as UTF-8, so no raw
  // tag from the data appears in the page.
  const WriteOutcome w = WriteHtmlWordList(list, dir / "list.htm");
  ASSERT_TRUE(w.ok);
  const std::string html = ReadBytes(dir / "list.htm");
  EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
  EXPECT_NE(html.find("<th>Cnt</th><th>Word</th><th>Clue - Definition</th>"), std::string::npos);
  EXPECT_NE(html.find("<td>1</td><td>&lt;script&gt;</td><td>a &amp; b</td>"), std::string::npos);
  EXPECT_NE(html.find("<td>2</td><td>caf\xC3\xA9</td><td>say &quot;hi&quot;</td>"),
            std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST_F(WordListFiles, ReadsTheSampleFixtures) {
  WordList list;
  // The fixture folder is given as WLDrive with its trailing '/', as Named does for the temporary
  // folder.
  list.WLDrive = kData.string() + "/";
  list.WLName1 = "legacy";
  list.WordListExt = ".wl";
  ASSERT_TRUE(ReadLegacyWlFile(list, {}).ok);
  EXPECT_EQ(list.Topic, "Weather");
  EXPECT_EQ(list.WordCount, 4);
  EXPECT_EQ(RowsOf(list).back(), (std::pair<std::string, std::string>{"fog", ""}));

  list.WLName1 = "utf8-bom";
  list.WordListExt = ".wlc";
  const ReadOutcome r = ReadWlcFile(list, {});
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(list.Topic, "Cuisine fran\u00E7aise");
  EXPECT_EQ(list.Words[1], "cr\u00EApe");
  EXPECT_EQ(list.Words[2], "soupe \u2192 bouillon");
  EXPECT_EQ(r.unmappable, 0);
}

}  // namespace
}  // namespace lexi
