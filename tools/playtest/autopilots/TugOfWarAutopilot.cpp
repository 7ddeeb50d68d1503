#include "minigame/round/GamePlayManager.h"
#include "minigames/tug_of_war/GroupPlayer.h"
#include "minigames/tug_of_war/TugOfWarController.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {
namespace {

using namespace MiniGame::TugOfWar;

constexpr double kTapsPerSecond = 5.5;

/// Taps as fast as a person keeps up, and has one energy drink if its team is outnumbered. To lose, it taps only to
/// start the round.
class TugOfWarAutopilot final : public Autopilot {
public:
    using Autopilot::Autopilot;

private:
    void Act() override {
        const Ref<TugOfWarController> round = MiniGame::RunningGame<TugOfWarController>();
        if (Time::Real() < _nextTap || (!WantsToWin() && round->IsGameStart())) {
            return;
        }
        const bool outnumbered = round->PlayerGroup().Members().size() < round->EnemyGroup().Members().size();
        if (Tap(outnumbered && round->PowerMultiply() == 1 ? "energy_drink" : "pull")) {
            _nextTap = Time::Real() + 1 / kTapsPerSecond;
        }
    }

    double _nextTap = 0;
};

}

std::unique_ptr<Autopilot> MakeTugOfWarAutopilot(Goal goal) {
    return std::make_unique<TugOfWarAutopilot>(goal);
}

}
