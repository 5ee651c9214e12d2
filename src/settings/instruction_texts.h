// The 40 numbered, editable texts that every activity prints (Inst01 to
// Inst40), with their defaults and the English titles shown beside them.
#pragma once

#include <array>
#include <string>

namespace lexi {

inline constexpr int kInstructionCount = 40;
// Rows shown (and edited) on the Instructions page: 1 to 36.
inline constexpr int kShownInstructionCount = 36;

struct InstructionTexts {
  // Entry 0 is never used; entries 1..40 are Inst01..Inst40 (UTF-8).
  std::array<std::string, kInstructionCount + 1> Inst;
  // The language of the printed texts these belong to ("en", "fr"...): the
  // fixed labels printed beside them come from the same language.
  std::string Language = "en";

  const std::string& operator[](int n) const { return Inst.at(static_cast<size_t>(n)); }
  std::string& operator[](int n) { return Inst.at(static_cast<size_t>(n)); }
};

// The key of entry n: "Inst" and n in two digits.
std::string InstructionKey(int n);
// Default text of entry n (1..40).
const std::string& DefaultInstruction(int n);
// English title of entry n (1..40); empty where there is none.
const std::string& InstructionTitle(int n);
// All 40 entries at their defaults.
InstructionTexts DefaultInstructionTexts();

}  // namespace lexi
