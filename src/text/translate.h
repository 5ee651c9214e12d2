// The seam through which the core's window texts reach the user in the
// program's language. The core stays free of Qt: the window installs a
// translator at start-up (over QCoreApplication::translate); the command line
// and the tests install none, so they read the English source texts.
//
// Calls are written the way Qt Linguist's lupdate finds them (run with
// -tr-function-alias translate+=Translate), so a text is marked where it is
// written:
//   Translate("Session", "\"%1\" is also open in another window.")
//   Translate("Session", "%n word(s) placed", nullptr, count)
// Only texts the window shows go through here; file texts, keys, and what the
// command line prints stay literal.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

// Marks a literal for lupdate where it is defined (tables of names,
// message constants); Translate(context, name) is called where it is shown.
// Spelled exactly as Qt's own, so a file that sees both compiles cleanly.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, x) x
#endif

namespace lexi {

// context and source are string literals (the English text, UTF-8);
// disambiguation may be null; n is the count for plural forms, or -1.
using TranslatorFn = std::function<std::string(const char* context, const char* source,
                                               const char* disambiguation, int n)>;

// Installs the program's translator (an empty function removes it).
void SetTranslator(TranslatorFn translator);

// The text in the program's language, or the source itself when no
// translation answers. With a count n >= 0, "%n" becomes n, and in an
// untranslated source "(s)" follows English's rule ("1 word", "5 words").
std::string Translate(const char* context, const char* source,
                      const char* disambiguation = nullptr, int n = -1);

// Replaces the lowest-numbered marker %1..%99 left in text by value, as
// QString::arg does, so translators may reorder the markers.
std::string Arg(std::string_view text, std::string_view value);
std::string Arg(std::string_view text, long long value);

// Fills %1, %2, ... with values[0], values[1], ... in one pass, so a value
// holding a "%2" of its own (a file name, a typed word) stays as it is.
std::string Args(std::string_view text, std::initializer_list<std::string_view> values);

}  // namespace lexi
