// The language of the window's texts: the languages shipped, the choice
// worked out from the setting and the system, and the translators that make
// the window (and the core's texts, through lexi::SetTranslator) speak it.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QCoreApplication;

namespace lexi {

struct ShippedLanguage {
  const char* code;  // "fr"; also the suffix of lexiforge_<code>.qm
  const char* name;  // the language's name in itself: "Français"
};

// The languages the window is translated into, English last (the source).
const std::vector<ShippedLanguage>& ShippedLanguages();

// The language to show: the setting's when shipped, else English for any
// other setting; with no setting, the system's (systemLocale as "fr_CA")
// when shipped, else English.
QString ResolveProgramLanguage(const QString& setting, const QString& systemLocale);

// Installs the translators of a resolved language on the application: Qt's
// own texts (qtbase_<lang>.qm of the system's Qt translations), the
// program's (:/i18n/lexiforge_<lang>.qm), and English plural forms as the
// last resort; hooks the core's texts up to them, and lays the window out
// right to left for Hebrew and Arabic. Call before the window is built.
void InstallProgramLanguage(const QString& language);

// Takes them all off again (tests switch languages).
void RemoveProgramLanguage();

// The language installed last ("en" before any).
QString ProgramLanguage();

// The help page in the program's language, falling back to English.
QString HelpPageUrl();

}  // namespace lexi
