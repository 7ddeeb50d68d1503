/*
 * Tests the arena fights with guns, throwables and blows: choosing a weapon, damage and death, the
 * flight of projectiles, the attacks of both sides, and what the camera shows. Most tests call a
 * truce first, which switches off movement and attacks, and then place enemies around the human
 * and fire pooled projectiles by hand, so that a single cause can be measured. Where the result
 * depends on the arrangement of the arena, InEveryLayout repeats the check over different seeds.
 * The accessors look up the running game on every call, so a reference taken from them must not be
 * used after another Open or Launch.
 */
#include "content/games/shooting_and_knife/Arena.h"
#include "content/games/shooting_and_knife/Projectiles.h"
#include "content/games/shooting_and_knife/Weapons.h"
#include "content/round/RoundScreen.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "foundation/characters/PointCharacter.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/shooting_and_knife/BotActionController.h"
#include "minigames/shooting_and_knife/BotController.h"
#include "minigames/shooting_and_knife/BotMoveController.h"
#include "minigames/shooting_and_knife/BulletController.h"
#include "minigames/shooting_and_knife/Player.h"
#include "minigames/shooting_and_knife/PlayerActionController.h"
#include "minigames/shooting_and_knife/ShootingController.h"
#include "tests/support/GameTest.h"

#include <set>

namespace MiniGame::ShootingAndKnife {
namespace {

using enum MiniGameMode;

class ShootingAndKnifeTest : public GameTest {
protected:
    // More damage than any fighter in these tests has health.
    static constexpr float kFatal = 1000;
    // Index of the last of six enemies. Fallen enemies keep their place in the list, so an index
    // goes on meaning the same enemy after deaths.
    static constexpr std::size_t kLast = 5;

    static ShootingController& Arena() { return *RunningGame<ShootingController>(); }
    static Player& Human() { return *Arena().Player().As<Player>(); }
    static BotController& Enemy(std::size_t i) { return *Arena().PlayersAlive().at(i).As<BotController>(); }

    /// Opens the game until each of its layouts has been drawn, and checks each once.
    void InEveryLayout(MiniGameMode mode, const std::function<void()>& check) {
        constexpr std::size_t kLayouts = 3;
        std::set<std::pair<float, float>> seen;
        for (std::uint64_t seed = 1; seed < 50 && seen.size() < kLayouts; ++seed) {
            Open(mode, seed);
            // A layout is recognised by where enemy 2 stands. When a seed gives a place already
            // seen, emplace reports false and the check is skipped.
            if (const Vec3 flank = Enemy(2).Position(); seen.emplace(flank.x, flank.z).second) {
                SCOPED_TRACE(testing::Message() << ToString(mode) << ", seed " << seed);
                check();
            }
        }
        // Fails if 49 seeds did not bring up all three layouts, since the check would then have
        // covered too little.
        EXPECT_EQ(seen.size(), kLayouts);
    }

    void OpenTruce(MiniGameMode mode = SHOOTING) {
        Open(mode);
        StartTruce();
    }

    /// Starts a fight in which the enemies stay where they are and nobody attacks unasked.
    void StartTruce() {
        game->Wait(0.1);
        // Everything is switched off before the weapon is chosen, because that choice starts the
        // round and the fighters would act at once.
        Human().PlayerAction().SetEnabled(false);
        for (std::size_t i = 0; i <= kLast; ++i) {
            Enemy(i).BotActionController().SetEnabled(false);
            Enemy(i).GetEntity().Get<BotMoveController>().SetEnabled(false);
            // The agent steers the enemy as well; left on, it could move an enemy away from where
            // Put has placed it.
            Enemy(i).GetEntity().Get<NavAgent>().SetEnabled(false);
        }
        Press("weapon_0");
    }

    // The offset is taken from where the human stands now. If the human walks on, the enemy has to
    // be put again to restore the distance.
    static void Put(std::size_t enemy, Vec3 fromHuman) {
        Enemy(enemy).GetEntity().SetPosition(Human().Position() + fromHuman);
    }

    // Takes a projectile from the pool of the given side and launches it one unit above the
    // human's feet, moved by fromHuman. The position is set before InitInfo so that the flight
    // begins there and not where the pooled object last stopped. The returned reference remains
    // valid after the hit, but the pool may hand the same object out again.
    static BulletController& Fire(Side side, Vec3 direction, float damage, float speed = 1, Vec3 fromHuman = {}) {
        auto& bullet = dynamic_cast<BulletController&>(Arena().PoolerController().Spawn(Pellet(side)));
        bullet.GetEntity().SetPosition(Human().Position() + kUp + fromHuman);
        bullet.InitInfo(direction, Arena(), side == Side::Human, damage, speed);
        return bullet;
    }

    static std::vector<Ref<BulletController>> InFlight() {
        auto bullets = Arena().GetEntity().FindAllInChildren<BulletController>();
        // Projectiles that have landed remain in the arena's tree for reuse, so finding one there
        // does not mean that it is flying.
        std::erase_if(bullets, [](const auto& bullet) { return !bullet->IsInFlight(); });
        return bullets;
    }

    static bool IsRinged(std::size_t enemy) { return Enemy(enemy).GetEntity().Get<CircleTarget>().IsShown(); }

    void PushStick(Vec2 pixels) {
        const Vec2 centre = Ui::FindReceiver("joystick")->screenRect.Center();
        // Turns the centre from y counted upwards into y counted downwards before adding the
        // offset. A negative y in pixels therefore pushes the stick up the screen, which is
        // forward: with the centre at 760 from the top, {0, -60} touches 700.
        game->Down(Vec2{centre.x, Screen::Size().y - centre.y} + pixels);
    }
};

TEST_F(ShootingAndKnifeTest, PaidWeaponTakesAWholeVideo) {
    Open(KNIFE);
    Press("weapon_2");
    game->Until("ad_abort");
    game->Tap("ad_abort");
    // Long enough for a reward that was wrongly granted for the aborted video to start the round.
    game->Wait(3);
    EXPECT_EQ(game->RoundState(), Round::Waiting);

    WatchVideo("weapon_2");
    EXPECT_EQ(game->RoundState(), Round::Running);
    EXPECT_EQ(Human().HeldWeapon().indexGun, 2);
    EXPECT_TRUE(Human().GetEntity().FindChild("rolling_pin")->IsActive());
    EXPECT_TRUE(Playtest::ShowsText("6/6"));
}

TEST_F(ShootingAndKnifeTest, MissingVideoLeavesTheChoiceOpen) {
    // Written before the game opens, so that it already starts without videos to show.
    WriteDataFile("platform.json", R"({"ad_fill": false})");
    Open(SHOOTING);
    Press("weapon_1");
    game->Wait(1);
    EXPECT_EQ(game->RoundState(), Round::Waiting);
    Press("weapon_0");
    EXPECT_EQ(game->RoundState(), Round::Running);
}

TEST_F(ShootingAndKnifeTest, DeathTakesMoreThanAllHealthAndAReviveKeepsTheScore) {
    // The bars stay out of the close-up of the fall, and those of the living come back.
    const auto barShows = [](const PlayerBase& fighter) { return fighter.GetEntity().FindChild("health")->IsActive(); };
    OpenTruce();
    Enemy(0).TakeDamage(kFatal);
    // Damage equal to the remaining health leaves the human standing; the single point after it
    // kills.
    Human().TakeDamage(Human().Health());
    EXPECT_EQ(game->RoundState(), Round::Running);
    Human().TakeDamage(1);
    EXPECT_EQ(game->RoundState(), Round::Lost);
    EXPECT_FALSE(barShows(Enemy(1)));

    Revive();
    EXPECT_EQ(Human().DamageTaken(), 0);
    EXPECT_TRUE(barShows(Human()));
    EXPECT_TRUE(barShows(Enemy(1)));
    EXPECT_TRUE(Playtest::ShowsText("5/6"));
    for (std::size_t i = 1; i <= kLast; ++i) {
        // Checked before each blow, so that the win is shown to come with the last enemy and not
        // earlier.
        EXPECT_EQ(game->RoundState(), Round::Running);
        Enemy(i).TakeDamage(kFatal);
    }
    EXPECT_EQ(game->RoundState(), Round::Won);
    // Once the round is won, even fatal damage must not fell the winner.
    Human().TakeDamage(kFatal);
    EXPECT_TRUE(Human().IsAlive);
}

TEST_F(ShootingAndKnifeTest, HurtCryKeepsQuietForASecondAndAHalfOfRealTime) {
    const auto cries = [] { return std::ranges::count(Playtest::Sounds(), "SFX_Yell") > 0; };
    OpenTruce();
    Human().TakeDamage(1);
    EXPECT_TRUE(cries());
    // Waits for the first cry to end, since a second one could not be told apart while it sounds.
    // The limit of 1.4 s keeps the next hit inside the quiet span.
    ASSERT_TRUE(game->WaitFor([&] { return !cries(); }, 1.4));
    Human().TakeDamage(1);
    EXPECT_FALSE(cries());

    Press("pause");
    // The wait passes under the pause menu. A pause measured in game time would not move on here,
    // and the next hit would stay silent.
    game->Wait(1.6);
    Human().TakeDamage(1);
    EXPECT_TRUE(cries());
}

TEST_F(ShootingAndKnifeTest, ReviveWinsWhenTheLastEnemyFellAfterTheHuman) {
    OpenTruce();
    for (std::size_t i = 0; i < kLast; ++i) {
        Enemy(i).TakeDamage(kFatal);
    }
    Put(kLast, kForward * 3.0f);
    // The shot is on its way when the human dies and fells the last enemy afterwards. The round
    // stays lost although no enemy is left, and the revive has to notice this.
    Fire(Side::Human, kForward, kFatal);
    Human().TakeDamage(kFatal);
    game->Wait(1);
    ASSERT_FALSE(Enemy(kLast).IsAlive);
    EXPECT_EQ(game->RoundState(), Round::Lost);

    Revive();
    EXPECT_EQ(game->RoundState(), Round::Won);
    Reach("continue");
}

TEST_F(ShootingAndKnifeTest, ProjectileHitsOnlyTheOtherSideAndOnlyOnce) {
    OpenTruce();
    // The two enemies stand 0.4 apart, so the projectile can touch both in the same moment. A sum
    // of 5 shows that just one was hurt, and only that one starts to follow the human.
    Put(0, {-0.2f, 0, 3});
    Put(1, {0.2f, 0, 3});
    Fire(Side::Human, kForward, 5, 6);
    game->Wait(0.2);
    EXPECT_EQ(Enemy(0).DamageTaken() + Enemy(1).DamageTaken(), 5);
    EXPECT_NE(Enemy(0).IsFollowPlayer(), Enemy(1).IsFollowPlayer());

    // Starts behind the two enemies and flies back past them: they must take nothing while the
    // human beyond them takes 7.
    Fire(Side::Enemy, -kForward, 7, 6, kForward * 4.0f);
    game->Wait(0.2);
    EXPECT_EQ(Enemy(0).DamageTaken() + Enemy(1).DamageTaken(), 5);
    EXPECT_EQ(Human().DamageTaken(), 7);
}

TEST_F(ShootingAndKnifeTest, ProjectileToldOfTwoHitsAtOnceDealsOneAndWaitsOnce) {
    OpenTruce();
    BulletController& bullet = Fire(Side::Human, kForward, 5);
    auto& listener = static_cast<ContactListener&>(bullet);
    // Reports both contacts directly, without a physics step between them, which play would
    // produce only by chance.
    listener.OnTriggerEnter(*Enemy(0).GetEntity().Find<Collider>());
    listener.OnTriggerEnter(*Enemy(1).GetEntity().Find<Collider>());
    EXPECT_EQ(Enemy(0).DamageTaken(), 5);
    EXPECT_EQ(Enemy(1).DamageTaken(), 0);

    const PoolObject& again = Arena().PoolerController().Spawn(Pellet(Side::Human));
    EXPECT_EQ(&again, &bullet);
    // A projectile returned to the pool twice would be handed out twice, and these two spawns
    // would be the same object.
    EXPECT_NE(&Arena().PoolerController().Spawn(Pellet(Side::Human)), &again);
}

TEST_F(ShootingAndKnifeTest, FastestProjectileStopsAtTheFirstThingInItsWay) {
    // The greater of the two top speeds, as a fast projectile is the likeliest to skip over
    // something thin between two steps.
    const float speed = std::max(std::ranges::max(Guns(), {}, &WeaponKind::speed).speed,
                                 std::ranges::max(Throwables(), {}, &WeaponKind::speed).speed);
    // One step of its flight, and much less than the thinnest cover.
    constexpr float kSlack = 0.55f;
    for (const MiniGameMode mode : {SHOOTING, KNIFEBRAINROT}) {
        InEveryLayout(mode, [&] {
            StartTruce();
            const Vec3 muzzle = Human().Position() + kUp;
            std::vector<std::pair<Ref<BulletController>, float>> shots;
            // Makes sure that some of the rays really end at an enemy; otherwise only walls and
            // cover would have been tested.
            int atEnemies = 0;
            for (int degrees = 0; degrees < 360; degrees += 3) {
                const Vec3 direction = Euler(0, static_cast<float>(degrees), 0) * kForward;
                // The ray tells what lies first in each direction. One that meets nothing within
                // 30 units throws, so the arena has to be closed all round.
                const Physics::Hit first = Physics::Raycast(muzzle, direction, 30).value();
                atEnemies += first.collider->GetEntity().Find<BotController>() ? 1 : 0;
                // All 120 shots deal no damage, so no enemy falls and leaves the way open for a
                // later one.
                shots.emplace_back(Fire(Side::Human, direction, 0, speed), first.distance);
            }
            game->Wait(1);
            EXPECT_GT(atEnemies, 0);
            EXPECT_TRUE(InFlight().empty());
            for (const auto& [bullet, reach] : shots) {
                // A projectile that has landed still stands where it stopped, which gives the
                // length of its flight.
                const float flown = Distance(bullet->GetEntity().Position(), muzzle);
                EXPECT_GT(flown, 1);
                EXPECT_LT(flown, reach + kSlack);
            }
        });
    }
}

TEST_F(ShootingAndKnifeTest, NoProjectileLeavesTheArenaAndASecondVolleyCreatesNothing) {
    OpenTruce();
    const auto volley = [this] {
        RandomStream aim;
        for (int i = 0; i < 60; ++i) {
            // Flattening the height to 0.4 sends most of the volley towards the walls instead of
            // steeply into the floor or the air.
            Fire(Side::Human, aim.OnUnitSphere() * Vec3{1, 0.4f, 1}, 0, 5);
        }
        game->Wait(2);
        // Counts pooled objects too. If the second volley had to create even one more projectile
        // or effect, the number would grow.
        return Arena().GetEntity().Subtree().size();
    };
    const std::size_t entities = volley();
    EXPECT_TRUE(InFlight().empty());
    EXPECT_EQ(volley(), entities);
}

TEST_F(ShootingAndKnifeTest, LeavingWithShotsAndEffectsUnderWayLeavesNothing) {
    OpenTruce();
    Fire(Side::Human, kForward, 0);
    Fire(Side::Enemy, -kForward, 0, 1, kForward * 4.0f);
    Arena().ShowFx(FeatherBurst(), Human().Position());
    Press("pause");
    Press("home");
    Reach("quick_play");
    // Past the time at which the effect would have gone back to its pool.
    game->Wait(1);
    // Searches from the root of the world, because an object that survived the arena may hang
    // outside of it.
    Entity& root = System::Get<World>().Root();
    EXPECT_TRUE(root.FindAllInChildren<BulletController>().empty());
    EXPECT_TRUE(root.FindAllInChildren<PoolObject>().empty());
}

TEST_F(ShootingAndKnifeTest, NoMuzzleReachesThroughCover) {
    for (const MiniGameMode mode : {SHOOTING, KNIFE}) {
        InEveryLayout(mode, [this, mode] {
            StartTruce();
            // Where a projectile leaves the wing, at the moment of release, when the wing is stretched out furthest.
            float reach = 0, lowest = std::numeric_limits<float>::max();
            int releases = 0;
            // Runs at each release of a shot or throw. It keeps the greatest horizontal distance
            // of the muzzle from the human and its lowest height over all weapons, so the later
            // comparison uses the worst case.
            const auto measure = [&] {
                const Fighter::Weapon& weapon = Human().HeldWeapon();
                const Vec3 from = Human().PointCharacter()->PointBullet(weapon.indexGun, mode == SHOOTING);
                reach = std::max(reach, Length(Flat(from - Human().Position())));
                lowest = std::min(lowest, from.y);
                ++releases;
            };
            auto& relay = *Ref(Human().GetEntity().FindInChildren<AnimationEvent>());
            relay.ACTIONSHOOT.Subscribe(Human(), measure);
            relay.ACTIONTHROW.Subscribe(Human(), measure);
            Human().PlayerAction().SetEnabled(true);
            for (int weapon = 0; weapon < std::ssize(Guns()); ++weapon) {
                Human().InitInfo(weapon);
                // Gives each weapon a fresh target in range, since the human attacks only when
                // there is somebody to attack.
                Put(static_cast<std::size_t>(weapon), kForward * 4.0f);
                const int before = releases;
                ASSERT_TRUE(game->WaitFor([&] { return releases > before; }, 3));
            }
            Human().PlayerAction().SetEnabled(false);
            // The human's own shots must have landed, or the final check could mistake one of them
            // for the projectile in the wall.
            ASSERT_TRUE(game->WaitFor([] { return InFlight().empty(); }, 3));

            for (const Ref<Collider>& solid : Arena().GetEntity().FindAllInChildren<Collider>()) {
                const auto* box = std::get_if<Collider::Box>(&solid->Shape());
                const auto* drum = std::get_if<Collider::Cylinder>(&solid->Shape());
                const float height = box ? box->size.y : drum ? drum->height : 0;
                // A solid matters only if its top is higher than the lowest muzzle; above lower
                // ones the projectile passes freely. The top is the centre's height plus half the
                // solid's own, and shapes other than boxes and cylinders count with a height of 0.
                if (solid->GetEntity().HasTag(kFloorTag) && solid->GetEntity().Position().y + height / 2 > lowest) {
                    const float thinnest = box ? std::min(box->size.x, box->size.z) : drum ? 2 * drum->radius : 0;
                    // A fighter stands at least the clearance away from a solid. With a clearance
                    // of 0.5 and a cover 0.4 thick, say, a muzzle reaching 0.8 ends inside the
                    // cover and the shot is stopped, while one reaching 1.0 would come out on the
                    // far side.
                    EXPECT_LT(reach, kFighterClearance + thinnest) << solid->GetEntity().Name();
                }
            }
            // The muzzle of a fighter who stands as close to the right wall as it can. A
            // projectile that begins inside the wall has to end there too.
            const Vec3 inWall = kRight * (kField.max.x - kFighterClearance + reach);
            Fire(Side::Human, kRight, 0, 1, inWall);
            game->Wait(0.1);
            EXPECT_TRUE(InFlight().empty());
        });
    }
}

TEST_F(ShootingAndKnifeTest, HumanAttacksTheNearestEnemyOnlyWhileStanding) {
    OpenTruce();
    Put(0, {0, 0, 4});
    Put(1, {0, 0, 2.5f});
    PushStick({0, 60});
    Human().PlayerAction().SetEnabled(true);
    game->Wait(1.2);
    // The walk has changed all distances, so the enemies are placed again before the human stops.
    Put(0, {0, 0, 5});
    EXPECT_TRUE(InFlight().empty());
    EXPECT_EQ(Enemy(1).DamageTaken(), 0);

    // Enemy 1 at a distance of 2 is nearer than enemy 2 at 3, although they stand on opposite
    // sides.
    Put(1, {2, 0, 0});
    Put(2, {-3, 0, 0});
    game->Up();
    game->Wait(0.4);
    EXPECT_EQ(Enemy(1).DamageTaken(), Human().HeldWeapon().damage);
    EXPECT_TRUE(IsRinged(1));

    Enemy(1).TakeDamage(kFatal);
    // The ring has to pass on to the next nearest enemy within one frame of the death.
    game->Frame();
    EXPECT_FALSE(IsRinged(1));
    EXPECT_TRUE(IsRinged(2));
}

TEST_F(ShootingAndKnifeTest, HumanMovesOnAfterTheBriefestStep) {
    OpenTruce();
    PushStick({0, -60});
    // Let go at once, with no wait after the touch. Remains of so short a step must not hold back
    // the next push.
    game->Up();
    const Vec3 from = Human().Position();
    PushStick({0, -60});
    game->Wait(0.5);
    EXPECT_GT(Human().Position().z - from.z, 1.5f);
}

TEST_F(ShootingAndKnifeTest, ScatterGunFiresAFanOfSeven) {
    OpenTruce();
    Put(kLast, kForward * 4.5f);
    Enemy(kLast).BotActionController().SetEnabled(true);
    ASSERT_TRUE(game->WaitFor([] { return !InFlight().empty(); }, 4));
    const auto fan = InFlight();
    ASSERT_EQ(fan.size(), 7U);
    for (std::size_t i = 0; i < fan.size(); ++i) {
        // Seven pellets spread over 50 degrees lie 50 / 6, about 8.3, degrees apart. Measured from
        // the middle one, number 0 is at -25, number 3 at 0 and number 6 at 25.
        EXPECT_NEAR(SignedAngle(Flat(fan[3]->Velocity()), Flat(fan[i]->Velocity()), kUp),
                    static_cast<float>(i) * 50 / 6 - 25, 0.1f);
    }
    EXPECT_TRUE(Enemy(kLast).IsFollowPlayer());
    EXPECT_TRUE(game->WaitFor([] { return Human().DamageTaken() > 0; }, 1.5));
}

TEST_F(ShootingAndKnifeTest, BlowLandsOnlyOnWhoStaysInRange) {
    OpenTruce(KNIFEBRAINROT);
    Enemy(0).BotActionController().SetEnabled(true);
    // The miss has to come first: damage adds up over the loop, so the second pass can expect
    // exactly one blow only if the first dealt nothing.
    for (const bool stays : {false, true}) {
        Put(0, kForward * 1.2f);
        ASSERT_TRUE(game->WaitFor([] { return Enemy(0).isAttack; }, 3));
        // Moves the enemy between the start of the swing and the blow. At 3 units the blow still
        // sounds but must not hurt.
        Put(0, kForward * (stays ? 1.2f : 3.0f));
        ASSERT_TRUE(game->WaitFor([] { return std::ranges::count(Playtest::Sounds(), "SFX_Melee") > 0; }, 1));
        EXPECT_EQ(Human().DamageTaken(), stays ? Enemy(0).HeldWeapon().damage : 0);
        // Waits for the swing to end, so that the next pass sees the start of a new attack and not
        // the rest of this one.
        ASSERT_TRUE(game->WaitFor([] { return !Enemy(0).isAttack; }, 1));
        game->Wait(0.3);
    }
}

TEST_F(ShootingAndKnifeTest, EnemyFelledAsItLetsGoStrikesNoMore) {
    for (const MiniGameMode mode : {SHOOTING, KNIFEBRAINROT}) {
        SCOPED_TRACE(ToString(mode));
        OpenTruce(mode);
        BotController& enemy = Enemy(0);
        Put(0, kForward * 1.5f);
        enemy.BotActionController().SetEnabled(true);
        auto& relay = *Ref(enemy.GetEntity().FindInChildren<AnimationEvent>());
        // Kills the enemy inside the very event that releases its shot or blow, the last moment at
        // which the attack can still be called off. It is tied to both events because the two
        // modes attack in different ways.
        const auto fell = [&enemy] { enemy.TakeDamage(kFatal); };
        relay.ACTIONSHOOT.Subscribe(enemy, fell);
        relay.ACTIONATTACK.Subscribe(enemy, fell);
        ASSERT_TRUE(game->WaitFor([&enemy] { return !enemy.IsAlive; }, 4));
        game->Wait(1);
        EXPECT_TRUE(InFlight().empty());
        EXPECT_EQ(Human().DamageTaken(), 0);
    }
}

TEST_F(ShootingAndKnifeTest, FightersAndTheirBarsAreWholeOnScreenAnywhereOnTheFloor) {
    for (const Vec2& screen : {Vec2{540, 720}, Vec2{540, 960}, Vec2{540, 1260}, Vec2{432, 1008}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Launch({.app = {.screenSize = screen}});
        game->Open(SHOOTINGBRAINROT);
        StartTruce();
        // How far a fighter's health bar reaches from its feet: the beasts' stand highest, the human's widest.
        Vec2 reach;
        std::vector<Ref<PlayerBase>> fighters = Arena().PlayersAlive();
        // The list holds the enemies only, so the human is added to have its bar measured as well.
        fighters.push_back(Arena().Player());
        for (const Ref<PlayerBase>& fighter : fighters) {
            for (const Ref<MeshRenderer>& part :
                 fighter->GetEntity().FindChild("health")->FindAllInChildren<MeshRenderer>()) {
                // Hidden parts of a bar need not fit on the screen and would make the reach too
                // large.
                if (!part->GetEntity().IsActiveInHierarchy()) {
                    continue;
                }
                for (const Mesh::Vertex& vertex : part->GetMesh()->CopyVertices()) {
                    const Vec3 offset =
                        part->GetEntity().LocalToWorld(vertex.position) - fighter->GetEntity().Position();
                    // Keeps the largest sideways and upward extent found in any bar. The two may
                    // come from different fighters, so the box made from them covers every one of
                    // them.
                    reach = glm::max(reach, Vec2{std::abs(offset.x), offset.y});
                }
            }
        }
        // Fighters cannot get closer to the walls than the clearance, so these are the outermost
        // places where their feet can be.
        const Rect floor{kField.min + kFighterClearance, kField.max - kFighterClearance};
        const std::array<Vec2, 4> corners{floor.min, {floor.min.x, floor.max.y}, {floor.max.x, floor.min.y}, floor.max};
        float widest = 0;
        for (const Vec2& human : corners) {
            Human().GetEntity().SetPosition(OnGround(human));
            // The view depends on where the human stands and needs time to settle there.
            game->Wait(2);
            const Camera& camera = *Camera::Main();
            for (const Vec2& corner : corners) {
                for (const Vec3& part : {Vec3{-reach.x, 0, 0}, Vec3{reach.x, 0, 0}, Vec3{-reach.x, reach.y, 0},
                                         Vec3{reach.x, reach.y, 0}}) {
                    const Vec3 seen = camera.WorldToScreen(OnGround(corner) + part);
                    // The test on z comes with the others because a point behind the camera can
                    // still be projected to coordinates within the screen.
                    EXPECT_TRUE(seen.z > 0 && seen.x >= 0 && seen.x <= screen.x && seen.y >= 0 && seen.y <= screen.y)
                        << "human at " << human.x << ", " << human.y << ": " << seen.x << ", " << seen.y;
                    widest = std::max(widest, std::abs(seen.x - screen.x / 2));
                }
            }
        }
        // And no smaller than that allows.
        EXPECT_GT(widest, 0.97f * screen.x / 2);
    }
}

TEST_F(ShootingAndKnifeTest, HumanStartsInSightAboveTheJoystickOverTheBanner) {
    WriteDataFile("platform.json", R"({"media_source": "applovin_int"})");
    for (const Vec2& screen : {Vec2{540, 720}, Vec2{540, 960}, Vec2{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Launch({.app = {.screenSize = screen}});
        game->Open(KNIFEBRAINROT);
        Press("weapon_0");
        game->Wait(1);
        // The radius is in canvas units and is scaled to pixels before it is added. Both heights
        // compared below count upwards from the bottom of the screen.
        const float joystickTop =
            Ui::FindReceiver("joystick")->screenRect.Center().y + RoundKit::kJoystickRadius * Canvas::ScaleFactor();
        EXPECT_GT(Camera::Main()->WorldToScreen(Human().Position()).y, joystickTop);
    }
}

TEST_F(ShootingAndKnifeTest, WinnerIsSeenPastTheCoverItStandsBehind) {
    OpenTruce(KNIFE);
    const auto shape = [](const Ref<CylinderCollider>& cover) { return std::get<Collider::Cylinder>(cover->Shape()); };
    // The tallest cover is the hardest case, as it hides the most of a winner standing behind it.
    const Ref<CylinderCollider> tallest = std::ranges::max(Arena().GetEntity().FindAllInChildren<CylinderCollider>(),
                                                           {}, [&](const auto& cover) { return shape(cover).height; });
    // Right behind it, as the main camera sees it.
    Human().GetEntity().SetPosition(Flat(tallest->GetEntity().Position()) +
                                    kForward * (shape(tallest).radius + kFighterClearance + 0.1f));
    // The index is unsigned, so it is tested before it is lowered: the body sees 5 down to 0 and
    // the loop ends without wrapping round.
    for (std::size_t i = kLast + 1; i-- > 0;) {
        Enemy(i).TakeDamage(kFatal);
    }
    ASSERT_EQ(game->RoundState(), Round::Won);
    // Gives the camera time to move to the winner.
    game->Wait(1.5);
    // Nothing stands in the near ground of the picture.
    const Vec3 camera = Camera::Main()->GetEntity().Position();
    for (const float height : {0.3f, 1.0f}) {
        // Looks back from the winner towards the camera at two heights, so that a low cover in the
        // way is found as well as a high one.
        const Vec3 from = Human().Position() + kUp * height;
        EXPECT_FALSE(Physics::Raycast(from, camera - from, 4, {.bodies = false})) << height;
    }
}

TEST_F(ShootingAndKnifeTest, StandingStillLoses) {
    for (const MiniGameMode mode : {SHOOTING, KNIFE, SHOOTINGBRAINROT, KNIFEBRAINROT}) {
        InEveryLayout(mode, [this] {
            // There is no truce here: the human may attack while standing, and still has to lose
            // within 20 seconds in all four modes and each of their three layouts.
            Press("weapon_0");
            EXPECT_TRUE(game->WaitFor([this] { return game->RoundState() == Round::Lost; }, 20));
        });
    }
}

}
}
