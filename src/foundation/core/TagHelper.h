/*
 * Translates tag enum values into tag names through a table indexed by the enum, with "Untagged"
 * for values outside it.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The values run from zero without gaps because `GetTag` uses them as indexes. A new tag needs its
// name at the same place in `kNames`.
enum class TagEnum : std::int32_t {
    PLAYER,
    OTHER_PLAYER,
    GROUND,
    FINISH_LINE,
    WALKABLE,
    FINISH,
    RESTRICT_MOVEMENT,
    NON_WALKABLE,
    WARNING,
    TARGET,
    DEAD_ZONE,
};

/// The tags that the games put on entities.
namespace TagHelper {

inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view OTHER_PLAYER = "Other Player";
inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view FINISH_LINE = "Finish Line";
inline constexpr std::string_view WALKABLE = "Walkable";
inline constexpr std::string_view FINISH = "Finish";
inline constexpr std::string_view RESTRICT_MOVEMENT = "Restrict Movement";
inline constexpr std::string_view NON_WALKABLE = "Non Walkable";
inline constexpr std::string_view WARNING = "Warning";
inline constexpr std::string_view TARGET = "Target";
inline constexpr std::string_view DEAD_ZONE = "Dead Zone";

constexpr std::string_view GetTag(TagEnum tag) {
    constexpr std::array kNames{PLAYER,       OTHER_PLAYER, GROUND, FINISH_LINE, WALKABLE, FINISH, RESTRICT_MOVEMENT,
                                NON_WALKABLE, WARNING,      TARGET, DEAD_ZONE};
    // The unsigned cast turns a negative value into a huge one, so the upper bound is the only
    // check needed: 4 gives "Walkable", while -1 and 11 give "Untagged".
    const auto index = static_cast<std::size_t>(tag);
    return index < kNames.size() ? kNames[index] : "Untagged";
}

}
