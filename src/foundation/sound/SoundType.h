#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// The ids of the sound table. `None` is also the id of an idle source.
enum class SoundType : std::int32_t {
    None = 0,
    Button = 1,
    SFX_Game_Start = 2,
    SFX_Game_Win = 3,
    SFX_Popup_Win = 4,
    SFX_Running = 5,
    SFX_Jump = 6,
    SFX_Chicken_Success = 7,
    SFX_Honeycomb_Break = 8,
    SFX_Popup_Lose = 9,
    Music_Home = 10,
    SFX_Hopscotch_Glass_Broke = 11,
    SFX_Fall = 12,
    SFX_Ice_Water_Splash = 13,
    SFX_Ice_Earthquake = 14,
    SFX_Lava = 15,
    SFX_Lava_Burn = 16,
    SFX_Tug_Character_Drop = 17,
    SFX_Tug_Rope_Progress = 18,
    SFX_Tug_Rope_Stress = 19,
    SFX_RG_Die = 20,
    SFX_RG_Scan = 21,
    SFX_RG_Green_Light = 22,
    SFX_Honeycomb_Break_Fail = 23,
    SFX_Honeycomb_Draw = 24,
    Music_Honeycomb = 25,
    Music_Hopscotch = 26,
    SFX_Unlock_New_Skin = 27,
    SFX_Tap_Switch_Skin = 28,
    SFX_Purchase_Skin = 29,
    SFX_Tug_Die = 30,
    SFX_RG_Bomb = 31,
    SFX_Gun = 32,
    SFX_Coin = 33,
    SFX_Coin_Claim = 34,
    SFX_Pistol = 35,
    SFX_Deagle = 36,
    SFX_Shotgun = 37,
    SFX_Riffle = 38,
    SFX_FallShooting = 39,
    SFX_Throw = 40,
    SFX_Yell = 41,
    SFX_Slap_Papper = 42,
    SFX_Throw_Paper = 43,
    SFX_Fall_Balance = 44,
    SFX_Melee = 45,
    SFX_Lightning = 46,
};

/// The ids run from 0 to one below this.
inline constexpr int kSoundTypeCount = static_cast<int>(SoundType::SFX_Lightning) + 1;

/// The enumerator's name, as the sound table spells it.
std::string_view ToString(SoundType type);
std::optional<SoundType> ParseSoundType(std::string_view name);
