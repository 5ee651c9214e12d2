// The window in another language: the language chosen from the setting and
// the system, right to left for Hebrew and Arabic, and a walk through every
// page and dialogue that finds no English text left over.
#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
#include <QXmlStreamReader>
#include <set>

#include "activities/catalogue.h"
#include "app/activity_page.h"
#include "app/find_dialog.h"
#include "app/help_window.h"
#include "app/lang_form.h"
#include "app/manipulate_dialog.h"
#include "app/page_setup_dialog.h"
#include "app/program_language.h"
#include "app/qt_prompts.h"
#include "app/spell_dialog.h"
#include "app/tip_dialog.h"
#include "text/translate.h"
#include "ts_file.h"
#include "window_fixture.h"

namespace lexi::testing {
namespace {

// A language of its own for the test: every text any translator is asked
// for comes back bracketed, so a text shown as it was written in the source
// never went through a translator.
class PseudoTranslator : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* source, const char* disambiguation,
                    int n) const override {
    Q_UNUSED(disambiguation);
    Q_UNUSED(n);
    if (!source || !*source) return {};
    // Qt asks this for the layout direction; anything but "RTL" is left to right.
    if (qstrcmp(context, "QGuiApplication") == 0) return {};
    return QString::fromUtf8("⟦") + QString::fromUtf8(source) + QString::fromUtf8("⟧");
  }
};

// Texts that are the same in every language: names, and the list's own words.
// The window's title is the program's and the list's names.
const std::set<QString> kNames = {"Lexiforge", "LEXIFORGE", "ORVANE Computing", "list.wlc",
                                   "LEXIFORGE - list"};

bool WorthChecking(const QString& text) {
  static const QRegularExpression letter("\\p{L}{2}");
  return text.contains(letter) && !kNames.count(text.trimmed()) &&
         text != QApplication::applicationDisplayName();
}

QString Plain(const QString& text) {
  return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Widgets whose texts are names, not the program's words: fonts, the
// spelling dictionaries and the program languages by their own names.
bool ShowsNames(const QWidget* widget) {
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    if (qobject_cast<const QFontComboBox*>(w)) return true;
    const QString name = w->objectName();
    if (name == "SpellLanguageBox" || name == "ProgramLanguageBox") return true;
    // The spelling check shows the list's own words.
    if (name == "SpellContext" || name == "SpellWord") return true;
  }
  return false;
}

// Every text a teacher can read in a window and its children: titles,
// labels, buttons, group boxes, tabs, combo items, column headings, menus,
// actions, tooltips, status tips and accessible names.
void Collect(QWidget* root, const QString& where, std::map<QString, QString>& texts) {
  const auto add = [&](const QString& text, const QObject* from) {
    const QString plain = Plain(text).trimmed();
    if (!WorthChecking(plain)) return;
    texts.emplace(plain,
                  where + " " + from->objectName() + " (" + from->metaObject()->className() + ")");
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (w->isWindow()) add(w->windowTitle(), w);
    add(w->toolTip(), w);
    add(w->statusTip(), w);
    add(w->accessibleName(), w);
    if (auto* label = qobject_cast<QLabel*>(w); label && !ShowsNames(label)) add(label->text(), w);
    if (auto* button = qobject_cast<QAbstractButton*>(w)) add(button->text(), w);
    if (auto* group = qobject_cast<QGroupBox*>(w)) add(group->title(), w);
    if (auto* bar = qobject_cast<QToolBar*>(w)) add(bar->windowTitle(), w);
    if (auto* menu = qobject_cast<QMenu*>(w)) add(menu->title(), w);
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < tabs->count(); ++i) add(tabs->tabText(i), w);
    }
    if (auto* header = qobject_cast<QHeaderView*>(w); header && header->model()) {
      for (int i = 0; i < header->count(); ++i) {
        add(header->model()->headerData(i, header->orientation()).toString(), w);
      }
    }
    auto* combo = qobject_cast<QComboBox*>(w);
    if (combo && !ShowsNames(combo)) {
      for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i), w);
    }
    if (combo && combo->objectName() == "ProgramLanguageBox") add(combo->itemText(0), w);
  }
  for (QAction* action : root->findChildren<QAction*>()) {
    add(action->text(), action);
    add(action->toolTip(), action);
    add(action->statusTip(), action);
    if (action->menu()) add(action->menu()->title(), action);
  }
}

class TranslatedWindowTest : public WindowTest {
 protected:
  void TearDown() override {
    WindowTest::TearDown();
    RemoveProgramLanguage();
  }

  // The texts of every page, every activity's options, every dialogue and
  // the message boxes, each with where it was seen.
  std::map<QString, QString> WalkEverything() {
    std::map<QString, QString> texts;
    if (window) {
      window->close();
      window.reset();
    }
    TMainForm& w = OpenWith(kList);
    for (Page page : {Page::Welcome, Page::WordLists, Page::WordListPrint, Page::Preferences,
                      Page::Instructions, Page::OrderInfo, Page::PrintAct}) {
      w.ShowPage(page);
      QApplication::processEvents();
      Collect(&w, "page", texts);
    }
    for (const ActivityInfo& info : Activities()) {
      w.ActivityPg()->ChooseActivity(info.Type);
      QApplication::processEvents();
      Collect(&w, QString("activity %1").arg(info.Type), texts);
    }
    const auto dialogue = [&](QWidget& d, const char* name) {
      d.show();
      QApplication::processEvents();
      Collect(&d, name, texts);
      d.hide();
    };
    FindDialog find(false, SearchOptions{}, &w);
    dialogue(find, "Find");
    FindDialog replace(true, SearchOptions{}, &w);
    dialogue(replace, "Replace");
    TManipulateDlg manipulate(&w);
    dialogue(manipulate, "Manipulate");
    TLangForm characters(0, 0, &w);
    dialogue(characters, "Special characters");
    SpellDialog spell(SpellQuery{"recieve", "We recieve letters.", {"receive"}}, &w);
    dialogue(spell, "Spell");
    QPrinter printer;
    PageSetupDialog setup(printer, &w);
    dialogue(setup, "Print SetUp");
    TipDialog tips(TMainForm::tr("%1 Helpful Tips").arg(kProgramTitle), true, 0, &w);
    dialogue(tips, "Tips");
    w.ShowHelpTopic(3010);
    dialogue(*w.Help(), "Help");

    // The message boxes of the real prompts: each is read and closed as
    // soon as it shows.
    QtPrompts boxes(&w);
    const auto box = [&](const char* name, const std::function<void()>& ask) {
      QTimer::singleShot(0, [&texts, name] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
          Collect(modal, name, texts);
          modal->close();
        }
      });
      ask();
    };
    const std::string message = TMainForm::tr("Could not find text").toStdString();
    box("Question", [&] { boxes.AskYesNoCancel(message); });
    box("Crash copy", [&] { boxes.OfferCrashCopy(message); });
    box("Confirm", [&] { boxes.Confirm(message); });
    box("Error", [&] { boxes.Error(message); });
    box("Info", [&] { boxes.Info(message); });
    return texts;
  }

  // The texts shown in the language as they were shown in English.
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  " + line;
    return text;
  }

  std::vector<std::string> EnglishLeftOver(const std::map<QString, QString>& english,
                                           const std::map<QString, QString>& translated,
                                           const std::set<QString>& sameInLanguage = {}) {
    std::vector<std::string> left;
    for (const auto& [text, where] : translated) {
      if (english.count(text) && !sameInLanguage.count(text)) {
        left.push_back(where.toStdString() + ": \"" + text.toStdString() + "\"");
      }
    }
    return left;
  }

  static constexpr const char* kList =
      "Garden\r\nrose,\"a flower with thorns\"\r\ntulip,\"a spring bulb\"\r\n"
      "daisy,\"a small white flower\"\r\nfern,\"a plant without flowers\"\r\n"
      "oak,\"a tree with acorns\"\r\nmoss,\"it grows on stones\"\r\n";
};

TEST(ProgramLanguage, TheSettingThenTheSystemChooseAndAnythingElseIsEnglish) {
  const struct {
    const char* setting;
    const char* system;
    const char* shown;
  } cases[] = {
      {"", "fr_FR", "fr"},   {"", "he_IL", "he"},   {"", "pt_BR", "en"},
      {"", "C", "en"},       {"de", "fr_FR", "de"}, {"el", "C", "el"},
      {"it", "fr_FR", "en"}, {"en", "ar_EG", "en"}, {"ar_EG", "C", "ar"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ResolveProgramLanguage(c.setting, c.system), QString(c.shown))
        << c.setting << " / " << c.system;
  }
}

TEST(ProgramLanguage, HebrewAndArabicLayTheWindowOutRightToLeft) {
  for (const char* code : {"he", "ar", "fr", "en", "xx"}) {
    const QString language = QString::fromLatin1(code);
    InstallProgramLanguage(language);
    const bool rightToLeft = language == "he" || language == "ar";
    EXPECT_EQ(QGuiApplication::layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight)
        << language.toStdString();
    EXPECT_EQ(ProgramLanguage(), language == "xx" ? QString("en") : language);
  }
  // Qt's own texts come with it: a standard button in French.
  InstallProgramLanguage("fr");
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
  RemoveProgramLanguage();
  EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QString("&Yes"));
}

// Each language's help page is built in and shown; a language without one
// shows the English page.
TEST(ProgramLanguage, TheHelpPageFollowsTheLanguage) {
  for (const ShippedLanguage& language : ShippedLanguages()) {
    const QString code = QString::fromLatin1(language.code);
    InstallProgramLanguage(code);
    const bool translated =
        QFile::exists(SourceDir() + "/src/app/resources/help_" + code + ".html");
    EXPECT_EQ(HelpPageUrl(), translated ? "qrc:/help/help_" + code + ".html"
                                        : QString("qrc:/help/help.html"))
        << code.toStdString();
    EXPECT_TRUE(QFile::exists(HelpPageUrl().mid(3))) << HelpPageUrl().toStdString();
  }
  RemoveProgramLanguage();
}

// The core's texts reach the window's translators; an untranslated count
// still follows English's rule.
TEST(ProgramLanguage, TheCoresTextsGoThroughTheWindowsTranslators) {
  PseudoTranslator pseudo;
  InstallProgramLanguage("en");
  EXPECT_EQ(Translate("Session", "%n word(s)", nullptr, 1), "1 word");
  EXPECT_EQ(Translate("Session", "%n word(s)", nullptr, 5), "5 words");
  QCoreApplication::installTranslator(&pseudo);
  EXPECT_EQ(Translate("Session", "Could not open %1"), "⟦Could not open %1⟧");
  EXPECT_EQ(Translate("Session", "%n word(s)", nullptr, 5), "⟦5 word(s)⟧");
  QCoreApplication::removeTranslator(&pseudo);
  RemoveProgramLanguage();
  EXPECT_EQ(Translate("Session", "Could not open %1"), "Could not open %1");
}

// Every text of the window goes through a translator: with a language in
// which every translation differs from its source, nothing shows as it did
// in English.
TEST_F(TranslatedWindowTest, APseudoLanguageLeavesNoEnglishText) {
  const std::map<QString, QString> english = WalkEverything();
  ASSERT_GT(english.size(), 200u);
  ASSERT_TRUE(english.count("&File"));
  PseudoTranslator pseudo;
  InstallProgramLanguage("en");
  QCoreApplication::installTranslator(&pseudo);
  const std::map<QString, QString> translated = WalkEverything();
  QCoreApplication::removeTranslator(&pseudo);
  ASSERT_TRUE(translated.count("⟦&File⟧"));
  const std::vector<std::string> left = EnglishLeftOver(english, translated);
  EXPECT_TRUE(left.empty()) << left.size() << " texts shown untranslated:" << Lines(left);
}

// The program's own texts as the window shows them (a hint as its two
// parts), and those a translation keeps as they are in English on purpose: a
// finished translation equal to its source. Qt's own texts are left out:
// they come from Qt's translations, which lack a few (all of Greek).
struct OwnTexts {
  std::set<QString> all, same;
};

OwnTexts OwnTextsOf(const QString& language) {
  OwnTexts texts;
  // As Qt's own buttons say it in many languages.
  texts.same = {"OK", "Ok", "&OK"};
  for (const Message& m : ReadTs(TsFile(language))) {
    const bool same = m.finished && m.translations == QStringList{m.source};
    for (const QString& part : m.source.split('|')) {
      texts.all.insert(Plain(part).trimmed());
      if (same) texts.same.insert(Plain(part).trimmed());
    }
  }
  return texts;
}

// In each shipped language, no text of the program shows as in English:
// the translations are there and reach the window (a text never marked is
// the pseudo language's to find).
TEST_F(TranslatedWindowTest, EveryShippedLanguageLeavesNoEnglishText) {
  const std::map<QString, QString> english = WalkEverything();
  for (const ShippedLanguage& language : ShippedLanguages()) {
    const QString code = QString::fromLatin1(language.code);
    if (code == "en") continue;
    InstallProgramLanguage(code);
    const OwnTexts own = OwnTextsOf(code);
    std::map<QString, QString> translated = WalkEverything();
    std::erase_if(translated, [&](const auto& text) { return !own.all.count(text.first); });
    const std::vector<std::string> left = EnglishLeftOver(english, translated, own.same);
    EXPECT_TRUE(left.empty()) << code.toStdString() << ": " << left.size()
                              << " texts still in English:" << Lines(left);
    RemoveProgramLanguage();
  }
}

}  // namespace
}  // namespace lexi::testing
