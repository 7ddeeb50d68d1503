#pragma once

#include "foundation/characters/CharacterAnimCollection.h"

namespace MiniGame::ShootingAndKnife {

/// The names of a beast's entities.
namespace BeastBone {
inline constexpr const char* kRig = "Rig";
inline constexpr const char* kBody = "Body";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kTail = "Tail";
inline constexpr const char* kLeftArm = "LeftArm";
inline constexpr const char* kRightArm = "RightArm";
inline constexpr const char* kLeftLeg = "LeftLeg";
inline constexpr const char* kRightLeg = "RightLeg";
}

/// Each has an idle, a run and a blow, for weapon index 0 of both games.
const CharacterClips& FoxClips();
const CharacterClips& GolemClips();
const CharacterClips& KettleClips();

}
