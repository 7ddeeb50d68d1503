/*
 * Converts sound ids to their text names and back through one array, in which a name's position is
 * the numeric value of its id. Both directions read that array, so a name that parses gives an id
 * that prints as the same name.
 */
#include "foundation/sound/SoundType.h"

#include <algorithm>
#include <array>

namespace {

// The order must follow the enumerators: "SFX_Jump" stands at index 6 because its id is 6. The
// assertion below compares only the sizes, so two swapped names would still compile.
constexpr auto kNames = std::to_array<std::string_view>({
    "None",
    "Button",
    "SFX_Game_Start",
    "SFX_Game_Win",
    "SFX_Popup_Win",
    "SFX_Running",
    "SFX_Jump",
    "SFX_Chicken_Success",
    "SFX_Honeycomb_Break",
    "SFX_Popup_Lose",
    "Music_Home",
    "SFX_Hopscotch_Glass_Broke",
    "SFX_Fall",
    "SFX_Ice_Water_Splash",
    "SFX_Ice_Earthquake",
    "SFX_Lava",
    "SFX_Lava_Burn",
    "SFX_Tug_Character_Drop",
    "SFX_Tug_Rope_Progress",
    "SFX_Tug_Rope_Stress",
    "SFX_RG_Die",
    "SFX_RG_Scan",
    "SFX_RG_Green_Light",
    "SFX_Honeycomb_Break_Fail",
    "SFX_Honeycomb_Draw",
    "Music_Honeycomb",
    "Music_Hopscotch",
    "SFX_Unlock_New_Skin",
    "SFX_Tap_Switch_Skin",
    "SFX_Purchase_Skin",
    "SFX_Tug_Die",
    "SFX_RG_Bomb",
    "SFX_Gun",
    "SFX_Coin",
    "SFX_Coin_Claim",
    "SFX_Pistol",
    "SFX_Deagle",
    "SFX_Shotgun",
    "SFX_Riffle",
    "SFX_FallShooting",
    "SFX_Throw",
    "SFX_Yell",
    "SFX_Slap_Papper",
    "SFX_Throw_Paper",
    "SFX_Fall_Balance",
    "SFX_Melee",
    "SFX_Lightning",
});
static_assert(kNames.size() == kSoundTypeCount);

}

std::string_view ToString(SoundType type) {
    // An id outside the table throws `std::out_of_range`; a negative one becomes a huge index and
    // throws too.
    return kNames.at(static_cast<std::size_t>(type));
}

std::optional<SoundType> ParseSoundType(std::string_view name) {
    // The match is exact, case included, and "None" parses like any other name.
    const auto* found = std::ranges::find(kNames, name);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return static_cast<SoundType>(found - kNames.begin());
}
