/*
 * Converts modes to names and back through one table, so the two directions agree.
 */
#include "foundation/data/MiniGameMode.h"

#include <algorithm>
#include <array>

namespace {

constexpr auto kNames = std::to_array<std::string_view>(
    {"GREEN_LIGHT_RED_LIGHT", "HOPSCOTCH", "TUG_OF_WAR", "BREAKING_ICE", "THE_FLOOR_IS_LAVA", "SUGAR_HONEYCOMB",
     "SHOOTING", "KNIFE", "DdakjiOnePaper", "Balance", "SHOOTINGBRAINROT", "KNIFEBRAINROT"});
// Compares the count, not the order. A mode added at the end must become the one named here.
static_assert(kNames.size() == static_cast<std::size_t>(MiniGameMode::KNIFEBRAINROT) + 1);

}

std::string_view ToString(MiniGameMode mode) {
    return kNames.at(static_cast<std::size_t>(mode));
}

// The match is exact, including case: "DdakjiOnePaper" gives the mode with value 8, and
// "ddakjionepaper" gives nothing.
std::optional<MiniGameMode> ParseMiniGameMode(std::string_view name) {
    const auto* found = std::ranges::find(kNames, name);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return static_cast<MiniGameMode>(found - kNames.begin());
}
