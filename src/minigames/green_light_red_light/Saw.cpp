/*
 * Sets the blade at its start point, then leaves two endless tweens to carry it to the end and
 * back, 2 seconds each way, and to spin it.
 */
#include "minigames/green_light_red_light/Saw.h"

#include "engine/tween/Tween.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr float kTravelTime = 2;
constexpr float kHalfTurnTime = 0.1f;

}

void Saw::OnCreate() {
    _sawBlade->SetPosition(_startPos->Position());
    Tween::Move(_sawBlade, _endPos->Position(), kTravelTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    // Incremental loops add each half turn to the last, giving a full turn every 0.2 seconds.
    Tween::LocalRotateBy(_sawBlade, {0, 0, 180}, kHalfTurnTime)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Incremental);
}

}
