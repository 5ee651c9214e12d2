/*
 * Converts between Qt strings and Windows-1252 byte strings, dropping and counting the characters
 * the code page cannot hold.
 */
#include "app/cp1252_input.h"

#include "text/text.h"

namespace lexi {

QString ToQString(const std::string& cp1252) { return QString::fromStdString(Cp1252ToUtf8(cp1252)); }

QString KeepEncodable(const QString& text, int* refused) {
  QString kept;
  int count = 0;
  // Walks code points, so a character outside the BMP counts as one refusal, not two.
  for (const char32_t c : text.toUcs4()) {
    if (IsCp1252Encodable(c)) {
      kept += QString::fromUcs4(&c, 1);
    } else {
      ++count;
    }
  }
  if (refused) *refused = count;
  return kept;
}

std::string FromQString(const QString& text, int* refused) {
  const QString kept = KeepEncodable(text, refused);
  return Utf8ToCp1252(kept.toStdString()).text;
}

QString RefusedMessage(int count) {
  return QString("%1 character(s) not taken: word lists hold only Western European "
                 "(Windows-1252) characters.").arg(count);
}

QValidator::State Cp1252Validator::validate(QString& input, int& pos) const {
  int refused = 0;
  KeepEncodable(input, &refused);
  if (refused == 0) return Acceptable;
  // validate is const, so the signal goes out through a const_cast; returning Invalid makes the
  // line edit reject the whole change.
  emit const_cast<Cp1252Validator*>(this)->Refused(refused);
  (void)pos;
  return Invalid;
}

}  // namespace lexi
