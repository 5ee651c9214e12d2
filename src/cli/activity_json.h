// The built activity as JSON (UTF-8): what it is, its heading texts, and
// per type its content and answer key. The schema is in the README.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>

#include "session/session.h"

namespace lexi::cli {

nlohmann::ordered_json ActivityJson(Session& session, uint64_t seed);

}  // namespace lexi::cli
