// The built activity as JSON (UTF-8): what it is, its heading texts, and
// per type its content and answer key. The command line writes it as its
// "json" format and the web pages carry it as their data; the schema is in
// the command line's README.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "layout/layout_context.h"

namespace lexi {

// seed, when given, is recorded after the form.
nlohmann::ordered_json ActivityData(LayoutContext& ctx, std::optional<uint64_t> seed);

}  // namespace lexi
