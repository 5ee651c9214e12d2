// What the fuzz targets share: a scratch folder of their own and a way to
// stop with a readable reason when a property does not hold.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace lexi::fuzz {

// A folder for this process, made on first use and removed at exit.
inline const std::filesystem::path& ScratchFolder() {
  static const std::filesystem::path folder = [] {
    const std::filesystem::path p = std::filesystem::temp_directory_path() /
                                    ("lexi_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(p);
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchFolder(), ec);
    });
    return p;
  }();
  return folder;
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Bytes shown safely on a terminal: printable ASCII as it is, the rest as \xNN.
inline std::string Shown(std::string_view bytes) {
  std::string out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127 && c != '\\') {
      out += c;
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    }
  }
  return out;
}

// A broken property: the reason goes first in the report, then libFuzzer
// saves the input.
[[noreturn]] inline void Fail(const std::string& reason) {
  std::fprintf(stderr, "==FUZZ FINDING== %s\n", reason.c_str());
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool holds, const std::string& reason) {
  if (!holds) Fail(reason);
}

}  // namespace lexi::fuzz
