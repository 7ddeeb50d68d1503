/*
 * Runs a spike up and down between two heights on an endless routine.
 */
#include "minigames/green_light_red_light/Spike.h"

#include "engine/core/Random.h"
#include "engine/tween/Tween.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr float kTravelTime = 0.5f;
constexpr float kShortestShown = 2, kLongestShown = 3;
constexpr float kShortestHidden = 3, kLongestHidden = 3.5f;

}

void Spike::OnCreate() {
    _spike->SetPosition(_hidePos->Position());
    StartRoutine(IE_Cycle());
}

Routine Spike::IE_Cycle() {
    // Drawn once, so each spike keeps its own steady beat. Both waits include the travel: a shown
    // time of 2 leaves it fully up for 1.5 seconds.
    const float shown = Random::Range(kShortestShown, kLongestShown);
    const float hidden = Random::Range(kShortestHidden, kLongestHidden);
    for (;;) {
        co_await Seconds(hidden);
        Tween::MoveY(_spike, _showPos->Position().y, kTravelTime);
        co_await Seconds(shown);
        Tween::MoveY(_spike, _hidePos->Position().y, kTravelTime);
    }
}

}
