/*
 * Turns the animated entity of a runner that enters, not its root, to 180 degrees about y within
 * 0.2 seconds.
 */
#include "minigames/green_light_red_light/FinishLine.h"

#include "engine/tween/Tween.h"
#include "minigame/players/PlayerBase.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr float kTurnTime = 0.2f;

}

void FinishLine::OnTriggerEnter(Collider& other) {
    if (const auto* runner = other.GetEntity().Find<PlayerBase>()) {
        Tween::Rotate(runner->Anim().GetEntity(), Euler(0, 180, 0), kTurnTime);
    }
}

}
