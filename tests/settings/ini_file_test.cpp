#include "settings/ini_file.h"

#include <gtest/gtest.h>

namespace lexi {
namespace {

TEST(IniDocument, ReadsValuesTheWayTheProfileFunctionsDo) {
  const IniDocument doc(
      "top=ignored\n"
      "[Sec]\n"
      "  Plain = value  \n"
      "Quoted=\"  kept inside  \"\n"
      "HalfQuoted=\"open\n"
      "Empty=\n"
      "Eq=a=b\n"
      "Dup=first\n"
      "Dup=second\n"
      "[sec]\n"
      "Later=in a second section of the same name\n"
      "[Other]\n"
      "Plain=other\n");
  struct Case {
    const char* section;
    const char* key;
    bool present;
    const char* value;
  } cases[] = {
      {"Sec", "Plain", true, "value"},
      {"SEC", "plain", true, "value"},
      {"Sec", "Quoted", true, "  kept inside  "},
      {"Sec", "HalfQuoted", true, "\"open"},
      {"Sec", "Empty", true, ""},
      {"Sec", "Eq", true, "a=b"},
      {"Sec", "Dup", true, "first"},
      {"Sec", "Later", false, ""},
      {"Sec", "Missing", false, ""},
      {"Nope", "Plain", false, ""},
      {"Other", "Plain", true, "other"},
      {"", "top", false, ""},
  };
  for (const Case& c : cases) {
    std::string value = "unchanged";
    EXPECT_EQ(doc.Get(c.section, c.key, value), c.present) << c.section << "/" << c.key;
    if (c.present) {
      EXPECT_EQ(value, c.value) << c.key;
    }
  }
}

// A byte order mark is one only at the start of the file. Further on, its
// bytes are text (the letters "ï»¿" of a Windows-1252 file): a header there
// was read as [Instructions] while the writer, seeing the letters, added a
// second section, and the file then read back the old value.
TEST(IniDocument, AByteOrderMarkCountsOnlyAtTheStart) {
  const IniDocument doc(
      "\xEF\xBB\xBF[First]\r\n"
      "A=1\r\n"
      "\xEF\xBB\xBF[Second]\r\n"
      "B=2\r\n");
  std::string value;
  EXPECT_TRUE(doc.Get("First", "A", value));
  EXPECT_EQ(value, "1");
  EXPECT_FALSE(doc.Get("Second", "B", value));
}

// A key repeated in its section hides behind its first line; taking the key
// out must not bring the hidden line to light, and leaves the other sections
// (a repeated section's lines are never read) as they were.
TEST(IniDocument, RemoveTakesOutEveryLineOfTheKeyInItsSection) {
  IniDocument doc(
      "[A]\n"
      "k=1\n"
      "other=2\n"
      " K = 3\n"
      "[B]\n"
      "k=4\n"
      "[a]\n"
      "k=5\n");
  doc.Remove("a", "k");
  std::string value;
  EXPECT_FALSE(doc.Get("A", "k", value));
  EXPECT_TRUE(doc.Get("B", "k", value));
  EXPECT_EQ(doc.Bytes(), "[A]\nother=2\n[B]\nk=4\n[a]\nk=5\n");
  doc.Remove("A", "k");
  EXPECT_EQ(doc.Bytes(), "[A]\nother=2\n[B]\nk=4\n[a]\nk=5\n");
}

TEST(IniDocument, SetReplacesInPlaceAddsAtSectionEndAndKeepsEverythingElse) {
  IniDocument doc(
      "; head\r\n"
      "[A]\r\n"
      " x = 1 \r\n"
      "foreign=keep me\r\n"
      "\r\n"
      "[B]\r\n"
      "y=2");
  doc.Set("a", "X", "10");
  doc.Set("A", "z", "new");
  doc.Set("B", "w", "3");
  doc.Set("C", "v", "multi\nline\rvalue");
  EXPECT_EQ(doc.Bytes(),
            "; head\r\n"
            "[A]\r\n"
            "X=10\r\n"
            "foreign=keep me\r\n"
            "z=new\r\n"
            "\r\n"
            "[B]\r\n"
            "y=2\r\n"
            "w=3\r\n"
            "\r\n"
            "[C]\r\n"
            "v=multi line value\r\n");
}

TEST(IniDocument, AnEmptyDocumentGrowsSectionBySection) {
  IniDocument doc("");
  doc.Set("A", "k", "1");
  doc.Set("B", "k", "2");
  doc.Set("A", "j", "3");
  EXPECT_EQ(doc.Bytes(), "[A]\nk=1\nj=3\n\n[B]\nk=2\n");
}

TEST(IniDocument, ACopyIsIndependentOfItsOriginal) {
  IniDocument original("[A]\nk=1\n");
  IniDocument copy(original);
  copy.Set("A", "k", "2");
  copy.Set("A", "j", "3");
  IniDocument assigned;
  assigned = original;
  original.Set("B", "k", "4");
  std::string value;
  EXPECT_TRUE(copy.Get("A", "k", value));
  EXPECT_EQ(value, "2");
  EXPECT_EQ(copy.Bytes(), "[A]\nk=2\nj=3\n");
  EXPECT_EQ(original.Bytes(), "[A]\nk=1\n\n[B]\nk=4\n");
  EXPECT_EQ(assigned.Bytes(), "[A]\nk=1\n");
  assigned.Set("A", "k", "5");
  EXPECT_EQ(assigned.Bytes(), "[A]\nk=5\n");
}

// Names that read back differently once written (a key that makes its line a
// header, a line break in a key, a bracket in a section name): lookups
// afterwards must find what a fresh read of the same bytes finds.
TEST(IniDocument, LookupsFollowTheFileAfterSetsThatChangeItsShape) {
  IniDocument doc("[A]\nk=1\n[z=old\n\n[B]\nk=2\n");
  doc.Set("A", "[z", "]");        // the line "[z=]" is now a header of section "z="
  doc.Set("A", "a\rb", "3");      // written as "a b=3"
  doc.Set("x]y", "k", "4");       // the header "[x]y]" names section "x"
  doc.Set("A", "late", "5");
  doc.Set("z=", "k", "6");
  const std::string bytes = doc.Bytes();
  EXPECT_EQ(bytes, "[A]\nk=1\na b=3\nlate=5\n[z=]\nk=6\n\n[B]\nk=2\n\n[x]y]\nk=4\n");
  const IniDocument reread(bytes);
  for (const char* section : {"A", "B", "x", "x]y", "z=", "[z"}) {
    for (const char* key : {"k", "late", "a b", "a\rb", "[z"}) {
      std::string got = "none", want = "none";
      EXPECT_EQ(doc.Get(section, key, got), reread.Get(section, key, want)) << section << "/" << key;
      EXPECT_EQ(got, want) << section << "/" << key;
    }
  }
}

}  // namespace
}  // namespace lexi
