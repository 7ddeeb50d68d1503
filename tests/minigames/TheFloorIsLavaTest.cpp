/*
 * Runs the lava race with its bots and physics live, and checks who finishes, who is eliminated
 * and what a revive gives back. Tests mostly set up a situation by placing a runner directly and
 * letting some time pass, so that the finish line, checkpoint, lava or ground can take effect. The
 * human's first jump sets the bots going, and the third finisher takes the last place. The later
 * tests measure jumps by the greatest height reached.
 */
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Ui.h"
#include "minigame/players/UniversalTopDownPlayerController.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/floor_is_lava/CheckPoint.h"
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"
#include "tests/support/GameTest.h"

namespace {

using namespace MiniGame;
using namespace MiniGame::TheFloorIsLava;

class TheFloorIsLavaTest : public GameTest {
protected:
    static constexpr Vec3 kOverLava{-2.2f, 0, 12};
    static constexpr Vec3 kInFirstGap{0, 0, 0.7f};

    void SetUp() override { Open(MiniGameMode::THE_FLOOR_IS_LAVA); }

    static TheFloorIsLavaController& Race() { return *RunningGame<TheFloorIsLavaController>(); }
    static auto& Human() { return *Race().Player().As<UniversalTopDownPlayerController>(); }
    // The human is entry 0 of the list, so Bot(0) is entry 1.
    static PlayerBase& Bot(std::size_t index) { return *Race().PlayersAlive().at(index + 1); }
    static Vec3 PlaceOf(std::string_view name) { return Race().GetEntity().FindChild(name)->Position(); }
    static float Height() { return Human().GetEntity().Position().y; }
    // Matches a whole text, not a part of one.
    static bool Reads(const std::string& text) { return std::ranges::count(Ui::VisibleTexts(), text) > 0; }

    // The wait lets the game react to the new place. With a wait of 0 the caller has to let time
    // pass itself.
    void Put(PlayerBase& runner, Vec3 place, double wait = 0.1) {
        runner.GetEntity().SetPosition(place);
        game->Wait(wait);
    }

    /// Of the human, within the next second.
    float GreatestHeight() {
        // Starts from the present height, so a peak reached right now counts too. The jump must be
        // made before the call, which itself uses up the second.
        float height = Height();
        for (int frame = 0; frame < 60; ++frame) {
            game->Frame();
            height = std::max(height, Height());
        }
        return height;
    }
};

TEST_F(TheFloorIsLavaTest, TheFirstJumpStartsTheBotsWhoTakeEveryPlaceFromAnIdleHuman) {
    EXPECT_TRUE(Reads("0/3"));
    game->Tap("jump");
    // Two finishers leave the round running; only the third, who takes the last place, ends it.
    ASSERT_TRUE(game->WaitFor([] { return Race().TotalPlayerFinish() == 2; }, 50));
    EXPECT_EQ(game->RoundState(), Round::Running);
    ASSERT_TRUE(game->WaitFor([] { return Race().IsGameOver(); }, 10));
    EXPECT_EQ(Events("level_end").back().Get<std::string>("reason", ""), "fail");
    EXPECT_FALSE(Input::IsMultiTouchEnabled());
    EXPECT_TRUE(Reads("No places left!"));

    Revive();
    EXPECT_FALSE(Reads("No places left!"));
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
    game->Play(Goal::Win);
    // All three places were taken before the revive, so a total of 3 and not 4 shows that the
    // revive gave one back.
    EXPECT_EQ(Race().TotalPlayerFinish(), 3);
    EXPECT_TRUE(Reads("3/3"));
}

TEST_F(TheFloorIsLavaTest, TheFirstPairOfFingersSinceLaunchLeavesMultiTouchOn) {
    game->Down({200, 400}, 0);
    game->Down({300, 400}, 1);
    game->Wait(0.1);
    EXPECT_TRUE(Input::IsMultiTouchEnabled());
}

TEST_F(TheFloorIsLavaTest, LavaSinksTheHumanWhoIsRevivedAtTheLastCheckpoint) {
    const Ref<Camera> playView = Camera::Main();
    EXPECT_EQ(std::ranges::count(Playtest::Sounds(), "SFX_Lava"), 1);
    game->Tap("jump");
    // The human stands one unit beside the checkpoint. Being revived within 0.1 of its centre
    // therefore shows that the checkpoint's own position is used, not the place where the human
    // touched it.
    Put(Human(), PlaceOf("checkpoint") + kRight);
    Put(Human(), kOverLava, 1.5);
    EXPECT_EQ(game->RoundState(), Round::Lost);
    EXPECT_NE(Camera::Main(), playView);
    EXPECT_FALSE(Reads("Bridges"));
    const float height = Height();
    game->Wait(1);
    // The body sinks at 0.4 units per second, and is hidden some seconds later.
    EXPECT_NEAR(Height(), height - 0.4f, 0.02f);
    game->Wait(4);
    EXPECT_FALSE(Human().GetEntity().IsActive());

    Revive();
    EXPECT_TRUE(Reads("01:00"));
    EXPECT_TRUE(Reads("Bridges"));
    EXPECT_EQ(Camera::Main(), playView);
    game->Wait(0.5);
    EXPECT_LT(Distance(Human().GetEntity().Position(), PlaceOf("checkpoint")), 0.1f);
    EXPECT_EQ(std::ranges::count(Playtest::Sounds(), "SFX_Lava"), 0) << "the lava's loop ended with the round";
}

TEST_F(TheFloorIsLavaTest, TimeUpEliminatesAllWhoHaveNotFinished) {
    // With bots 2 to 6 removed and bot 1 stopped, bot 0 is the only finisher, so the places cannot
    // run out before the clock does.
    for (std::size_t bot = 2; bot < 7; ++bot) {
        Bot(bot).GetEntity().SetActive(false);
    }
    Bot(1).SetEnabled(false);
    Put(Bot(0), PlaceOf("finish line"));
    game->Tap("jump");
    ASSERT_TRUE(game->WaitFor([] { return Race().IsGameOver(); }, 61));
    EXPECT_EQ(Events("level_end").back().Get<std::string>("reason", ""), "timeout");
    EXPECT_TRUE(Bot(0).IsAlive);
    EXPECT_FALSE(Bot(1).IsAlive);
    EXPECT_FALSE(Human().IsAlive);

    Revive();
    game->Play(Goal::Win);
}

TEST_F(TheFloorIsLavaTest, RevivingAHumanWhoCrossedTheLineJustTooLateWins) {
    for (std::size_t bot = 0; bot < 3; ++bot) {
        // The bots stand 1, 2 and 3 units to the side, clear of each other and of the spot the
        // human gets. They take all the places, so the human's own crossing comes too late.
        Put(Bot(bot), PlaceOf("finish line") + kRight * (bot + 1.0f));
    }
    Put(Human(), PlaceOf("finish line"));
    ASSERT_EQ(game->RoundState(), Round::Lost);
    Revive();
    game->Wait(0.1);
    EXPECT_EQ(game->RoundState(), Round::Won);
}

TEST_F(TheFloorIsLavaTest, SupportBridgesFadeInOnceAndCarryTheHuman) {
    game->Tap("support");
    // A reference to the live colour, so the second check reads the tint after the fade.
    const Color& tint = Race().GetEntity().FindChild("bridge")->Get<MeshRenderer>().GetMaterial().tint;
    EXPECT_LT(tint.a, 0.5f);
    Put(Human(), kInFirstGap, 1.1);
    EXPECT_EQ(tint, kWhite);
    // Without a bridge the human would fall here, so a height near 0 means that the bridge
    // carries.
    EXPECT_NEAR(Height(), 0, 0.05f);
    EXPECT_FALSE(Playtest::Shows("support"));
}

TEST_F(TheFloorIsLavaTest, APistonThrowsTheHumanHigherThanAJumpAndNoJumpAddsToIt) {
    Put(Human(), PlaceOf("piston") + kUp * 0.1f);
    Human().JumpEvent();
    // The piston alone gives about 1.06, against 0.78 for a jump; a jump added on top would go
    // beyond the tolerance.
    EXPECT_NEAR(GreatestHeight(), 1.06f, 0.1f);
}

TEST_F(TheFloorIsLavaTest, AJumpLeavesOnlyFromTheGround) {
    constexpr float kJumpHeight = 0.78f;
    game->Wait(0.5);
    const Vec3 start = Human().GetEntity().Position();
    // Just long enough over the gap to lose the ground. The press then comes in the air, and back
    // at the start no late jump may follow.
    Put(Human(), kInFirstGap, 0.08);
    ASSERT_FALSE(Human().IsOnGround);
    Human().JumpEvent();
    Put(Human(), start, 0.35);
    EXPECT_LT(Height(), 0.1f) << "a press just after leaving the ground";

    Human().JumpEvent();
    EXPECT_NEAR(GreatestHeight(), kJumpHeight, 0.1f);

    Human().JumpEvent();
    // Late in the jump but still in the air. The press must be dropped, not kept until the
    // landing.
    game->Wait(0.7);
    ASSERT_FALSE(Human().IsOnGround);
    Human().JumpEvent();
    ASSERT_TRUE(game->WaitFor([] { return Human().IsOnGround; }, 1));
    EXPECT_LT(GreatestHeight(), 0.1f) << "a press just before the landing";
}

TEST_F(TheFloorIsLavaTest, ASecondJumpWaitsAFewTenthsOfASecondEvenFromTheGround) {
    game->Wait(0.5);
    const Vec3 start = Human().GetEntity().Position();
    Human().JumpEvent();
    game->Frame();
    // Stops the rise, so that the human can be grounded again long before a normal jump would end.
    Human().GetEntity().Get<Rigidbody>().SetVelocity({});
    // The limit keeps the second press within the waiting time that began with the first jump. The
    // ground is then no obstacle, and only that wait can refuse the press.
    ASSERT_TRUE(game->WaitFor(
        [&] {
            Put(Human(), start, 0);
            return Human().IsOnGround;
        },
        0.29));
    Human().JumpEvent();
    EXPECT_LT(GreatestHeight(), start.y + 0.1f);
}

}
