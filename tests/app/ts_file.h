// Reading Qt Linguist .ts files in the tests: each message with its
// context, source, plural flag and translations.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <vector>

namespace lexi::testing {

// One message of a .ts file, as ReadTs fills it.
struct Message {
  QString context;
  QString source;
  QString comment;
  bool numerus = false;
  bool finished = false;     // neither unfinished, vanished nor obsolete
  QStringList translations;  // one, or one per plural form
  // Joins the three parts with the control character 0x1f, so two messages that differ in any one
  // of them get different keys.
  QString Key() const { return context + QChar(0x1f) + source + QChar(0x1f) + comment; }
  // Newlines show as \n, so each name stays on one line of a failure listing.
  QString Name() const {
    return QString("[%1] %2").arg(context, QString(source).replace('\n', "\\n"));
  }
};

inline QString SourceDir() {
  return QString::fromUtf8(LEXI_SOURCE_DIR);
}

inline QString TsFile(const QString& language) {
  return SourceDir() + "/translations/lexiforge_" + language + ".ts";
}

// An element's text; lupdate writes control characters ("\r") as
// <byte value="xd"/> inside it.
inline QString ElementText(QXmlStreamReader& xml) {
  QString text;
  // Starts at 1 for the element's own start tag, so the loop ends on its matching end tag.
  int depth = 1;
  while (depth > 0 && !xml.atEnd()) {
    xml.readNext();
    if (xml.isCharacters()) {
      text += xml.text();
    } else if (xml.isStartElement()) {
      ++depth;
      if (xml.name() == QLatin1String("byte")) {
        // For value="xd", mid(1) drops the x and the rest reads as hex: 0xd = 13, the carriage
        // return.
        text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
      }
    } else if (xml.isEndElement()) {
      --depth;
    }
  }
  return text;
}

inline std::vector<Message> ReadTs(const QString& path, QString* error = nullptr) {
  std::vector<Message> messages;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = path + ": " + file.errorString();
    return messages;
  }
  QXmlStreamReader xml(&file);
  QString context;
  Message message;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement()) {
      const auto name = xml.name();
      if (name == QLatin1String("name")) {
        context = ElementText(xml);
      } else if (name == QLatin1String("message")) {
        // Reset so nothing of the previous message carries over.
        message = Message{};
        message.context = context;
        message.numerus = xml.attributes().value("numerus") == QLatin1String("yes");
      } else if (name == QLatin1String("source")) {
        message.source = ElementText(xml);
      } else if (name == QLatin1String("comment")) {
        message.comment = ElementText(xml);
      } else if (name == QLatin1String("translation")) {
        const auto type = xml.attributes().value("type");
        // Only a translation with no type attribute counts as finished.
        message.finished = type.isEmpty();
        // A plural translation isn't read here: the reader steps into its numerusform children,
        // and each is added below.
        if (!message.numerus) message.translations << ElementText(xml);
      } else if (name == QLatin1String("numerusform")) {
        message.translations << ElementText(xml);
      }
    } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
      // Stored at the end tag; a message without a translation comes out not finished and with no
      // translations.
      messages.push_back(message);
    }
  }
  // On a parse error, the messages read before it are still returned.
  if (xml.hasError() && error) *error = path + ": " + xml.errorString();
  return messages;
}

}  // namespace lexi::testing
