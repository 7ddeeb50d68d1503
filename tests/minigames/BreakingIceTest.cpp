/*
 * Plays the floor of ice cubes, which runs in cycles: some cubes are tagged as a warning, they
 * drop with the base hidden, then they return and the floor is whole again. The tests wait for
 * those phases and move players onto chosen cubes shortly before a drop, to decide who falls. They
 * then check the growth of the cycles, survivors and bots, revives, splashes and the camera's
 * view. Cube tags and the base's active state are the signals shared by nearly all of them.
 */
#include "content/games/breaking_ice/Floe.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Camera.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/breaking_ice/BotBehavior.h"
#include "minigames/breaking_ice/BreakingIceController.h"
#include "minigames/breaking_ice/EventManager.h"
#include "minigames/breaking_ice/IceCube.h"
#include "minigames/breaking_ice/MapController.h"
#include "minigames/breaking_ice/Water.h"
#include "tests/support/GameTest.h"

namespace {

using namespace MiniGame::BreakingIce;

class BreakingIceTest : public GameTest {
protected:
    void Start() {
        Open(MiniGameMode::BREAKING_ICE);
        // The first touch sets the round going; without it the cycles would not be timed from
        // here.
        game->Tap("joystick");
    }

    static BreakingIceController& Ice() { return *MiniGame::RunningGame<BreakingIceController>(); }
    static MapController& Map() { return Ice().MapController(); }
    static Entity& Human() { return Ice().Player()->GetEntity(); }
    static Entity& Base() { return *Map().GetEntity().FindChild("base"); }

    static int CubesTagged(std::string_view tag) {
        return static_cast<int>(
            std::ranges::count_if(Map().AllIceCube(), [&](const auto& cube) { return cube->GetEntity().HasTag(tag); }));
    }

    static Entity& Cube(std::string_view tag) {
        // The result is used unchecked, so at least one cube must carry the tag. Call it for
        // warned cubes only while a cycle has them marked.
        return (*std::ranges::find_if(Map().AllIceCube(),
                                      [&](const auto& cube) { return cube->GetEntity().HasTag(tag); }))
            ->GetEntity();
    }

    void AwaitCycle() {
        ASSERT_TRUE(game->WaitFor([] { return Map().InAction(); }, 3));
    }

    void AwaitDrop() {
        // The base is hidden at the moment the cubes drop, which makes it the signal for the drop.
        ASSERT_TRUE(game->WaitFor([] { return !Base().IsActive(); }, 5));
    }

    Lifetime watching;
};

TEST_F(BreakingIceTest, CyclesGrowUpToTheLimit) {
    Start();
    const double start = Time::Game();
    std::vector<int> counts;
    // The moment the floor last became whole: the start of the round at first, then each time the
    // map is restored. A cycle has to begin two seconds after it.
    double wholeSince = start;
    EventManager::OnMapStartChange.Subscribe(watching, [&] {
        counts.push_back(CubesTagged(TagHelper::WARNING));
        EXPECT_NEAR(Time::Game() - wholeSince, 2, 0.1);
    });
    EventManager::OnMapReverted.Subscribe(watching, [&] { wholeSince = Time::Game(); });
    game->Play(Goal::Win);

    EXPECT_NEAR(Time::Game() - start, 60, 0.2);
    ASSERT_EQ(counts.size(), 9U);
    EXPECT_EQ(counts.front(), 10);
    EXPECT_EQ(counts.back(), 70);
    for (std::size_t i = 1; i < counts.size(); ++i) {
        // Each cycle drops 9 to 12 cubes more than the one before, up to 70. After 10 come 19 to
        // 22, and after 65 exactly 70.
        EXPECT_GE(counts[i], std::min(counts[i - 1] + 9, 70));
        EXPECT_LE(counts[i], std::min(counts[i - 1] + 12, 70));
    }
}

TEST_F(BreakingIceTest, AtTheWinTheSurvivorsDanceAndTheFallenStayDown) {
    Start();
    AwaitCycle();
    // Waits until shortly before the drop, so that the bot has little time to walk off the warned
    // cube it is put on.
    game->Wait(1.9);
    const auto bots = Ice().GetEntity().FindAllInChildren<BotBehavior>();
    bots.front()->GetEntity().SetPosition(Cube(TagHelper::WARNING).Position());
    Human().SetPosition(Cube(TagHelper::WALKABLE).Position());
    AwaitDrop();
    game->Wait(0.1);
    Ice().GameWin();
    game->Wait(1.5);

    EXPECT_FALSE(bots.front()->IsAlive);
    EXPECT_TRUE(std::ranges::any_of(bots, [](const auto& bot) { return bot->IsAlive; }));
    for (const auto& bot : bots) {
        // Holds both ways: each living bot dances and no fallen one does. The next line does the
        // same for height.
        EXPECT_EQ(bot->State() == BotState::DANCE, bot->IsAlive);
        EXPECT_EQ(bot->GetEntity().Position().y > -1, bot->IsAlive);
    }
}

TEST_F(BreakingIceTest, StandingStillLosesToAHoleAndNotToAShove) {
    Start();
    const Vec3 spawn = Human().Position();
    EXPECT_TRUE(game->WaitFor([this] { return game->RoundState() == Round::Lost; }, 60));
    // The player is still within 0.3 of the spawn when the round is lost, so the floor gave way
    // there and no bot had pushed the player elsewhere.
    EXPECT_LT(Distance(Human().Position(), spawn), 0.3f);
}

TEST_F(BreakingIceTest, ADroppedCubeTakesItsChickenAlongAndComesBackWithoutIt) {
    Start();
    AwaitCycle();
    // The cube is kept by reference, as its tag changes on the way and a later search by tag could
    // find another.
    const Entity& cube = Cube(TagHelper::WARNING);
    const Vec3 place = cube.Position();
    game->Wait(1.9);
    Human().SetPosition(place);
    AwaitDrop();
    game->Wait(0.1);
    EXPECT_EQ(game->RoundState(), Round::Lost);

    // The walkable tag returns once the cube is back in place. It must lie level there, while the
    // player who fell with it stays far below.
    ASSERT_TRUE(game->WaitFor([&] { return cube.HasTag(TagHelper::WALKABLE); }, 3));
    EXPECT_LT(Distance(cube.Position(), place), 0.11f);
    EXPECT_LT(Angle(cube.Up(), kUp), 0.1f);
    EXPECT_LT(Human().Position().y, -15);
}

TEST_F(BreakingIceTest, BotsFindOnlyTheStillCubesNearThem) {
    Start();
    AwaitCycle();
    const BotBehavior& bot = *Ice().GetEntity().FindInChildren<BotBehavior>();
    // A radius of 24 takes in the whole floor, so the bot must find exactly the cubes that are not
    // warned.
    EXPECT_EQ(std::ssize(bot.GetSafesLocation(24)), CubesTagged(TagHelper::WALKABLE));
    const std::vector<Vec3> near = bot.GetSafesLocation(1.5f);
    EXPECT_FALSE(near.empty());
    for (const Vec3& place : near) {
        EXPECT_LT(Distance(place, bot.GetEntity().Position()), 2.5f);
    }
}

TEST_F(BreakingIceTest, AReviveInMidCycleMendsTheFloorAndKeepsTheGrownCount) {
    Start();
    const Vec3 spawn = Human().Position();
    AwaitCycle();
    game->Wait(1.2);
    Human().SetPosition({6.5f, 0, 0}); // Off the edge.
    AwaitDrop();
    game->Wait(0.7);
    ASSERT_EQ(game->RoundState(), Round::Lost);

    Ice().RevivePlayer();
    EXPECT_TRUE(Base().IsActive());
    EXPECT_EQ(CubesTagged(TagHelper::WARNING), 0);
    const double revived = Time::Game();
    ASSERT_TRUE(game->WaitFor([] { return Map().InAction(); }, 7));
    // The revive starts the wait for a new cycle from the beginning, instead of carrying on with
    // the interrupted one.
    EXPECT_NEAR(Time::Game() - revived, 2, 0.1);
    // The first cycle had 10 cubes and the smallest step is 9. A count that had started over would
    // be 10 again.
    EXPECT_GE(CubesTagged(TagHelper::WARNING), 19);
    EXPECT_EQ(game->RoundState(), Round::Running);
    EXPECT_LT(Distance(Human().Position(), spawn), 1);
    // Bots may have fallen too, so the expected number is counted instead of fixed.
    const auto alive = std::ranges::count_if(Ice().PlayersAlive(), [](const auto& one) { return one->IsAlive; });
    EXPECT_TRUE(Playtest::ShowsText(std::to_string(alive) + "/10"));
}

TEST_F(BreakingIceTest, AFloorOfFewerCubesThanACycleWantsDropsThemAll) {
    Open(MiniGameMode::BREAKING_ICE);
    // Placed well away from the real floor, so that the two do not mix. Its three cubes are fewer
    // than the 10 a first cycle asks for.
    Entity& floor = Ice().GetEntity().AddChild("small floor", {.position = {0, 0, 40}});
    std::vector<Ref<IceCube>> cubes;
    for (int i = 0; i < 3; ++i) {
        Entity& cube = floor.AddChild("cube", {.position = {2.0f * i, 0, 40}});
        cube.Add<BoxCollider>();
        cubes.emplace_back(cube.Add<IceCube>());
    }
    MapController& small =
        floor.Add<MapController>({.ground = floor.AddChild("base"),
                                  .allIceCube = cubes,
                                  .groundSnowFX = floor.AddChild("snow").Add<ParticleEmitter>(ParticleEmitter::Setup{}),
                                  .cubeRestictZonePrefab = [](Entity& zone) -> Entity& { return zone; }});
    const auto warned = [&] {
        return std::ranges::count_if(cubes,
                                     [](const auto& cube) { return cube->GetEntity().HasTag(TagHelper::WARNING); });
    };
    // The second cycle shows that all three cubes came back and can be chosen again.
    for (int cycle = 0; cycle < 2; ++cycle) {
        small.StartAction();
        game->Wait(0.5);
        EXPECT_EQ(warned(), 3);
        ASSERT_TRUE(game->WaitFor([&] { return !small.InAction(); }, 8));
    }
}

TEST_F(BreakingIceTest, ADropSoundsOneSplashAndItsSplashesAreUsedAgain) {
    Start();
    int sounds = 0;
    SoundManager::PlayAudio.Subscribe(
        watching, [&](SoundType type) { sounds += type == SoundType::SFX_Ice_Water_Splash ? 1 : 0; });
    Water& water = *Ice().GetEntity().FindInChildren<Water>();
    const auto children = [&] { return water.GetEntity().Children().size(); };
    const std::size_t before = children();
    AwaitDrop();
    game->Wait(0.4);
    // At least ten cubes hit the water in this drop, each with its own splash, but the sound is
    // played once.
    EXPECT_EQ(sounds, 1);
    const std::size_t after = children();
    EXPECT_GE(after, before + 10);

    // Gives the splashes time to finish. One more must then reuse a finished splash, leaving the
    // number of children unchanged.
    game->Wait(1.2);
    water.SplashWater({});
    EXPECT_EQ(children(), after);
}

TEST_F(BreakingIceTest, TheWholeFloeIsInSightFromTheWidestScreenToTheNarrowest) {
    for (const Vec2& screen : {Vec2{720, 960}, Vec2{540, 960}, Vec2{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Launch({.app = {.screenSize = screen}});
        game->Open(MiniGameMode::BREAKING_ICE);
        game->Wait(0.5);
        const Camera& camera = *Camera::Main();
        for (const auto& cube : Map().AllIceCube()) {
            // Checks the left and right edges of each cube, half a cube from its centre, since a
            // centre in view could still have its side cut off.
            for (const float side : {-0.5f, 0.5f}) {
                const Vec3 edge = camera.WorldToScreen(cube->GetEntity().Position() + Vec3{side * kCubeSize, 0, 0});
                EXPECT_TRUE(edge.x >= 0 && edge.x <= screen.x && edge.y >= 0 && edge.y <= screen.y)
                    << edge.x << ", " << edge.y;
            }
        }
    }
}

}
