#include "minigame/round/GamePlayManager.h"
#include "minigames/ddakji/DdakjiOnePaperController.h"
#include "minigames/ddakji/ForceBar.h"
#include "minigames/ddakji/Paper.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {

namespace {

using namespace MiniGame::DdakjiOnePaper;

/// Taps when the aim shows its tick, and when the line is on the green zone. To lose, it taps when they are not.
class PaperFlipAutopilot final : public Autopilot {
public:
    using Autopilot::Autopilot;

private:
    void Act() override {
        const auto round = MiniGame::RunningGame<DdakjiOnePaperController>();
        if (Sees("aim")) {
            if (round->Paper().isTrue == WantsToWin()) {
                Tap("aim");
            }
        } else if (Sees("slap")) {
            const ForceBar& bar = *round->GetEntity().FindInChildren<ForceBar>();
            if (ForceBar::IsOverlapping(bar.Line(), bar.GreenZone()) == WantsToWin()) {
                Tap("slap");
            }
        } else {
            Tap("tap_to_start");
        }
    }
};

}

std::unique_ptr<Autopilot> MakePaperFlipAutopilot(Goal goal) {
    return std::make_unique<PaperFlipAutopilot>(goal);
}

}
