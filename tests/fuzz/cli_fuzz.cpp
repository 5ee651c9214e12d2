// The command line, run in-process through the tool's own entry: argument
// and --set parsing, and the show, convert, text and export (txt, json,
// moodle-xml, gift) commands on an arbitrary word list and settings file.
// Nothing here draws, so no display or Qt application is needed. Exit codes must be the
// documented ones, and a command that fails says why on standard error.
#include <fuzzer/FuzzedDataProvider.h>
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "fuzz_support.h"

namespace {

using lexi::fuzz::Check;
using lexi::fuzz::Shown;

const char* const kActivities[] = {"bingo", "crypto", "fill-in", "flash", "juggle", "magic",
                                   "matching", "multiple-choice", "search-clues",
                                   "search-first-letter", "search-words", "7", "0", "99"};
const char* const kKeys[] = {"WSTotalCols", "WSTotalRows", "WSHidden", "ActMatch", "ActMult",
                             "TopMargin", "Gutter", "TextLine", "WhichForm", "MagicSize",
                             "FlashType", "BingoFree", "CryptoHelp", "Inst05", "TeacherName",
                             "WhichHeading", "ActExtra", "Version", "NoSuchKey", ""};

// One option of the activity commands, its value from the input.
void AddOption(FuzzedDataProvider& in, std::vector<std::string>& args) {
  switch (in.ConsumeIntegralInRange(0, 9)) {
    case 0:
      args.push_back("--activity");
      args.push_back(in.ConsumeBool() ? in.PickValueInArray(kActivities)
                                      : in.ConsumeRandomLengthString(16));
      break;
    case 1:
      args.push_back("--form=" + std::string(in.PickValueInArray(
                                     {"student", "teacher", "both", "1", "3", "4", ""})));
      break;
    case 2:
    case 3:
    case 4:
      args.push_back("--set");
      args.push_back(std::string(in.PickValueInArray(kKeys)) + "=" +
                     in.ConsumeRandomLengthString(24));
      break;
    case 5:
      args.push_back("--forms=" + in.ConsumeRandomLengthString(4));
      break;
    case 6:
      args.push_back("--seed=" + in.ConsumeRandomLengthString(22));
      break;
    case 7:
      args.push_back(in.PickValueInArray({"--help", "--version", "--", "-x", "--word-list",
                                          "--unknown", "--set", "--form", "--json"}));
      break;
    default: {
      // Anything, except the two options the target fixes for export.
      std::string arg = in.ConsumeRandomLengthString(12);
      const std::string name = arg.substr(0, arg.find('='));
      if (name != "--format" && name != "--output") args.push_back(std::move(arg));
      break;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Never read the user's own settings; an empty configuration folder instead.
  const auto config = lexi::fuzz::ScratchFolder() / "config";
  std::filesystem::create_directories(config);
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const auto& folder = lexi::fuzz::ScratchFolder();
  const int command = in.ConsumeIntegralInRange(0, 3);
  const char* ext = in.PickValueInArray({".wlc", ".wl", ".csv", ".txt"});
  const auto list = folder / (std::string("input") + ext);
  const auto settings = folder / "settings.ini";
  const auto outputs = folder / "out";
  std::filesystem::create_directories(outputs);
  const bool withSettings = in.ConsumeBool();
  if (withSettings) lexi::fuzz::WriteBytes(settings, in.ConsumeRandomLengthString(2048));
  const int options = in.ConsumeIntegralInRange(0, 6);

  std::vector<std::string> args;
  switch (command) {
    case 0:
      args = {"show", list.string()};
      if (in.ConsumeBool()) args.push_back("--json");
      break;
    case 1:
      args = {"convert", list.string(),
              (outputs / (std::string("converted") +
                          in.PickValueInArray({".wlc", ".htm", ".csv", ".WL", ""})))
                  .string()};
      break;
    default:
      args = {command == 2 ? "text" : "export", list.string()};
      if (command == 3) {
        // Only the formats that need no drawing (and so no Qt application),
        // into the scratch folder. Given first, so that no option before
        // them can take them as its value.
        args.push_back(std::string("--format=") +
                       in.PickValueInArray({"txt", "json", "moodle-xml", "gift"}));
        args.push_back("--output=" + (outputs / "activity").string());
      }
      if (withSettings) args.push_back("--settings=" + settings.string());
      for (int i = 0; i < options; ++i) AddOption(in, args);
      // A seed from the input, unless one is given already: a run must not
      // depend on the clock, or a finding could not be repeated.
      bool seeded = false;
      for (const auto& arg : args) seeded = seeded || arg.rfind("--seed", 0) == 0;
      if (!seeded || in.ConsumeBool()) {
        args.push_back("--seed=" + std::to_string(in.ConsumeIntegral<uint32_t>()));
      }
      break;
  }
  lexi::fuzz::WriteBytes(list, in.ConsumeRemainingBytesAsString());

  std::ostringstream out, err;
  lexi::cli::Io io{out, err};
  const int code = lexi::cli::Run(args, io);
  std::string line;
  for (const auto& a : args) line += " " + Shown(a);
  Check(code == lexi::cli::kExitOk || code == lexi::cli::kExitFailure ||
            code == lexi::cli::kExitUsage,
        "exit code " + std::to_string(code) + " for" + line);
  Check(code == lexi::cli::kExitOk || !err.str().empty(),
        "exit code " + std::to_string(code) + " without a message for" + line);

  std::error_code ec;
  std::filesystem::remove_all(outputs, ec);
  std::filesystem::remove(list, ec);
  std::filesystem::remove(settings, ec);
  return 0;
}
