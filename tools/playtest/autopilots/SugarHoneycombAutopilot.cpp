#include "minigame/round/GamePlayManager.h"
#include "minigames/sugar_honeycomb/ForceBar.h"
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"
#include "tools/playtest/autopilots/Autopilots.h"

#include <fmt/core.h>

namespace Playtest {
namespace {

using namespace MiniGame::SugarHoneycomb;

/// Picks the first shape that costs no video, holds until it is traced, and taps when the line is on the green zone.
/// To lose, it taps when the line is off it.
class SugarHoneycombAutopilot final : public Autopilot {
public:
    using Autopilot::Autopilot;

private:
    void Act() override {
        const auto round = MiniGame::RunningGame<SugarHoneycombController>();
        if (!round->IsGameStart()) {
            PickShape(round->ShapeInfoSO());
        } else if (Sees("trace")) {
            Hold("trace");
        } else {
            Release();
            TapInTime(*round->GetEntity().FindInChildren<ForceBar>());
        }
    }

    void PickShape(const ShapeInfoSO& shapes) {
        Tap(fmt::format("shape_{}", &shapes.GetRandomUnlockedData() - shapes.Datas().data() + 1));
    }

    void TapInTime(const ForceBar& bar) {
        if (bar.IsSweeping() && ForceBar::IsOverlapping(bar.Line(), bar.GreenZone()) == WantsToWin()) {
            Tap("break");
        }
    }
};

}

std::unique_ptr<Autopilot> MakeSugarHoneycombAutopilot(Goal goal) {
    return std::make_unique<SugarHoneycombAutopilot>(goal);
}

}
