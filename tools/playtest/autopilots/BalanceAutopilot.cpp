/*
 * Starts the balance round and, when playing to win, corrects the needle with taps spaced out in
 * real time.
 */
#include "minigame/round/GamePlayManager.h"
#include "minigames/balance/PlayerController.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {
namespace {

constexpr double kBetweenTaps = 0.25;
constexpr float kCorrectsFrom = 0.25f;

/// Watches the needle and taps against it. To lose, it only sets out.
class BalanceAutopilot final : public Autopilot {
public:
    using Autopilot::Autopilot;

private:
    void Act() override {
        if (Tap("tap_to_start") || !WantsToWin() || Time::Real() < _nextTap) {
            return;
        }
        const float needle = MiniGame::RunningGame()->Player().As<MiniGame::Balance::PlayerController>()->Balance();
        // A needle at 0.3 gets a left tap, one at -0.3 a right tap, and 0.2 is left alone. Tap is
        // tested last, so a failed one is retried without the wait.
        if (std::abs(needle) > kCorrectsFrom && Tap(needle > 0 ? "left" : "right")) {
            _nextTap = Time::Real() + kBetweenTaps;
        }
    }

    double _nextTap = 0;
};

}

std::unique_ptr<Autopilot> MakeBalanceAutopilot(Goal goal) {
    return std::make_unique<BalanceAutopilot>(goal);
}

}
