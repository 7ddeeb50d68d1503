#include "engine/physics/Physics.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/Piston.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {
namespace {

constexpr float kMiddleLaneReach = 2;
/// How far ahead it looks for an edge, and how far past one it means to land.
constexpr float kLookAhead = 0.2f, kLandingMargin = 0.7f;
/// Below this height it has as good as bounced off a piston.
constexpr float kBounceHeight = 0.3f;

bool IsPiston(const Collider& footing) {
    return footing.GetEntity().Find<MiniGame::TheFloorIsLava::Piston>() != nullptr;
}

/// Null over lava.
const Collider* FootingUnder(Vec3 point) {
    const auto hit = Physics::Raycast(Flat(point) + kUp, -kUp, 1.5f, {.bodies = false});
    return hit ? hit->collider : nullptr;
}

/// Takes the middle lane from one footing to the next, and jumps at each edge. To lose, it does not jump.
class LavaAutopilot final : public Autopilot {
public:
    explicit LavaAutopilot(Goal goal)
        : Autopilot(goal),
          _footings(MiniGame::RunningGame()->GetEntity().FindChild("floors")->FindAllInChildren<Collider>()) {
        std::erase_if(_footings, [](const Ref<Collider>& footing) {
            return std::abs(footing->GetEntity().Position().x) > kMiddleLaneReach;
        });
        std::ranges::sort(_footings, {},
                          [](const Ref<Collider>& footing) { return footing->GetEntity().Position().z; });
    }

private:
    void Act() override {
        const MiniGame::PlayerBase& human = *MiniGame::RunningGame()->Player();
        const Vec3 feet = human.GetEntity().Position();
        if (const Collider* under = FootingUnder(feet); under && (!IsPiston(*under) || feet.y < kBounceHeight)) {
            _reachedZ = under->GetEntity().Position().z;
        }
        const Vec3 way = Flat(Aim(feet) - feet);
        Steer(GroundPoint(way / std::max(Length(way), kLookAhead)));
        if (WantsToWin() && human.IsOnGround && !FootingUnder(feet + Normalized(way) * kLookAhead)) {
            Tap("jump");
        }
    }

    Vec3 Aim(Vec3 feet) const {
        const auto next = std::ranges::find_if(
            _footings, [this](const Ref<Collider>& footing) { return footing->GetEntity().Position().z > _reachedZ; });
        if (next == _footings.end()) {
            return feet + kForward;
        }
        const Collider& footing = **next;
        const Vec3 centre = footing.GetEntity().Position();
        const Vec3 edge = footing.ClosestPoint(Flat(feet));
        return IsPiston(footing) ? centre : MoveTowards(edge, centre, kLandingMargin);
    }

    std::vector<Ref<Collider>> _footings;
    float _reachedZ = 0;
};

}

std::unique_ptr<Autopilot> MakeLavaAutopilot(Goal goal) {
    return std::make_unique<LavaAutopilot>(goal);
}

}
