#pragma once

#include <string_view>

/// What attack clips announce, through `ClipPlayer::onEvent` of the model's root, at the moment of release.
namespace AttackEvents {

inline constexpr std::string_view kShoot = "RaiseActionShoot";
inline constexpr std::string_view kThrow = "RaiseActionThrow";
inline constexpr std::string_view kMelee = "RaiseActionAttackMelee";

}
