/*
 * Checks the three HTML escapers in two ways. For a table of inputs, EscapeText and
 * EscapeAttribute are each compared with an expected string. For EscapeScriptData, the escaped
 * JSON is scanned for characters that could end or confuse a script block, and then parsed back to
 * the value it started from.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "output/html/html_escape.h"

namespace lexi::html {
namespace {

// One row: an input with its expected text-escaped and attribute-escaped forms. The two differ
// only in the row with a newline and a tab, which the attribute form writes as numeric references.
struct Case {
  std::string in, text, attribute;
};

TEST(HtmlEscape, TextAndAttributeTable) {
  // Expected outputs put this three-byte sequence wherever the escapers reject input, so one
  // rejected byte or sequence in a row can expand to several copies.
  const std::string fffd = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"plain words", "plain words", "plain words"},
      {"a & b", "a &amp; b", "a &amp; b"},
      {"</script><script>x()</script>", "&lt;/script&gt;&lt;script&gt;x()&lt;/script&gt;",
       "&lt;/script&gt;&lt;script&gt;x()&lt;/script&gt;"},
      {"<img src=x onerror=\"go()\">", "&lt;img src=x onerror=&quot;go()&quot;&gt;",
       "&lt;img src=x onerror=&quot;go()&quot;&gt;"},
      {"it's \"quoted\"", "it&#39;s &quot;quoted&quot;", "it&#39;s &quot;quoted&quot;"},
      {"&amp; stays text", "&amp;amp; stays text", "&amp;amp; stays text"},
      {"line\nbreak\ttab", "line\nbreak\ttab", "line&#10;break&#9;tab"},
      {"H<sub>2</sub>O", "H&lt;sub&gt;2&lt;/sub&gt;O", "H&lt;sub&gt;2&lt;/sub&gt;O"},
      {"\xD7\x97\xD7\x99\xD7\x95\xD7\xAA \xE6\xB0\xB4", "\xD7\x97\xD7\x99\xD7\x95\xD7\xAA \xE6\xB0\xB4",
       "\xD7\x97\xD7\x99\xD7\x95\xD7\xAA \xE6\xB0\xB4"},
      // Bytes that are not UTF-8, NUL and other controls cannot reach the parser.
      {std::string("a\0b", 3), "a" + fffd + "b", "a" + fffd + "b"},
      {"\x01\x7F", fffd + fffd, fffd + fffd},
      {"\xC3(", fffd + "(", fffd + "("},
      {"\xC0\xBC", fffd + fffd, fffd + fffd},             // an overlong "<"
      {"\xED\xA0\x80", fffd + fffd + fffd, fffd + fffd + fffd},  // a surrogate
      {"\xC2\x85", fffd + fffd, fffd + fffd},             // a C1 control
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  // Both escapers run on every row, and streaming the input names the failing row in the message.
  for (const Case& c : cases) {
    EXPECT_EQ(EscapeText(c.in), c.text) << c.in;
    EXPECT_EQ(EscapeAttribute(c.in), c.attribute) << c.in;
  }
}

TEST(HtmlEscape, ScriptDataCannotLeaveItsBlockAndKeepsItsValue) {
  const nlohmann::json value = {
      {"clue", "</script><script>alert(1)</script>"},
      {"comment", "<!-- <script> -->"},
      {"amp", "a & b > c"},
      {"separators", "a\u2028b\u2029c"},
      {"cdata", "]]></SCRIPT >"},
  };
  const std::string json = value.dump();
  const std::string safe = EscapeScriptData(json);
  // None of these may survive, including the two Unicode line and paragraph separators, which the
  // dump leaves raw.
  for (const char* bad : {"<", ">", "&", "\u2028", "\u2029"}) {
    EXPECT_EQ(safe.find(bad), std::string::npos) << bad;
  }
  // Parsing the escaped text must give back the original value, so the escaping has to keep valid
  // JSON rather than drop characters.
  EXPECT_EQ(nlohmann::json::parse(safe), value);
}

}  // namespace
}  // namespace lexi::html
