/*
 * Converts between QString and the core's UTF-8 in normal form C, and counts and clips text in
 * user-perceived characters instead of UTF-16 units.
 */
#include "app/text_input.h"

#include "text/text.h"

namespace lexi {

QString ToQString(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string FromQString(const QString& text) { return ToNfc(text.toStdString()).text; }

int CharacterCount(const QString& text) { return CharCount(text.toStdString()); }

int CharactersBefore(const QString& text, int utf16Position) {
  return CharacterCount(text.left(utf16Position));
}

int Utf16Position(const QString& text, int characters) {
  const std::string utf8 = text.toStdString();
  // Takes the first characters as UTF-8 and measures them again in UTF-16: for "😀a" and 1, the
  // emoji alone is 2 units, so the result is 2.
  return static_cast<int>(QString::fromStdString(std::string(FirstGraphemes(utf8, characters))).size());
}

QValidator::State LengthValidator::validate(QString& input, int& pos) const {
  if (limit_ <= 0 || input.size() <= limit_) return Acceptable;  // a character is >= 1 unit
  const std::string utf8 = input.toStdString();
  if (CharCount(utf8) <= limit_) return Acceptable;
  // Past the limit, the text is cut to its first limit characters and is still Acceptable, with
  // the caret kept inside the shorter text.
  input = QString::fromStdString(std::string(FirstGraphemes(utf8, limit_)));
  pos = std::min(pos, static_cast<int>(input.size()));
  return Acceptable;
}

}  // namespace lexi
