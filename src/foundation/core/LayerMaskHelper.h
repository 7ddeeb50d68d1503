/*
 * Translates layer enum values into layer names through a table indexed by the enum. `DEFAULT` and
 * `DONOT_ENTER` have no enum value and are used by name.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

enum class LayerMaskEnum : std::int32_t {
    CHARACTER,
    GROUND,
    PLAYER_GROUND,
    NON_WALKABLE,
    CHARACTER_NO_COLLISION,
};

/// The layers that the games build physics masks from.
namespace LayerMaskHelper {

inline constexpr std::string_view CHARACTER = "Character";
inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view PLAYER_GROUND = "Player Ground";
inline constexpr std::string_view NON_WALKABLE = "Non Walkable";
inline constexpr std::string_view CHARACTER_NO_COLLISION = "Character No Collision";
inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view DONOT_ENTER = "Donot Enter";

constexpr std::string_view GetLayerMaskName(LayerMaskEnum layerMask) {
    // Must keep the order of `LayerMaskEnum`, as the value is the index.
    constexpr std::array kNames{CHARACTER, GROUND, PLAYER_GROUND, NON_WALKABLE, CHARACTER_NO_COLLISION};
    // A negative value becomes huge when unsigned, so one comparison covers both ends: 1 gives
    // "Ground", while -1 and 5 give "Default".
    const auto index = static_cast<std::size_t>(layerMask);
    return index < kNames.size() ? kNames[index] : DEFAULT;
}

}
