// The translation files against the sources and against themselves: every
// window text of the sources is in each .ts file, translations keep their
// markers, and (once the translations are in) every language is complete.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "ts_file.h"

namespace {

using lexi::testing::Message;
using lexi::testing::ReadTs;
using lexi::testing::SourceDir;
using lexi::testing::TsFile;

const QStringList kLanguages = {"fr", "de", "es", "pl", "ru", "el", "he", "ar"};

// What lupdate finds in the sources now, by the same script that writes the
// files.
std::vector<Message> ExtractFromSources(const QTemporaryDir& dir, QString& error) {
  const QString out = dir.filePath("sources.ts");
  QProcess lupdate;
  lupdate.setProcessChannelMode(QProcess::MergedChannels);
  lupdate.start(SourceDir() + "/tools/update-translations",
                {"--lupdate", QString::fromUtf8(LEXI_LUPDATE), "--extract", out});
  if (!lupdate.waitForFinished(120000) || lupdate.exitCode() != 0) {
    error = "tools/update-translations failed: " + QString::fromUtf8(lupdate.readAll());
    return {};
  }
  return ReadTs(out, &error);
}

QString Listed(const QStringList& names, int most = 60) {
  QString text;
  for (int i = 0; i < names.size() && i < most; ++i) text += "\n    " + names[i];
  if (names.size() > most) text += QString("\n    ... and %1 more").arg(names.size() - most);
  return text;
}

TEST(TranslationFiles, HoldEveryTextOfTheSources) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QString error;
  const std::vector<Message> extracted = ExtractFromSources(dir, error);
  ASSERT_TRUE(error.isEmpty()) << error.toStdString();
  ASSERT_FALSE(extracted.empty());
  QSet<QString> all, plural;
  QMap<QString, QString> names;
  for (const Message& m : extracted) {
    all.insert(m.Key());
    if (m.numerus) plural.insert(m.Key());
    names[m.Key()] = m.Name();
  }
  // English holds only the plural forms; the others every text.
  QStringList files = kLanguages;
  files << "en";
  for (const QString& language : files) {
    const std::vector<Message> committed = ReadTs(TsFile(language), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    const QSet<QString>& wanted = language == "en" ? plural : all;
    QSet<QString> held;
    QStringList stale;
    for (const Message& m : committed) {
      held.insert(m.Key());
      if (!wanted.contains(m.Key())) stale << m.Name();
    }
    QStringList missing;
    for (const QString& key : wanted) {
      if (!held.contains(key)) missing << names[key];
    }
    missing.sort();
    EXPECT_TRUE(missing.isEmpty() && stale.isEmpty())
        << "lexiforge_" << language.toStdString() << ".ts is behind the sources "
        << "(cmake --build build --target update_translations)"
        << "\n  missing:" << Listed(missing).toStdString()
        << "\n  no longer in the sources:" << Listed(stale).toStdString();
  }
}

// What a translation must keep of its source: the value markers (a lost %1
// drops a file name from a message; a new one shows "%2" to the teacher),
// the hint's "|" between the tooltip and the status bar text, and one access
// key where the source has one.
QString Fault(const QString& source, const QString& translation) {
  static const QRegularExpression marker("%(\\d+)");
  QStringList sourceMarkers, translationMarkers;
  for (const auto& m : marker.globalMatch(source)) sourceMarkers << m.captured(0);
  for (const auto& m : marker.globalMatch(translation)) translationMarkers << m.captured(0);
  sourceMarkers.sort();
  sourceMarkers.removeDuplicates();
  translationMarkers.sort();
  translationMarkers.removeDuplicates();
  if (sourceMarkers != translationMarkers) {
    return QString("markers %1, not %2").arg(sourceMarkers.join(' '), translationMarkers.join(' '));
  }
  if (source.count('|') != translation.count('|')) return "the hint's | is lost";
  // An '&' before a blank is the word "and" in a hint, not an access key.
  static const QRegularExpression accessKey("&(?=[^&\\s])");
  const auto accessKeys = [](QString text) { return text.remove("&&").count(accessKey); };
  if (accessKeys(source) == 1 && accessKeys(translation) != 1) return "one & (access key) wanted";
  return {};
}

TEST(TranslationFiles, TranslationsKeepMarkersHintsAndAccessKeys) {
  // The rule itself, on the faults it is there for.
  const struct {
    const char* source;
    const char* translation;
    bool ok;
  } rules[] = {
      {"Open %1", "Ouvrir %1", true},
      {"%1 of %2", "%2 sur %1", true},
      {"Open %1", "Ouvrir", false},
      {"Open", "Ouvrir %1", false},
      {"Save|Save the list", "Enregistrer|Enregistrer la liste", true},
      {"Save|Save the list", "Enregistrer la liste", false},
      {"&File", "&Fichier", true},
      {"&File", "Fichier", false},
      {"&File", "&Fi&chier", false},
      {"Words && Clues", "Mots && indices", true},
  };
  for (const auto& r : rules) {
    EXPECT_EQ(Fault(r.source, QString::fromUtf8(r.translation)).isEmpty(), r.ok)
        << r.source << " -> " << r.translation;
  }

  QStringList files = kLanguages;
  files << "en";
  for (const QString& language : files) {
    QString error;
    QStringList faults;
    for (const Message& m : ReadTs(TsFile(language), &error)) {
      if (!m.finished) continue;
      for (const QString& translation : m.translations) {
        if (translation.isEmpty()) continue;
        // A plural form may leave the count out ("a word" for one).
        QString source = m.source;
        if (m.numerus) source.remove("%n");
        QString text = translation;
        if (m.numerus) text.remove("%n");
        const QString fault = Fault(source, text);
        if (!fault.isEmpty()) faults << m.Name() + " -> " + translation + ": " + fault;
      }
    }
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(faults.isEmpty()) << "lexiforge_" << language.toStdString()
                                  << ".ts:" << Listed(faults).toStdString();
  }
}

QStringList HelpAnchors(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  static const QRegularExpression anchor("<a name=\"(t\\d+)\"");
  QStringList anchors;
  for (const auto& m : anchor.globalMatch(QString::fromUtf8(file.readAll())))
    anchors << m.captured(1);
  return anchors;
}

// A translated help page answers every topic the window asks for.
TEST(TranslationFiles, TranslatedHelpPagesHaveEveryTopic) {
  const QString folder = SourceDir() + "/src/app/resources/";
  const QStringList english = HelpAnchors(folder + "help.html");
  ASSERT_GE(english.size(), 10);
  for (const QString& language : kLanguages) {
    const QString page = folder + "help_" + language + ".html";
    if (!QFile::exists(page)) continue;
    EXPECT_EQ(HelpAnchors(page), english) << page.toStdString();
  }
}

// Every language complete, as lrelease counts it, with the texts still
// missing named; and a help page of its own.
TEST(TranslationFiles, EveryLanguageIsComplete) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  QStringList files = kLanguages;
  files << "en";
  for (const QString& language : files) {
    QString error;
    QStringList missing;
    int total = 0;
    for (const Message& m : ReadTs(TsFile(language), &error)) {
      ++total;
      if (!m.finished || m.translations.isEmpty() || m.translations.contains(QString())) {
        missing << m.Name();
      }
    }
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(missing.isEmpty())
        << "lexiforge_" << language.toStdString() << ".ts: " << missing.size() << " of " << total
        << " texts unfinished or untranslated:" << Listed(missing, 1000).toStdString();

    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QString::fromUtf8(LEXI_LRELEASE),
                   {TsFile(language), "-qm", dir.filePath(language + ".qm")});
    ASSERT_TRUE(lrelease.waitForFinished(60000));
    const QString report = QString::fromUtf8(lrelease.readAll());
    EXPECT_EQ(lrelease.exitCode(), 0) << report.toStdString();
    EXPECT_FALSE(report.contains("untranslated") ||
                 report.contains(QRegularExpression("[1-9]\\d* unfinished")))
        << report.toStdString();
    if (language != "en") {
      EXPECT_TRUE(QFile::exists(SourceDir() + "/src/app/resources/help_" + language + ".html"))
          << "no help page in " << language.toStdString();
    }
  }
}

}  // namespace
