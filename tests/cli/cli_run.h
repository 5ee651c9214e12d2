// Running the built lexiforge-cli from a test: its exit code, standard
// output and standard error, and small file helpers.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace lexi::cli_testing {

namespace fs = std::filesystem;

struct Result {
  int code = -1;
  std::string out;
  std::string err;
};

inline std::string Quote(const std::string& arg) {
  std::string q = "'";
  for (const char ch : arg) q += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return q + "'";
}

inline std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Spill(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// Runs lexiforge-cli with args; its output passes through files in dir.
// With pipeIn, its standard input is that file's bytes through a pipe.
inline Result RunCli(const fs::path& dir, const std::vector<std::string>& args,
                     const fs::path& pipeIn = {}) {
  std::string cmd = Quote(LEXIFORGE_CLI);
  if (!pipeIn.empty()) cmd = "cat " + Quote(pipeIn.string()) + " | " + cmd;
  for (const auto& a : args) cmd += " " + Quote(a);
  cmd += " >" + Quote((dir / ".out").string()) + " 2>" + Quote((dir / ".err").string());
  Result r;
  const int status = std::system(cmd.c_str());
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  r.out = Slurp(dir / ".out");
  r.err = Slurp(dir / ".err");
  fs::remove(dir / ".out");
  fs::remove(dir / ".err");
  return r;
}

}  // namespace lexi::cli_testing
