// Escaping for the three places a text goes in the web page: HTML text
// between tags, a double-quoted attribute value, and the JSON the play
// script reads from a <script type="application/json"> block.
//
// Input is UTF-8; a byte that is not part of valid UTF-8, a NUL or another
// control character the HTML parser would stumble on becomes U+FFFD, so no
// input can change what the page's markup means.
#pragma once

#include <string>
#include <string_view>

namespace lexi::html {

// & < > as character references (and quotes, so the text is safe in an
// attribute too when misplaced).
std::string EscapeText(std::string_view text);

// For a value written between double quotes: & < > " ' as references, tab
// and line breaks kept as references so the value survives as typed.
std::string EscapeAttribute(std::string_view text);

// JSON text made safe inside a script data block: "<", ">" and "&" become
// \u003c, \u003e and \u0026 (so "</script>" or "<!--" cannot end or change
// the block), and U+2028/U+2029 their escapes. The result is the same JSON
// value. Only for JSON text: outside strings JSON holds none of these.
std::string EscapeScriptData(std::string_view json);

}  // namespace lexi::html
