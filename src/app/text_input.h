// The edge between Qt's text and the core's UTF-8: conversion, and the
// length limits of the boxes and cells, counted in user-perceived characters.
#pragma once

#include <QString>
#include <QValidator>
#include <string>

namespace lexi {

QString ToQString(const std::string& utf8);
// UTF-8 in normal form C, as the core holds text.
std::string FromQString(const QString& text);

// Keeps a line edit's text within a number of user-perceived characters (0:
// no limit), as QLineEdit's own limit would but without counting an emoji
// or an accent written as a separate mark as more than one: typing beyond
// the limit is refused, a paste is cut at it.
class LengthValidator : public QValidator {
  Q_OBJECT
 public:
  explicit LengthValidator(int limit, QObject* parent = nullptr)
      : QValidator(parent), limit_(limit) {}
  void SetLimit(int limit) { limit_ = limit; }
  int Limit() const { return limit_; }
  State validate(QString& input, int& pos) const override;

 private:
  int limit_;
};

// The number of user-perceived characters of a text.
int CharacterCount(const QString& text);
// Caret positions: user-perceived characters before the caret <-> the
// UTF-16 units QLineEdit counts.
int CharactersBefore(const QString& text, int utf16Position);
int Utf16Position(const QString& text, int characters);

}  // namespace lexi
