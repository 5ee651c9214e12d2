#include "app/program_language.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "text/translate.h"

// The .qm files and translated help pages are resources of the library;
// a static library registers them itself.
static void InitTranslationResources() {
  Q_INIT_RESOURCE(lexi_translations);
}

namespace lexi {
namespace {

struct Installed {
  std::vector<std::unique_ptr<QTranslator>> translators;
  QString language = QStringLiteral("en");
};

Installed& State() {
  static Installed installed;
  return installed;
}

bool IsShipped(const QString& code) {
  for (const ShippedLanguage& language : ShippedLanguages()) {
    if (code == QLatin1String(language.code)) return true;
  }
  return false;
}

void Load(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return;
  QCoreApplication::installTranslator(translator.get());
  State().translators.push_back(std::move(translator));
}

// The core's texts through the same translators. An untranslated count is
// handed back as its source, so the core fills "(s)" by English's rule.
std::string TranslateCoreText(const char* context, const char* source, const char* disambiguation,
                              int n) {
  const QString text = QCoreApplication::translate(context, source, disambiguation, n);
  if (n >= 0) {
    QString untranslated = QString::fromUtf8(source);
    untranslated.replace(QLatin1String("%n"), QString::number(n));
    if (text == untranslated) return source;
  }
  return text.toStdString();
}

}  // namespace

const std::vector<ShippedLanguage>& ShippedLanguages() {
  // Each name is written in its own language, so anyone finds their own.
  static const std::vector<ShippedLanguage> languages = {
      {"fr", "Français"}, {"de", "Deutsch"}, {"es", "Español"}, {"pl", "Polski"}, {"ru", "Русский"},
      {"el", "Ελληνικά"}, {"he", "עברית"},   {"ar", "العربية"}, {"en", "English"}};
  return languages;
}

QString ResolveProgramLanguage(const QString& setting, const QString& systemLocale) {
  const QString chosen =
      (setting.isEmpty() ? systemLocale : setting).section(QLatin1Char('_'), 0, 0);
  return IsShipped(chosen) ? chosen : QStringLiteral("en");
}

void InstallProgramLanguage(const QString& language) {
  InitTranslationResources();
  RemoveProgramLanguage();
  const QString code = IsShipped(language) ? language : QStringLiteral("en");
  // The last installed is asked first: English plurals answer only what
  // nothing else did.
  Load(QStringLiteral("lexiforge_en"), QStringLiteral(":/i18n"));
  if (code != QLatin1String("en")) {
    Load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Load(QStringLiteral("lexiforge_") + code, QStringLiteral(":/i18n"));
  }
  State().language = code;
  SetTranslator(TranslateCoreText);
  QGuiApplication::setLayoutDirection(QLocale(code).textDirection());
}

void RemoveProgramLanguage() {
  SetTranslator({});
  for (const auto& translator : State().translators) {
    QCoreApplication::removeTranslator(translator.get());
  }
  State().translators.clear();
  State().language = QStringLiteral("en");
  QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

QString ProgramLanguage() {
  return State().language;
}

QString HelpPageUrl() {
  InitTranslationResources();
  const QString translated = QStringLiteral(":/help/help_%1.html").arg(State().language);
  return QFile::exists(translated) ? QStringLiteral("qrc") + translated
                                   : QStringLiteral("qrc:/help/help.html");
}

}  // namespace lexi
