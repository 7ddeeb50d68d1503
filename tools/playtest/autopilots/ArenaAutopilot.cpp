#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/shooting_and_knife/BotController.h"
#include "minigames/shooting_and_knife/BulletController.h"
#include "tools/playtest/autopilots/Autopilots.h"

namespace Playtest {
namespace {

using namespace MiniGame;
using namespace MiniGame::ShootingAndKnife;

/// It looks up this often, in seconds, and holds its course in between.
constexpr double kGlance = 0.3;
constexpr int kHeadings = 16;
/// What it has learnt of its own chicken: its pace, its width and how near it must be to attack.
constexpr float kPace = 4, kHitDistance = 0.75f, kReach = 6.7f;
constexpr float kStride = 1.5f;
constexpr float kForesight = 0.9f, kForesightStep = 0.05f;
/// How near it likes a beast to come, and from how near one strikes.
constexpr float kBeastDistance = 2.6f, kBlowDistance = 2.05f;
/// From nearer than this, a shot leaves no time to step aside.
constexpr float kDodgingDistance = 4.5f;

/// Takes the free weapon, stands where it has a clear shot, and steps out of the way of projectiles and beasts. To
/// lose, it stands still, and walks up to the last enemies without attacking.
class ArenaAutopilot final : public Autopilot {
public:
    using Autopilot::Autopilot;

private:
    void Act() override {
        if (!RunningGame()->HasPlayBegun()) {
            Tap("weapon_0");
            return;
        }
        if (Time::Game() >= _nextGlance) {
            _nextGlance = Time::Game() + kGlance;
            Look();
            _course = _enemies.empty() ? Vec3{} : WantsToWin() ? BestCourse() : RecklessCourse();
        }
        Steer(GroundPoint(_course));
    }

    void Look() {
        const MiniGameController& round = *RunningGame();
        _here = round.Player()->GetEntity().Position();
        _enemies.clear();
        for (const Ref<PlayerBase>& enemy : round.PlayersAlive()) {
            if (enemy->IsAlive) {
                _enemies.push_back(enemy.As<BotController>());
            }
        }
        _projectiles = round.GetEntity().FindAllInChildren<BulletController>();
        std::erase_if(_projectiles, [](const auto& one) { return !one->IsInFlight() || one->IsPlayer(); });
    }

    Vec3 NearestEnemy(Vec3 from) const {
        return std::ranges::min(_enemies, {}, [from](const auto& enemy) { return Distance(enemy->Position(), from); })
            ->Position();
    }

    Vec3 RecklessCourse() const {
        constexpr std::size_t kLastFew = 3;
        return _enemies.size() > kLastFew ? Vec3{} : Normalized(Flat(NearestEnemy(_here) - _here));
    }

    Vec3 BestCourse() const {
        Vec3 best;
        float least = Danger({}) + Awkwardness(_here) + (HasShot(_here) ? 0.0f : 3.0f);
        for (int i = 0; i < kHeadings; ++i) {
            const Vec3 course = Euler(0, 360.0f * static_cast<float>(i) / kHeadings, 0) * kForward;
            const float room = Room(_here, course, 3 * kStride, 0.25f);
            if (room < kStride) {
                continue;
            }
            // Running costs shots; so do dithering, and heading for a dead end.
            const float cost = Danger(course) + Awkwardness(_here + course * kStride) + 1.5f -
                               0.6f * glm::dot(course, _course) - 0.15f * room;
            if (cost < least) {
                least = cost;
                best = course;
            }
        }
        return best;
    }

    /// How far a ball of that radius gets before it meets scenery.
    static float Room(Vec3 from, Vec3 direction, float distance, float radius, float height = 0.4f) {
        const auto hits = Physics::SphereCastAll(from + kUp * height, radius, direction, distance, {.bodies = false});
        return hits.empty() ? distance : hits.front().distance;
    }

    bool HasShot(Vec3 from) const {
        const Vec3 line = NearestEnemy(from) - from;
        return Length(line) < kReach && Room(from, line, Length(line), 0.35f, 1) >= Length(line);
    }

    float Awkwardness(Vec3 place) const {
        float cost = HasShot(place) ? 0 : 2 + 1.5f * std::max(0.0f, Distance(NearestEnemy(place), place) - kReach);
        for (const Ref<BotController>& enemy : _enemies) {
            if (enemy->Mode() == BotMode::Range) {
                cost += 1.5f * std::max(0.0f, kDodgingDistance - Distance(enemy->Position(), place));
            }
        }
        return _enemies.front()->Mode() == BotMode::Melee ? cost + Confinement(place) : cost;
    }

    /// Whoever backs into a corner cannot get away from beasts.
    static float Confinement(Vec3 place) {
        constexpr float kElbowRoom = 3;
        float cost = 0;
        for (const Vec3& way : {kRight, -kRight, kForward, -kForward}) {
            // Above all cover, so that only the walls count.
            cost += 1.2f * (kElbowRoom - Room(place, way, kElbowRoom, 0.1f, 3));
        }
        return cost;
    }

    float Danger(Vec3 course) const {
        float danger = 0;
        for (const Ref<BulletController>& projectile : _projectiles) {
            float closest = kHitDistance;
            for (int step = 0; step < RoundToInt(kForesight / kForesightStep); ++step) {
                const float time = static_cast<float>(step) * kForesightStep;
                const Vec3 self = _here + course * std::min(kPace * time, kStride);
                closest = std::min(
                    closest, Length(Flat(projectile->GetEntity().Position() + projectile->Velocity() * time - self)));
            }
            danger += closest < kHitDistance ? 8 + 8 * (kHitDistance - closest) : 0;
        }
        for (const Ref<BotController>& enemy : _enemies) {
            if (enemy->Mode() == BotMode::Melee) {
                // A blow misses whoever runs, even close by; it is standing within reach that hurts.
                const float gap = Distance(enemy->Position(), _here + course * kStride);
                danger +=
                    6 * std::max(0.0f, kBeastDistance - gap) + (IsZero(course) && gap < kBlowDistance ? 15.0f : 0.0f);
            }
        }
        return danger;
    }

    double _nextGlance = 0;
    Vec3 _here, _course;
    std::vector<Ref<BotController>> _enemies;
    std::vector<Ref<BulletController>> _projectiles;
};

}

std::unique_ptr<Autopilot> MakeArenaAutopilot(Goal goal) {
    return std::make_unique<ArenaAutopilot>(goal);
}

}
