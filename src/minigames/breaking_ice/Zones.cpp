/*
 * Eliminates characters that enter a hole or the zone below the floor, and schedules their
 * deactivation. Other colliders are ignored by their tags. A hole also turns off the character's
 * collider for a while, so that the floor does not hold it.
 */
#include "minigames/breaking_ice/Zones.h"

#include "engine/tween/Tween.h"
#include "minigame/players/PlayerBase.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kHoleDeactivateDelay = 4, kDeadZoneDeactivateDelay = 3;
constexpr float kNoCollisionTime = 1.5f;

PlayerBase* FindCharacter(const Collider& collider) {
    const Entity& entity = collider.GetEntity();
    const bool isCharacter = entity.HasTag(TagHelper::PLAYER) || entity.HasTag(TagHelper::OTHER_PLAYER);
    return isCharacter ? entity.Find<PlayerBase>() : nullptr;
}

}

void RestrictMovementZone::OnTriggerEnter(Collider& other) {
    if (PlayerBase* character = FindCharacter(other)) {
        character->Eliminate();
        character->DelayDeactivePlayer(kHoleDeactivateDelay);
        other.SetEnabled(false);
        // The collider is back after 1.5 seconds, ahead of the deactivation at 4.
        Tween::After(other, kNoCollisionTime, [&other] { other.SetEnabled(true); });
    }
}

void DeadZone::OnTriggerEnter(Collider& other) {
    if (PlayerBase* character = FindCharacter(other)) {
        character->Eliminate();
        character->DelayDeactivePlayer(kDeadZoneDeactivateDelay);
    }
}

}
