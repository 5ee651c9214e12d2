// Whole-file reading and crash-safe writing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lexi {

struct FileOutcome {
  bool ok = true;
  std::string error;  // the system's reason when !ok (UTF-8)
};

// Reads the whole file as bytes. On failure returns false and sets error.
bool ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// Writes bytes to a temporary file in the target's folder, flushes it and
// renames it over the target, so a failure never leaves a half-written file
// and never loses the old one.
FileOutcome WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lexi
