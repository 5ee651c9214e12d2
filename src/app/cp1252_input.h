// The edge between Qt's Unicode text and the word list's Windows-1252
// bytes: conversion, and refusal of characters the code page cannot hold.
#pragma once

#include <QString>
#include <QValidator>
#include <string>

namespace lexi {

QString ToQString(const std::string& cp1252);
// Characters Windows-1252 cannot hold are left out and counted in *refused.
std::string FromQString(const QString& text, int* refused = nullptr);
// The characters of text that Windows-1252 can hold; *refused counts the rest.
QString KeepEncodable(const QString& text, int* refused);

// The status bar message for refused characters.
QString RefusedMessage(int count);

// Refuses typed characters that Windows-1252 cannot hold and reports them.
class Cp1252Validator : public QValidator {
  Q_OBJECT
 public:
  using QValidator::QValidator;
  State validate(QString& input, int& pos) const override;

 signals:
  void Refused(int count);
};

}  // namespace lexi
