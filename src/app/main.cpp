// Program entry: the application object, the folders, the main window and
// the message loop. One optional argument: a word list file to open.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QLocale>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>
#include <cstring>

#include "app/main_form.h"
#include "app/program_language.h"
#include "app/screenshots.h"
#include "settings/program_state.h"
#include "settings/settings_folders.h"

int main(int argc, char* argv[]) {
  // --version answers before the application object needs a display, so a
  // script or a package check can ask it on a machine without one.
  for (int i = 1; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--version") == 0 || std::strcmp(argv[i], "-v") == 0) {
      std::printf("Lexiforge %s\n", LEXI_VERSION_TEXT);
      return 0;
    }
  }
  QApplication app(argc, argv);
  QApplication::setApplicationName("Lexiforge");
  QApplication::setApplicationVersion(LEXI_VERSION_TEXT);
  // Ties the window to packaging/org.example.lexiforge.desktop (its icon on Wayland).
  QGuiApplication::setDesktopFileName("org.example.lexiforge");

  QCommandLineParser parser;
  // What the command line prints (--help) stays English, as command-line
  // tools do: the translators come after it.
  parser.setApplicationDescription("Vocabulary word lists into printable classroom activities.");
  parser.addHelpOption();
  parser.addVersionOption();
  QCommandLineOption screenshots("screenshot", "Save a picture of every page into <folder> and quit.",
                                 "folder");
  screenshots.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(screenshots);
  parser.addPositionalArgument("file", "A word list file to open.", "[file]");
  parser.process(app);

  lexi::TMainForm::Options options;
  const auto documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const auto config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  const lexi::FoldersOutcome folders = lexi::SetUpSettingsFolders(
      documents.toStdString(), config.toStdString(), options.folders);
  // The window's language is fixed before the window is built: one small
  // section of the settings file, read again by the session later.
  const lexi::ProgramState state = lexi::ReadProgramState(options.folders.SettingsFile);
  lexi::InstallProgramLanguage(lexi::ResolveProgramLanguage(
      QString::fromStdString(state.ProgramLanguage), QLocale::system().name()));

  options.autosave = !parser.isSet(screenshots);
  if (!parser.positionalArguments().isEmpty()) {
    options.commandLineFile = parser.positionalArguments().first().toStdString();
  }

  lexi::TMainForm window(options);
  window.show();
  if (!folders.ok) {
    QTimer::singleShot(0, &window, [&window, message = QString::fromStdString(folders.message)] {
      QMessageBox::warning(&window, "Lexiforge", message);
    });
  }
  if (parser.isSet(screenshots)) {
    const QString folder = parser.value(screenshots);
    QTimer::singleShot(200, &window, [&window, folder] { lexi::RunScreenshotMode(window, folder); });
  }
  return app.exec();
}
