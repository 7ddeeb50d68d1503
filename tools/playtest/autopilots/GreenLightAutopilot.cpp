#include "engine/core/Time.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/green_light_red_light/EventManager.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {
namespace {

using namespace MiniGame::GreenLightRedLight;

/// Runs while the light is green. To lose, it runs on red instead.
class GreenLightAutopilot final : public Autopilot {
public:
    explicit GreenLightAutopilot(Goal goal) : Autopilot(goal) {
        EventManager::OnGreenLightShow.Subscribe(_watching, [this](float) { _green = true; });
        EventManager::OnRedLightShow.Subscribe(_watching, [this] { _green = false; });
    }

private:
    void Act() override {
        const bool run = !MiniGame::RunningGame()->IsGameStart() || _green == WantsToWin();
        Steer(run ? Vec2{0, 1} : Vec2{});
    }

    Lifetime _watching;
    bool _green = false;
};

}

std::unique_ptr<Autopilot> MakeGreenLightAutopilot(Goal goal) {
    return std::make_unique<GreenLightAutopilot>(goal);
}

}
