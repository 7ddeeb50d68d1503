/*
 * Launches a runner that touches it and plays one stroke of both its parts. The human and the bots
 * get different forces, and a runner whose movement is restricted sets off nothing. The rest
 * positions are read on creation, before a stroke can move the parts.
 */
#include "minigames/floor_is_lava/Piston.h"

#include "engine/tween/Tween.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/players/UniversalTopDownPlayerController.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/BotBehavior.h"

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr float kHumanForce = 4.5f, kBotForce = 5;
constexpr float kStroke = 0.3f, kStrokeTime = 0.13f;

void Stroke(Entity& part, Vec3 rest) {
    // A touch in mid-stroke cuts the old stroke short and starts over from rest, so that repeated
    // touches cannot make the part drift upwards.
    Tween::KillAll(part);
    part.SetPosition(rest);
    // Up 0.3 in 0.13 s, then back in the same time: 0.26 s in all.
    Tween::MoveY(part, rest.y + kStroke, kStrokeTime).OnComplete({part, [&part, rest] {
                                                                      Tween::MoveY(part, rest.y, kStrokeTime);
                                                                  }});
}

}

void Piston::OnCreate() {
    _top = GetEntity().Child(0);
    _topOrgPos = _top->Position();
    _bottomOrgPos = _bottom->Position();
}

void Piston::OnContactEnter(const Contact& contact) {
    const Entity& other = contact.OtherEntity();
    if (auto* human = other.Find<UniversalTopDownPlayerController>(); human && !human->IsRestrictMovement()) {
        human->ForceJump(kHumanForce);
        Push();
        if (!RunningGame()->IsGameOver()) {
            SoundManager::PlayAudio(SoundType::SFX_Jump);
        }
    } else if (auto* bot = other.Find<BotBehavior>(); bot && !bot->IsRestrictMovement()) {
        bot->ForceJump(kBotForce);
        Push();
    }
}

void Piston::Push() {
    Stroke(*_top, _topOrgPos);
    Stroke(*_bottom, _bottomOrgPos);
}

}
