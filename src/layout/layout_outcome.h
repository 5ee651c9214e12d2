// The result of a layout command: done, or a message for the user.
#pragma once

#include <string>

namespace lexi {

struct LayoutOutcome {
  bool ok = true;
  std::string message;  // shown to the user when !ok
};

}  // namespace lexi
