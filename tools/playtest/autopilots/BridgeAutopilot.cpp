#include "minigame/round/GamePlayManager.h"
#include "minigames/hopscotch/HopscotchController.h"
#include "minigames/hopscotch/PlayerController.h"
#include "tools/playtest/autopilots/Autopilots.h"

#include <map>

namespace Playtest {
namespace {

using namespace MiniGame::Hopscotch;

/// Remembers which panels it saw lit, and jumps onto those; having missed the light, it uses the X-ray. To lose, it
/// jumps onto the other panel of the third step, or of the next one when it is past that.
class BridgeAutopilot final : public Autopilot {
public:
    using Autopilot::Autopilot;

private:
    static constexpr int kStepsBeforeLosing = 2;

    void Act() override {
        const Ref<HopscotchController> round = MiniGame::RunningGame<HopscotchController>();
        const std::vector<BridgeStep>& steps = round->Bridge().Steps();
        Watch(steps);
        if (Tap("tap_to_start") || !Sees("left")) {
            return;
        }
        const int next = dynamic_cast<PlayerController&>(*round->Player()).CurrentStep();
        if (const auto seen = _path.find(next); seen != _path.end()) {
            const bool stumble = !WantsToWin() && next >= kStepsBeforeLosing;
            Tap((seen->second == Side::Left) != stumble ? "left" : "right");
        } else if (!Tap("x_ray")) {
            Tap("left");
        }
    }

    void Watch(const std::vector<BridgeStep>& steps) {
        for (int i = 0; i < std::ssize(steps); ++i) {
            for (const Side side : {Side::Left, Side::Right}) {
                if (steps[i].GlassOn(side).IsLit()) {
                    _path[i] = side;
                }
            }
        }
    }

    std::map<int, Side> _path;
};

}

std::unique_ptr<Autopilot> MakeBridgeAutopilot(Goal goal) {
    return std::make_unique<BridgeAutopilot>(goal);
}

}
