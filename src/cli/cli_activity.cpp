/*
 * Implements what the activity commands share: parsing their options into ActivityArgs, locating
 * the user's settings file, and ActivityRun, which sets up a headless Session and builds the
 * chosen activity in it. Prepare must run first: it checks the file and activity arguments, reads
 * settings, applies --set, --form, --forms and --seed, then creates the session and loads the word
 * list. Build then chooses the activity and turns collected prompt messages or an empty result
 * into a failure code. ActivityTextUtf8 renders a built activity as text lines.
 */
#include "cli/cli_activity.h"

#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ostream>

#include "activities/catalogue.h"
#include "activities/word_search.h"
#include "output/text_export.h"
#include "output/text_form.h"
#include "settings/printed_texts.h"
#include "settings/program_state.h"
#include "settings/settings_store.h"
#include "text/text.h"

namespace lexi::cli {
namespace {

bool Contains(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// Maps a value option's name to its ActivityArgs field. Both --set and any unlisted name give
// null, so ParseActivityArgs handles --set itself and ignores listed options that have no slot.
std::optional<std::string>* Slot(ActivityArgs& a, const std::string& name) {
  if (name == "--activity") return &a.activity;
  if (name == "--form") return &a.form;
  if (name == "--seed") return &a.seed;
  if (name == "--settings") return &a.settingsFile;
  if (name == "--format") return &a.format;
  if (name == "--output") return &a.output;
  if (name == "--forms") return &a.forms;
  if (name == "--width") return &a.width;
  if (name == "--printer") return &a.printer;
  if (name == "--language") return &a.language;
  return nullptr;
}

// Accepts only a decimal integer that fills the whole text and lies in lo..hi; "7x", " 7" or ""
// fail, as does 100 for 0..99, though value then already holds 100.
bool ParseCount(const std::string& text, int lo, int hi, int& value) {
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && value >= lo && value <= hi;
}

std::string ActivityNames() {
  std::string names;
  for (const auto& info : Activities()) {
    if (!names.empty()) names += ", ";
    names += std::string(info.CommandName);
  }
  return names;
}

// Keys that hold path pieces rather than text for the page.
bool IsPathKey(const std::string& key) {
  const std::string lower = AsciiLowerCase(key);
  return lower == "wldrive" || lower == "wlname1";
}

}  // namespace

bool ParseActivityArgs(const std::vector<std::string>& args,
                       const std::vector<std::string>& valueOptions,
                       const std::vector<std::string>& flags, const std::string& command,
                       ActivityArgs& out, Io& io) {
  // Prints the message plus a pointer to the command's --help and yields false, so every error
  // path can simply return fail(...).
  const auto fail = [&](const std::string& what) {
    io.err << kToolName << " " << command << ": " << what << "\nRun '" << kToolName << " "
           << command << " --help' for usage.\n";
    return false;
  };
  bool onlyFiles = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Arguments after "--", a lone "-" and anything not starting with '-' are all taken as files.
    if (onlyFiles || arg.size() < 2 || arg[0] != '-') {
      out.files.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyFiles = true;
      continue;
    }
    std::string name = arg;
    std::optional<std::string> value;
    if (const size_t eq = arg.find('='); eq != std::string::npos) {
      name = arg.substr(0, eq);
      value = arg.substr(eq + 1);
    }
    // A flag written with "=value" falls through and is treated as a value option, so it fails
    // unless it is listed there too.
    if (Contains(flags, name) && !value) {
      if (name == "--word-list") out.wordList = true;
      if (name == "--multiple") out.multiple = true;
      continue;
    }
    if (!Contains(valueOptions, name)) return fail("unknown option '" + arg + "'");
    if (!value) {
      // Otherwise the next argument is the value even if it starts with '-'; "--seed -1" takes
      // "-1".
      if (i + 1 >= args.size()) return fail("option '" + name + "' needs a value");
      value = args[++i];
    }
    if (name == "--set") {
      out.sets.push_back(*value);
    } else if (std::optional<std::string>* slot = Slot(out, name)) {
      *slot = *value;
    }
  }
  return true;
}

std::filesystem::path UserSettingsFile() {
  // An empty path means no configuration location is known; Prepare then runs on defaults.
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (config.isEmpty()) return {};
  return std::filesystem::path(config.toStdString()) / kFolderName / kSettingsFileName;
}

const char* FormName(int whichForm) {
  switch (whichForm) {
    case 2: return "teacher";
    case 3: return "both";
    default: return "student";
  }
}

ActivityRun::ActivityRun() = default;
ActivityRun::~ActivityRun() = default;

void ActivityRun::FlushMessages(Io& io) {
  // Each message has "\r" turned into new lines; clearing afterwards means a later look at
  // messages sees only new ones.
  for (const auto& message : prompts_.messages) io.err << ForTerminal(message) << '\n';
  prompts_.messages.clear();
}

bool ActivityRun::Prepare(const ActivityArgs& args, bool needActivity, Io& io, int& exitCode) {
  // Usage is the default failure code; the file-reading failures override it with kExitFailure,
  // and success sets kExitOk at the end.
  exitCode = kExitUsage;
  const auto usage = [&](const std::string& text) {
    io.err << kToolName << ": " << text << '\n';
    return false;
  };
  if (args.files.size() != 1) return usage("expected one word list FILE");

  // The activity first: a misspelt name is the likeliest mistake.
  if (needActivity) {
    if (!args.activity) return usage("--activity is required (" + ActivityNames() + ")");
    const ActivityInfo* info = nullptr;
    int number = 0;
    // A number from 0 to 99 is looked up as a type number and anything else as a command name;
    // "012" also parses as 12, while "100" goes to the name lookup.
    if (ParseCount(*args.activity, 0, 99, number)) {
      info = FindActivity(number);
    } else {
      info = FindActivityByCommandName(*args.activity);
    }
    if (!info) {
      return usage("unknown activity '" + *args.activity + "'; use a type number or one of: " +
                   ActivityNames());
    }
    type_ = info->Type;
  }

  // Settings: the given file, else the user's own when there is one; the
  // command line never writes either.
  Settings settings;
  InstructionTexts texts = DefaultInstructionTexts();
  ProgramState programState;
  std::filesystem::path settingsFile;
  if (args.settingsFile) {
    settingsFile = *args.settingsFile;
    std::error_code ec;
    // A named settings file that is not a regular file (absent, a folder, or its status
    // unreadable) is a failure, not a fallback to the user's file.
    if (!std::filesystem::is_regular_file(settingsFile, ec)) {
      io.err << settingsFile.string() << ": " << std::strerror(ENOENT) << '\n';
      exitCode = kExitFailure;
      return false;
    }
  } else {
    settingsFile = UserSettingsFile();
    std::error_code ec;
    // The user's own file is optional: when it is absent, defaults are used, just as when no
    // configuration location exists.
    if (!settingsFile.empty() && !std::filesystem::exists(settingsFile, ec)) settingsFile.clear();
  }
  if (!settingsFile.empty()) {
    const SettingsOutcome read = ReadSettings(settingsFile, settings, texts);
    if (!read.ok) {
      io.err << ForTerminal(read.message) << '\n';
      exitCode = kExitFailure;
      return false;
    }
    programState = ReadProgramState(settingsFile);
  }
  // Clamped here so values from the file are in range before --set changes them; the second clamp
  // after the --set loop covers the overrides.
  ClampToControlRanges(settings);
  // The printed texts: the language asked for, else the one the window
  // remembers for this list, else English as always.
  std::string language = kEnglishLanguage;
  if (args.language) {
    if (!IsLanguageName(*args.language)) {
      std::string shipped;
      for (const std::string& code : ShippedPrintedLanguages()) shipped += " " + code;
      return usage("--language takes a language code such as fr or el_GR, not '" +
                   *args.language + "' (printed texts are shipped for en" + shipped + ")");
    }
    // A code is accepted by its form, not by whether texts ship for it; the shipped list appears
    // only in the error.
    language = PrintedLanguageOf(*args.language);
  } else if (const std::string remembered =
                 RememberedListLanguage(programState, ListFileKey(args.files[0]));
             !remembered.empty()) {
    language = PrintedLanguageOf(remembered);
  }
  // A language with no texts of its own prints English, as a list in it does.
  if (HasShippedPrintedTexts(language)) texts = ReadLanguageInstructions(settingsFile, language);
  // Each --set applies in order, so a later KEY overrides an earlier one; program-state keys and
  // settings keys go to separate stores.
  for (const auto& set : args.sets) {
    const size_t eq = set.find('=');
    // A text without '=' or with an empty key is refused; an empty value such as "KEY=" is
    // allowed.
    if (eq == std::string::npos || eq == 0) return usage("--set takes KEY=VALUE, not '" + set + "'");
    const std::string key = set.substr(0, eq);
    std::string value = set.substr(eq + 1);
    // Path keys skip the UTF-8 check and NFC normalisation, so path pieces reach the settings byte
    // for byte; other values are normalised to NFC.
    if (!IsPathKey(key)) {
      if (!IsValidUtf8(value)) return usage("--set " + key + ": the value is not valid UTF-8");
      value = ToNfc(value).text;
    }
    std::string error;
    if (IsProgramStateKey(key)) {
      if (!SetProgramStateByKey(programState, key, value, error)) {
        return usage("--set " + key + ": " + error);
      }
      continue;
    }
    if (!SetSettingByKey(settings, texts, key, value, error)) return usage("--set " + key + ": " + error);
  }
  ClampToControlRanges(settings);

  if (args.form) {
    const std::string form = AsciiLowerCase(*args.form);
    if (form == "student" || form == "1") {
      settings.WhichForm = 1;
    } else if (form == "teacher" || form == "2") {
      settings.WhichForm = 2;
    } else if (form == "both" || form == "3") {
      settings.WhichForm = 3;
    } else {
      return usage("--form takes student, teacher or both, not '" + *args.form + "'");
    }
  }
  if (args.forms) {
    int forms = 0;
    if (!ParseCount(*args.forms, 1, 40, forms)) {
      return usage("--forms takes a whole number from 1 to 40, not '" + *args.forms + "'");
    }
    // Whether --forms applies depends on the type resolved from --activity above.
    if (type_ == kBingo) {
      settings.BingoForms = forms;
    } else if (IsWordSearchType(type_)) {
      settings.WSForms = forms;
    } else {
      return usage("--forms applies to bingo cards and word searches only");
    }
  }

  // Without --seed the generator is seeded from the clock; either way the seed is kept in seed_ so
  // the run can report it.
  Random random = Random::FromClock();
  if (args.seed) {
    uint64_t seed = 0;
    const std::string& text = *args.seed;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
    // The whole text must be an unsigned decimal, so "-1", "1.5" and "" are usage errors.
    if (ec != std::errc() || ptr != text.data() + text.size()) {
      return usage("--seed takes a whole number, not '" + text + "'");
    }
    random = Random(seed);
  }
  seed_ = random.Seed();

  // The session gets a default SettingsFolders, so it has none of the window's folders; settings,
  // texts and state are copied in after construction.
  session_ = std::make_unique<Session>(prompts_, view_, SettingsFolders{}, std::move(random));
  session_->settings = settings;
  session_->texts = texts;
  session_->programState = programState;
  if (!ReadWordListFile(args.files[0], session_->list, io)) {
    exitCode = kExitFailure;
    return false;
  }
  session_->ShowWordList();
  session_->list.Modified = false;
  exitCode = kExitOk;
  return true;
}

bool ActivityRun::Build(Io& io, int& exitCode) {
  // ChooseActivity reports problems through prompts_ rather than a return value, so any collected
  // message, even an Info, counts as failure.
  session_->ChooseActivity(type_);
  const bool failed = !prompts_.messages.empty();
  FlushMessages(io);
  if (failed) {
    exitCode = kExitFailure;
    return false;
  }
  // An empty build is a failure, whether the list had no words or none of its words fit.
  if (session_->activity.WordsUsed == 0) {
    io.err << (session_->list.WordCount == 0 ? "Error - No Words in Wordlist"
                                             : "No word could be placed in the grid.")
           << '\n';
    exitCode = kExitFailure;
    return false;
  }
  // Words a grid left out are worth a warning, not a failure: the grid holds
  // the rest.
  if (IsWordSearchType(session_->activity.ActivityType) && !session_->activity.NotPlaced.empty())
    io.err << kToolName << ": warning: " << ForTerminal(NotPlacedSummary(session_->activity))
           << '\n';
  exitCode = kExitOk;
  return true;
}

bool ActivityTextUtf8(Session& session, std::string& text, std::string& refusal) {
  refusal = TextSaveRefusal(session.activity.ActivityType);
  if (!refusal.empty()) return false;
  text.clear();
  // Every line, the last one included, gets a '\n', so an activity of n lines ends with n
  // newlines.
  for (const auto& line :
       BuildActivityText(session.activity, session.settings, session.texts, session.list)) {
    text += line;
    text += '\n';
  }
  return true;
}

}  // namespace lexi::cli
