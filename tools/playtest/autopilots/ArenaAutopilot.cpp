#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/shooting_and_knife/BotController.h"
#include "minigames/shooting_and_knife/BulletController.h"
#include "minigames/shooting_and_knife/ShootingController.h"
#include "tools/playtest/autopilots/Autopilots.h"

#include <deque>
#include <map>
#include <set>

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
/// From nearer than this, a shot leaves no time to step aside.
constexpr float kDodgingDistance = 5.5f;

Vec3 Heading(int i, int count) {
    return Euler(0, 360.0f * static_cast<float>(i) / static_cast<float>(count), 0) * kForward;
}

/// How far a ball of that radius gets before it meets scenery.
float Room(Vec3 from, Vec3 direction, float distance, float radius, float height = 0.4f) {
    const auto hits = Physics::SphereCastAll(from + kUp * height, radius, direction, distance, {.bodies = false});
    return hits.empty() ? distance : hits.front().distance;
}

/// The floor that the human can walk, as it sees it at the start: how far each place is from the nearest wall or
/// cover, on a grid.
class Floor {
public:
    explicit Floor(Vec3 from) : _origin(GroundPoint(from) - kReachable), _clearance(kCells * kCells, 0) {
        // Out from the human over what it can walk. The cells beside that it cannot walk are the edges.
        std::vector<bool> seen(_clearance.size());
        std::deque<glm::ivec2> open{CellOf(GroundPoint(from))}, edges;
        seen[Index(open.front())] = true;
        _clearance[Index(open.front())] = kFar;
        while (!open.empty()) {
            const glm::ivec2 cell = open.front();
            open.pop_front();
            for (const glm::ivec2& step : kSteps) {
                const glm::ivec2 next = cell + step;
                if (Inside(next) && !seen[Index(next)]) {
                    seen[Index(next)] = true;
                    if (IsWalkable(next)) {
                        _clearance[Index(next)] = kFar;
                        _open.push_back(next);
                        open.push_back(next);
                    } else {
                        edges.push_back(next);
                    }
                }
            }
        }
        for (const glm::ivec2& cell : _open) {
            _middle += CentreOf(cell) / static_cast<float>(_open.size());
        }
        // Then the distance from the edges, near enough, along the grid's eight ways.
        while (!edges.empty()) {
            const glm::ivec2 cell = edges.front();
            edges.pop_front();
            for (const glm::ivec2& step : kSteps) {
                const glm::ivec2 next = cell + step;
                const float through = _clearance[Index(cell)] + kCell * Length(Vec2{step});
                if (Inside(next) && through < _clearance[Index(next)]) {
                    _clearance[Index(next)] = through;
                    edges.push_back(next);
                }
            }
        }
    }

    /// The place furthest from all of those, among those that have that much room round them; the middle when there
    /// are none.
    Vec3 FurthestFrom(const std::vector<Vec3>& places, float room) const {
        Vec3 best = _middle;
        float furthest = 0;
        for (const glm::ivec2& cell : _open) {
            if (_clearance[Index(cell)] < room) {
                continue;
            }
            const Vec3 centre = CentreOf(cell);
            float nearest = std::numeric_limits<float>::max();
            for (const Vec3& place : places) {
                nearest = std::min(nearest, Distance(Flat(place), centre));
            }
            if (!places.empty() && nearest > furthest) {
                furthest = nearest;
                best = centre;
            }
        }
        return best;
    }

    /// Zero off the floor.
    float Clearance(Vec3 place) const {
        const glm::ivec2 cell = CellOf(GroundPoint(place));
        return Inside(cell) ? _clearance[Index(cell)] : 0;
    }

    /// How far it can walk that way, up to `distance`.
    float Room(Vec3 from, Vec3 heading, float distance) const {
        constexpr float kStep = kCell / 2;
        float gone = 0;
        while (gone < distance && Clearance(from + heading * std::min(distance, gone + kStep)) > 0) {
            gone = std::min(distance, gone + kStep);
        }
        return gone;
    }

private:
    static constexpr float kCell = 0.25f, kFar = std::numeric_limits<float>::max();
    /// Further than any arena reaches from the human's start.
    static constexpr Vec2 kReachable{20, 20};
    static constexpr int kCells = static_cast<int>(2 * kReachable.x / kCell);
    static constexpr std::array<glm::ivec2, 8> kSteps{
        {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

    glm::ivec2 CellOf(Vec2 point) const { return glm::ivec2(glm::floor((point - _origin) / kCell)); }
    Vec3 CentreOf(glm::ivec2 cell) const { return OnGround(_origin + (Vec2(cell) + 0.5f) * kCell); }
    static bool Inside(glm::ivec2 cell) { return cell.x >= 0 && cell.y >= 0 && cell.x < kCells && cell.y < kCells; }
    static std::size_t Index(glm::ivec2 cell) { return static_cast<std::size_t>(cell.y * kCells + cell.x); }

    bool IsWalkable(glm::ivec2 cell) const {
        const Vec3 centre = CentreOf(cell);
        const std::optional<Vec3> found = NavMesh::SamplePosition(centre, kCell);
        return found && Length(Flat(*found - centre)) < kCell / 2;
    }

    Vec2 _origin;
    std::vector<float> _clearance;
    std::vector<glm::ivec2> _open;
    Vec3 _middle;
};

/// How it fights beasts, which it outruns: it runs all the time, round the open floor with the beasts behind it, and
/// stops only for as long as a shot takes, when its weapon is ready again.
namespace Kiting {

/// Seconds between two shots of the free weapon, and from a stop until the projectile leaves, with guns and with
/// things to throw.
struct Rhythm {
    double interval, draw;
};
constexpr Rhythm kGunRhythm{0.55, 0.05}, kThrowRhythm{0.62, 0.2};
/// After that long standing without a shot, beyond the draw, it gives up and runs on for a while.
constexpr double kPatience = 0.2;
/// How fast it takes a beast to run before it has seen it run, and below what pace one only shuffles.
constexpr float kFastestBeast = 3, kStrolling = 0.5f;
/// From how near a beast strikes; it keeps further than that from those that chase it, if it can help it, and wakes
/// one by coming near.
constexpr float kBlowDistance = 2.05f, kSafeGap = kBlowDistance + 0.6f, kWakingDistance = 3.2f;
/// A beast that comes into reach winds up before it strikes, so a shot is safe from a little further than that.
constexpr float kStandingGap = kBlowDistance + 0.2f;
/// It plans three legs of this long, and foresees in steps of that long.
constexpr float kLeg = 0.4f, kStep = 0.1f;
/// How far from walls and cover it likes to end up, to turn away in; and how far from where it leads the chase, and
/// how much it minds going further.
constexpr float kElbowRoom = 2.5f, kRoaming = 3.5f, kHoming = 2;

/// Those it takes each leg in.
const std::array<Vec3, 12>& Headings() {
    static const auto headings = [] {
        std::array<Vec3, 12> all;
        for (std::size_t i = 0; i < all.size(); ++i) {
            all.at(i) = Heading(static_cast<int>(i), static_cast<int>(all.size()));
        }
        return all;
    }();
    return headings;
}

}

/// Takes the free weapon, stands where it has a clear shot, and steps out of the way of projectiles. Among beasts it
/// keeps running instead, and stops only to shoot. To lose, it stands still, and walks up to the last enemies without
/// attacking.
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
            // Counted from the last glance, not from this frame, so that it looks as often at any frame rate.
            _nextGlance = std::max(_nextGlance + kGlance, Time::Game());
            Look();
            _course = _enemies.empty() ? Vec3{}
                      : !WantsToWin()  ? RecklessCourse()
                      : AmongBeasts()  ? KitingCourse()
                                       : BestCourse();
        }
        Steer(GroundPoint(WantsToWin() && AmongBeasts() && Shoots() ? Vec3{} : _course));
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
        if (AmongBeasts()) {
            WatchBeasts();
        }
    }

    bool AmongBeasts() const { return !_enemies.empty() && _enemies.front()->Mode() == BotMode::Melee; }

    /// Of those alive at the last glance; one may have fallen since.
    const Ref<BotController>& Nearest(Vec3 from) const {
        return *std::ranges::min_element(_enemies, {}, [from](const auto& enemy) {
            return enemy->IsAlive ? Distance(enemy->Position(), from) : std::numeric_limits<float>::max();
        });
    }

    Vec3 NearestEnemy(Vec3 from) const { return Nearest(from)->Position(); }

    Vec3 RecklessCourse() const {
        constexpr std::size_t kLastFew = 3;
        return _enemies.size() > kLastFew ? Vec3{} : Normalized(Flat(NearestEnemy(_here) - _here));
    }

    Vec3 BestCourse() const {
        Vec3 best;
        float least = Danger({}) + Awkwardness(_here) + (HasShot(_here) ? 0.0f : 3.0f);
        for (int i = 0; i < kHeadings; ++i) {
            const Vec3 course = Heading(i, kHeadings);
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

    bool HasShot(Vec3 from) const {
        const Vec3 line = NearestEnemy(from) - from;
        return Length(line) < kReach && Room(from, line, Length(line), 0.35f, 1) >= Length(line);
    }

    float Awkwardness(Vec3 place) const {
        float cost = HasShot(place) ? 0 : 2 + 1.5f * std::max(0.0f, Distance(NearestEnemy(place), place) - kReach);
        for (const Ref<BotController>& enemy : _enemies) {
            const float gap = Distance(enemy->Position(), place);
            cost += 1.5f * std::max(0.0f, kDodgingDistance - gap) + 0.5f * std::max(0.0f, kReach - gap);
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
        return danger;
    }

    /// A shot shows as a projectile of its own that was not in flight when it last looked, which is every frame: a
    /// projectile is used again once it has landed.
    void NoteShot() {
        std::set<const BulletController*> flying;
        for (const Ref<BulletController>& projectile :
             RunningGame()->GetEntity().FindAllInChildren<BulletController>()) {
            if (projectile->IsInFlight() && projectile->IsPlayer()) {
                flying.insert(projectile.Get());
                if (!_ownInFlight.contains(projectile.Get())) {
                    _lastShot = Time::Game();
                    _aimingSince.reset();
                }
            }
        }
        _ownInFlight = std::move(flying);
    }

    struct Beast {
        Vec3 at;
        double when = 0;
        /// The fastest it has been seen to run.
        std::optional<float> running;
        bool roused = false;

        float Pace() const { return running.value_or(Kiting::kFastestBeast); }
    };

    /// A beast is after it once it has been hit, which its bar shows, or has struck at it. It learns each one's pace.
    void WatchBeasts() {
        if (!_floor) {
            _floor.emplace(_here);
        }
        for (const Ref<BotController>& beast : _enemies) {
            const auto [seen, isNew] = _beasts.try_emplace(beast.Get(), Beast{.at = beast->Position()});
            Beast& it = seen->second;
            if (const double since = Time::Game() - it.when; !isNew && since > 0) {
                const float pace = Length(Flat(beast->Position() - it.at)) / static_cast<float>(since);
                if (pace > Kiting::kStrolling) {
                    it.running = std::max(it.running.value_or(0.0f), pace);
                }
            }
            it.at = beast->Position();
            it.when = Time::Game();
            it.roused = it.roused || beast->DamageTaken() > 0 || beast->isAttack;
        }
    }

    const Beast& Seen(const Ref<BotController>& beast) const { return _beasts.at(beast.Get()); }

    bool AnyRoused() const {
        return std::ranges::any_of(_enemies, [this](const auto& beast) { return Seen(beast).roused; });
    }

    /// Whether it stands still for a shot this frame: its weapon should be ready, the nearest beast in reach, and no
    /// beast near enough to strike before the projectile is away. Once it has stopped, only a beast within reach of it
    /// moves it on before the shot, which would be lost.
    bool Shoots() {
        const Kiting::Rhythm rhythm =
            RunningGame<ShootingController>()->IsModeShooting() ? Kiting::kGunRhythm : Kiting::kThrowRhythm;
        NoteShot();
        const double now = Time::Game();
        if (now - _lastShot < rhythm.interval - rhythm.draw || now < _aimAgainAt) {
            return false;
        }
        if (_aimingSince && now - *_aimingSince > rhythm.draw + Kiting::kPatience) {
            _aimAgainAt = now + kGlance;
            _aimingSince.reset();
            return false;
        }
        const Vec3 here = RunningGame()->Player()->GetEntity().Position();
        const Ref<BotController>& target = Nearest(here);
        const float wait = _aimingSince ? 0 : static_cast<float>(rhythm.draw) + Kiting::kStep;
        const bool safe = std::ranges::none_of(_enemies, [&](const auto& beast) {
            const float pace = Seen(beast).roused ? Seen(beast).Pace() : 0;
            return beast->IsAlive && Distance(beast->Position(), here) - pace * wait < Kiting::kStandingGap;
        });
        if (!safe || !target->IsAlive || !HasShot(here) || (!Seen(target).roused && AnyRoused())) {
            _aimingSince.reset();
            return false;
        }
        _aimingSince = _aimingSince.value_or(now);
        return true;
    }

    /// Where the beasts after it would be, and how close a shave it would have been, after some legs of a path. They
    /// run straight at it, each at its own pace; the others stay where they are.
    struct Foresight {
        struct Chaser {
            Vec3 at;
            float pace;
        };
        std::vector<Chaser> chasers;
        float cost = 0;
    };

    /// The first leg of the best three, for keeping clear of the beasts that chase it, waking no more, and staying in
    /// reach of one.
    Vec3 KitingCourse() const {
        Foresight now;
        std::vector<Vec3> sleepers;
        for (const Ref<BotController>& beast : _enemies) {
            if (Seen(beast).roused) {
                now.chasers.push_back({beast->Position(), Seen(beast).Pace()});
            } else {
                sleepers.push_back(beast->Position());
            }
        }
        // Where it leads a chase round: as far as it can be from those still asleep.
        const bool chased = !now.chasers.empty();
        const Vec3 home = _floor->FurthestFrom(sleepers, Kiting::kElbowRoom);
        Vec3 best = _course;
        float least = std::numeric_limits<float>::max();
        for (const Vec3& first : Kiting::Headings()) {
            const Vec3 turn = Leg(_here, first);
            if (Distance(turn, _here) < kPace * Kiting::kLeg / 2) {
                continue;
            }
            const Foresight afterFirst = Run(now, sleepers, _here, turn);
            float rest = std::numeric_limits<float>::max();
            for (const Vec3& then : Kiting::Headings()) {
                const Vec3 second = Leg(turn, then);
                const Foresight afterSecond = Run(afterFirst, sleepers, turn, second);
                for (const Vec3& last : Kiting::Headings()) {
                    const Vec3 third = Leg(second, last);
                    rest =
                        std::min(rest, Run(afterSecond, sleepers, second, third).cost + Standing(third, chased, home));
                }
            }
            const float cost = rest + Targeting(turn, chased) - 0.5f * glm::dot(first, _course);
            if (cost < least) {
                least = cost;
                best = first;
            }
        }
        return best;
    }

    Vec3 Leg(Vec3 from, Vec3 heading) const {
        constexpr float kLength = kPace * Kiting::kLeg;
        return from + heading * _floor->Room(from, heading, kLength);
    }

    /// Away from walls and cover; and not far from home while chased, or else in reach of a beast.
    float Standing(Vec3 place, bool chased, Vec3 home) const {
        const float homing = chased ? Kiting::kHoming * std::max(0.0f, Distance(place, home) - Kiting::kRoaming)
                                    : 2 * std::max(0.0f, Distance(NearestEnemy(place), place) - kReach);
        return 1.5f * std::max(0.0f, Kiting::kElbowRoom - _floor->Clearance(place)) + homing;
    }

    static Foresight Run(Foresight seen, const std::vector<Vec3>& sleepers, Vec3 from, Vec3 to) {
        for (float time = Kiting::kStep; time <= Kiting::kLeg + 1e-4f; time += Kiting::kStep) {
            const Vec3 self = Lerp(from, to, time / Kiting::kLeg);
            for (Foresight::Chaser& chaser : seen.chasers) {
                chaser.at = MoveTowards(chaser.at, self, chaser.pace * Kiting::kStep);
                const float gap = Distance(chaser.at, self), short_ = Kiting::kSafeGap - gap;
                seen.cost += (short_ > 0 ? 4 * short_ * (1 + short_) : 0) + (gap < Kiting::kBlowDistance ? 15 : 0);
            }
            // Waking one more is bad, but not as bad as a blow.
            for (const Vec3& sleeper : sleepers) {
                seen.cost += 2 * std::max(0.0f, Kiting::kWakingDistance - Distance(sleeper, self));
            }
        }
        return seen;
    }

    /// Beasts fall only to shots: it keeps the nearest in reach, and that one a beast already after it. With none after
    /// it, it goes for a clear shot at the nearest.
    float Targeting(Vec3 place, bool chased) const {
        const Ref<BotController>& nearest = Nearest(place);
        const float gap = Distance(nearest->Position(), place);
        if (!chased) {
            return 2 * std::max(0.0f, gap - kReach) + (HasShot(place) ? 0.0f : 2.0f);
        }
        return 0.6f * std::max(0.0f, gap - kReach) + (!Seen(nearest).roused && gap < kReach ? 6.0f : 0.0f);
    }

    double _nextGlance = 0;
    Vec3 _here, _course;
    std::vector<Ref<BotController>> _enemies;
    std::vector<Ref<BulletController>> _projectiles;
    std::set<const BulletController*> _ownInFlight;
    double _lastShot = -1e9;
    std::optional<double> _aimingSince;
    double _aimAgainAt = 0;
    std::map<const BotController*, Beast> _beasts;
    std::optional<Floor> _floor;
};

}

std::unique_ptr<Autopilot> MakeArenaAutopilot(Goal goal) {
    return std::make_unique<ArenaAutopilot>(goal);
}

}
