/*
 * Gives a bot its choice of panel, its landing place and its fall sound. A turn comes in through
 * DoJump, which picks a side from what the panels reveal and leaves the jump itself to Jumper.
 */
#include "minigames/hopscotch/BotBehavior.h"

#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/hopscotch/HopscotchController.h"

namespace MiniGame::Hopscotch {
namespace {

constexpr float kStartScatter = 0.7f;
/// How often a bot follows the others onto a panel that held.
constexpr float kTrust = 0.9f;

}

void BotBehavior::OnCreate() {
    Jumper::OnCreate();
    GetEntity().SetPosition(GetEntity().Position() + OnGround(Random::InsideUnitCircle() * kStartScatter));
}

// It does not look at IsJumping, so the caller must.
void BotBehavior::DoJump() {
    if (IsAlive && !IsSafe()) {
        JumpTo(ChooseSide());
    }
}

Side BotBehavior::ChooseSide() const {
    if (const BridgeStep* step = NextStep()) {
        // One panel of each step is weak, so a broken one proves the other safe.
        if (step->LeftGlass->Broken()) {
            return Side::Right;
        }
        if (step->RightGlass->Broken()) {
            return Side::Left;
        }
        // A panel known to hold is chosen in 95% of cases: 0.9 by trust, plus half of the
        // remaining 0.1 by the coin toss below.
        if (Random::Chance(kTrust)) {
            for (const Side side : {Side::Left, Side::Right}) {
                if (step->GlassOn(side).CheckedCorrect()) {
                    return side;
                }
            }
        }
    }
    return Random::Chance(0.5f) ? Side::Left : Side::Right;
}

Vec3 BotBehavior::FinishPoint() {
    // Each call uses up an end position, so ask once per jump.
    const Ref<Entity> end = RunningGame<HopscotchController>()->EndPosition();
    return end ? end->Position() : Jumper::FinishPoint();
}

void BotBehavior::OnFall() {
    if (!RunningGame()->IsGameOver()) {
        SoundManager::PlayAudio(SoundType::SFX_Fall);
    }
}

}
