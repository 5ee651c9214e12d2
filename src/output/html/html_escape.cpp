/*
 * Makes UTF-8 text safe to place in the web page. SequenceLength checks one code point at a time.
 * Escape walks the text with it, puts U+FFFD in place of each rejected byte, and lets a per-caller
 * table replace chosen ASCII bytes; EscapeText and EscapeAttribute are that walk with two
 * different tables. EscapeScriptData works byte by byte instead and does no UTF-8 checking: it
 * only rewrites the JSON characters that could end or change a script block.
 */
#include "output/html/html_escape.h"

#include <cstdint>

namespace lexi::html {
namespace {

// The UTF-8 bytes of U+FFFD, written once for each byte that does not start an accepted sequence.
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the valid UTF-8 sequence at text[i], or 0.
size_t SequenceLength(std::string_view text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(i);
  if (b < 0x80) return 1;
  size_t n = 0;
  uint32_t cp = 0;
  if ((b & 0xE0) == 0xC0) {
    n = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4;
    cp = b & 0x07;
  } else {
    return 0;
  }
  if (i + n > text.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits; e.g. C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF.
  if ((n == 2 && cp < 0x80) || (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) ||
      (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
    return 0;
  }
  // C1 controls and the noncharacters the parser reports.
  if ((cp >= 0x80 && cp <= 0x9F) || (cp >= 0xFDD0 && cp <= 0xFDEF) || (cp & 0xFFFE) == 0xFFFE) {
    // (cp & 0xFFFE) == 0xFFFE matches the last two code points of every plane, such as U+FFFE,
    // U+FFFF and U+1FFFE.
    return 0;
  }
  return n;
}

// Walks the text by code point, handing each ASCII byte to `ascii` (which
// returns its replacement, or nullptr to keep it) and copying the rest.
template <typename Ascii>
std::string Escape(std::string_view text, Ascii ascii) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (size_t i = 0; i < text.size();) {
    const size_t n = SequenceLength(text, i);
    // A rejected sequence is replaced one byte at a time, because each continuation byte after it
    // is itself rejected as a lead. E.g. the three bytes EF BF BE of U+FFFE become three U+FFFD.
    if (n == 0) {
      out += kReplacement;
      ++i;
      continue;
    }
    if (n == 1) {
      const char c = text[i];
      const auto u = static_cast<unsigned char>(c);
      // The caller's table is asked before the control check. So a control byte it names (\r in
      // EscapeText; tab, \n and \r in EscapeAttribute) becomes its reference instead of U+FFFD.
      if (const char* ref = ascii(c)) {
        out += ref;
      } else if ((u < 0x20 && c != '\t' && c != '\n' && c != '\r') || u == 0x7F) {
        out += kReplacement;
      } else {
        out += c;
      }
    } else {
      out.append(text.substr(i, n));
    }
    i += n;
  }
  return out;
}

}  // namespace

std::string EscapeText(std::string_view text) {
  return Escape(text, [](char c) -> const char* {
    switch (c) {
      case '&': return "&amp;";
      case '<': return "&lt;";
      case '>': return "&gt;";
      case '"': return "&quot;";
      case '\'': return "&#39;";
      case '\r': return "&#13;";
      default: return nullptr;
    }
  });
}

std::string EscapeAttribute(std::string_view text) {
  return Escape(text, [](char c) -> const char* {
    switch (c) {
      case '&': return "&amp;";
      case '<': return "&lt;";
      case '>': return "&gt;";
      case '"': return "&quot;";
      case '\'': return "&#39;";
      case '\t': return "&#9;";
      case '\n': return "&#10;";
      case '\r': return "&#13;";
      default: return nullptr;
    }
  });
}

std::string EscapeScriptData(std::string_view json) {
  std::string out;
  out.reserve(json.size() + json.size() / 16);
  for (size_t i = 0; i < json.size(); ++i) {
    const char c = json[i];
    switch (c) {
      case '<': out += "\\u003c"; break;
      case '>': out += "\\u003e"; break;
      case '&': out += "\\u0026"; break;
      case '\xE2':
        // U+2028 and U+2029 end a line in older script parsers.
        if (i + 2 < json.size() && json[i + 1] == '\x80' &&
            (json[i + 2] == '\xA8' || json[i + 2] == '\xA9')) {
          // i skips the two trailing bytes here, and the loop's ++i then moves past the whole
          // sequence. The i + 2 test means an E2 cut off at the end is copied unchanged.
          out += json[i + 2] == '\xA8' ? "\\u2028" : "\\u2029";
          i += 2;
          break;
        }
        out += c;
        break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace lexi::html
