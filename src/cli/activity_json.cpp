/*
 * Builds the activity's JSON by handing the session's layout parts and the seed to ActivityData.
 */
#include "cli/activity_json.h"

#include "output/activity_data.h"

namespace lexi::cli {

nlohmann::ordered_json ActivityJson(Session& s, uint64_t seed) {
  LayoutContext ctx{s.activity, s.settings, s.texts, s.list, s.geometry, s.canvas, s.printObject};
  return ActivityData(ctx, seed);
}

}  // namespace lexi::cli
