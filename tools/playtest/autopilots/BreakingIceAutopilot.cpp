#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/breaking_ice/BreakingIceController.h"
#include "minigames/breaking_ice/IceCube.h"
#include "minigames/breaking_ice/MapController.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {
namespace {

using namespace MiniGame::BreakingIce;

constexpr float kReactionTime = 0.5f;
/// A cube with another chicken this near counts as that much further away.
constexpr float kElbowRoom = 1, kCrowdPenalty = 1.5f;
/// It eases off within the first distance of a cube's middle, and stops within the second.
constexpr float kSlowWithin = 0.4f, kStopWithin = 0.1f;

/// When the ice cracks it runs to the nearest sound cube, and holds its middle. To lose, it picks a cracked one.
class BreakingIceAutopilot final : public Autopilot {
public:
    using Autopilot::Autopilot;

private:
    void Act() override {
        const auto round = MiniGame::RunningGame<BreakingIceController>();
        if (!round->IsGameStart()) {
            Steer({0, -1});
            return;
        }
        const Vec3 here = round->Player()->GetEntity().Position();
        const bool cracked = std::ranges::any_of(round->MapController().AllIceCube(), IsCracked);
        _crackedFor = cracked ? _crackedFor + Time::Delta() : 0;
        if (!cracked) {
            _refuge.reset();
        } else if (!_refuge && _crackedFor >= kReactionTime) {
            _refuge = ChooseCube(*round, here);
        }
        const Vec2 way = GroundPoint(_refuge.value_or(here) - here);
        Steer(Length(way) < kStopWithin ? Vec2{} : way / std::max(Length(way), kSlowWithin));
    }

    static bool IsCracked(const Ref<IceCube>& cube) { return cube->GetEntity().HasTag(TagHelper::WARNING); }

    Vec3 ChooseCube(const BreakingIceController& round, Vec3 here) const {
        const auto cost = [&](const Ref<IceCube>& cube) {
            if (IsCracked(cube) == WantsToWin()) {
                return std::numeric_limits<float>::max();
            }
            const Vec3 place = cube->GetEntity().Position();
            const bool crowded = std::ranges::any_of(round.PlayersAlive(), [&](const auto& other) {
                return !other->IsHuman() && Distance(other->GetEntity().Position(), place) < kElbowRoom;
            });
            return Distance(here, place) + (crowded ? kCrowdPenalty : 0);
        };
        return std::ranges::min(round.MapController().AllIceCube(), {}, cost)->GetEntity().Position();
    }

    float _crackedFor = 0;
    std::optional<Vec3> _refuge;
};

}

std::unique_ptr<Autopilot> MakeBreakingIceAutopilot(Goal goal) {
    return std::make_unique<BreakingIceAutopilot>(goal);
}

}
