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

}  // namespace
}  // namespace lexi
