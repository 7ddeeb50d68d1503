#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"
#include "minigames/green_light_red_light/MapManager.h"
#include "minigames/green_light_red_light/Trap.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {
namespace {

using namespace MiniGame::GreenLightRedLight;

constexpr float kReactionTime = 0.25f;
/// It gets ready to stop when the indicator's ring is this full.
constexpr float kNearlyRed = 0.93f;

/// The room that it gives a trap: to the side, in front and behind.
constexpr float kBerth = 2.5f, kStandOff = 2.2f, kPassed = 1.5f;
/// Traps closer than this along the lane are passed as one row.
constexpr float kRowDepth = 2.5f;
/// How far from the middle of the lane it goes, and how finely it looks for a gap.
constexpr float kReach = 6.9f, kSearchStep = 0.1f;

/// Watches the light indicator, runs while it is green and steers round the traps. To lose, it runs on red instead.
class GreenLightAutopilot final : public Autopilot {
public:
    explicit GreenLightAutopilot(Goal goal)
        : Autopilot(goal), _game(MiniGame::RunningGame<GreenLightRedLightController>()),
          _ring(_game->GetEntity().FindChild("light indicator")->FindChild("fill")->Get<Image>()) {}

private:
    void Act() override {
        if (!_game->IsGameStart()) {
            Tap("joystick");
            return;
        }
        const bool green = _ring->IsEnabled();
        const bool shouldRun = WantsToWin() ? green && _ring->FillAmount() < kNearlyRed : !green;
        _noticedFor = shouldRun == _running ? 0 : _noticedFor + Time::Delta();
        if (_noticedFor >= kReactionTime) {
            _running = shouldRun;
        }
        const Quat view = LookRotation(Flat(Camera::Main()->GetEntity().Forward()));
        Steer(_running ? GroundPoint(glm::inverse(view) * Heading()) : Vec2{});
    }

    Vec3 Heading() const {
        const Vec3 here = _game->Player()->GetEntity().Position();
        const std::vector<Vec3> row = NextRow(here.z);
        if (row.empty()) {
            return kForward;
        }
        const float aside = NearestGap(row, here.x) - here.x;
        const float room = row.front().z - here.z;
        const bool mustSidestep = room > 0 && room < kStandOff && std::abs(aside) > 2 * kSearchStep;
        return Normalized(Vec3{std::clamp(2 * aside, -1.0f, 1.0f), 0, mustSidestep ? 0 : 1});
    }

    /// Nearest first.
    std::vector<Vec3> NextRow(float z) const {
        std::vector<Vec3> ahead;
        for (const Ref<Trap>& trap : _game->MapManager().Traps()) {
            if (trap->IsActiveAndEnabled() && trap->GetEntity().Position().z > z - kPassed) {
                ahead.push_back(trap->GetEntity().Position());
            }
        }
        std::ranges::sort(ahead, {}, [](Vec3 trap) { return trap.z; });
        while (!ahead.empty() && ahead.back().z > ahead.front().z + kRowDepth) {
            ahead.pop_back();
        }
        return ahead;
    }

    static float NearestGap(const std::vector<Vec3>& row, float from) {
        for (int step = 0; step * kSearchStep < 2 * kReach; ++step) {
            for (const float x : {from + step * kSearchStep, from - step * kSearchStep}) {
                if (std::abs(x) <= kReach &&
                    std::ranges::none_of(row, [x](Vec3 trap) { return std::abs(trap.x - x) < kBerth; })) {
                    return x;
                }
            }
        }
        return from;
    }

    Ref<GreenLightRedLightController> _game;
    /// Shown only during a green light, and filling as that runs out.
    Ref<Image> _ring;
    bool _running = false;
    float _noticedFor = 0;
};

}

std::unique_ptr<Autopilot> MakeGreenLightAutopilot(Goal goal) {
    return std::make_unique<GreenLightAutopilot>(goal);
}

}
