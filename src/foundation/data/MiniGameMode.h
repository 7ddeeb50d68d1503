#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The rule sets. Their names are part of stored keys: never respell one.
enum class MiniGameMode : std::int32_t {
    GREEN_LIGHT_RED_LIGHT,
    HOPSCOTCH,
    TUG_OF_WAR,
    BREAKING_ICE,
    THE_FLOOR_IS_LAVA,
    SUGAR_HONEYCOMB,
    SHOOTING,
    KNIFE,
    DdakjiOnePaper,
    Balance,
    SHOOTINGBRAINROT,
    KNIFEBRAINROT,
};

std::string_view ToString(MiniGameMode mode);
std::optional<MiniGameMode> ParseMiniGameMode(std::string_view name);
