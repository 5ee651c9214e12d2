// lexiforge-cli: headless word list and activity commands (see commands.cpp).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char** argv) {
  lexi::cli::Io io{std::cout, std::cerr};
  try {
    return lexi::cli::Run(std::vector<std::string>(argv + 1, argv + argc), io);
  } catch (const std::exception& e) {
    std::cerr << lexi::cli::kToolName << ": " << e.what() << '\n';
    return lexi::cli::kExitFailure;
  }
}
