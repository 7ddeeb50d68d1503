/*
 * Plays the tug of war from the first tap to its end and checks the pull, the losses on each side,
 * the ways a round is decided, what a revive restores and where everything stands on the screen.
 * Taps on "pull" change the controller's direction, which moves the battle point; the knob, the
 * rope's tension and the members lost follow from that point. Many tests set the battle point or
 * the rope marker directly to reach a state at once. The round has to be started with a tap on
 * "pull" before its clock runs. The layout tests launch the game again for each screen size.
 */
#include "content/characters/ChickenShape.h"
#include "content/round/RoundScreen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/tug_of_war/CharacterBehavior.h"
#include "minigames/tug_of_war/GroupPlayer.h"
#include "minigames/tug_of_war/PanelInfo.h"
#include "minigames/tug_of_war/TugOfWarController.h"
#include "services/ads/BannerSpace.h"
#include "tests/support/GameTest.h"

namespace {

using namespace MiniGame::TugOfWar;
using enum CharacterAnimState;

class TugOfWarTest : public GameTest {
protected:
    void SetUp() override {
        Open(MiniGameMode::TUG_OF_WAR);
        Reach("pull");
    }

    static TugOfWarController& Tug() { return *MiniGame::RunningGame<TugOfWarController>(); }
    static Ref<Entity> Part(std::string_view name) { return Tug().GetEntity().FindChild(name); }
    // The battle point's offset from the middle; a positive value means that the human's team is
    // ahead.
    static float Lead() { return Tug().Battle().LocalPosition().x; }
    static float KnobX() { return Part("tension knob")->Get<RectTransform>().AnchoredPosition().x; }
    static bool Hears(const std::string& sound) { return std::ranges::count(Playtest::Sounds(), sound) > 0; }

    static long CountIn(const GroupPlayer& team, CharacterAnimState state) {
        return std::ranges::count(team.Members(), state, [](auto member) { return member->Anim().CurrentState(); });
    }
    // Adds both pulling states, so it works for either team whichever way its members face.
    static long CountPulling(const GroupPlayer& team) { return CountIn(team, TUG_LEFT) + CountIn(team, TUG_RIGHT); }

    /// Starts the round, and keeps the battle point about there until the clock has run out.
    void HoldUntilTimeUp(float lead) {
        game->Tap("pull");
        ASSERT_TRUE(game->WaitFor(
            [lead] {
                // Set anew at each check, before the game is asked whether it is over, so that the
                // pulling of the teams never adds up to more than a small drift.
                Tug().Battle().SetLocalPosition(kRight * lead);
                return Tug().IsGameOver();
            },
            31));
        // Leaves time for the losing team to be shot before the caller counts.
        game->Wait(1.5);
    }
};

TEST_F(TugOfWarTest, WaitsForTheFirstTapAndEachDrinkMultipliesGainAndTopSpeed) {
    game->Wait(1);
    EXPECT_EQ(Lead(), 0);
    game->Tap("pull");
    EXPECT_FALSE(Playtest::ShowsText("Tap fast to pull!"));
    // Five members on each side.
    EXPECT_EQ(CountPulling(Tug().PlayerGroup()) + CountPulling(Tug().EnemyGroup()), 10);

    for (int i = 0; i < 3; ++i) {
        game->Tap("energy_drink");
    }
    const float before = Tug().Direction();
    Tug().PlayerPull();
    // Each drink multiplies by 1.5, so three give 1.5 * 1.5 * 1.5 = 3.375. One pull adds half the
    // team's force times that factor.
    EXPECT_NEAR(Tug().Direction() - before, 0.5f * Tug().PlayerGroup().PullForce() * 3.375f, 1e-5);
    for (int i = 0; i < 50; ++i) {
        Tug().PlayerPull();
    }
    game->Frame();
    // Fifty pulls would go far beyond this, so the exact value is the cap: a top speed of 1 times
    // the same 3.375.
    EXPECT_EQ(Tug().Direction(), 3.375f);
}

TEST_F(TugOfWarTest, AnIdleTeamWeakensAndFallsInTheMudAndThreeComeBack) {
    const GroupPlayer& team = Tug().PlayerGroup();
    const float fullForce = team.PullForce();
    // Held separately, because a member that falls leaves the team's list.
    const Ref<CharacterBehavior> front = team.Members().front();
    game->Tap("pull");
    EXPECT_TRUE(Hears("SFX_Tug_Rope_Progress"));

    ASSERT_TRUE(game->WaitFor([&] { return team.Members().size() == 1; }, 10));
    // The force goes with the number still standing, and one of five is left.
    EXPECT_FLOAT_EQ(team.PullForce(), fullForce / 5);
    EXPECT_EQ(Tug().Direction(), -1);
    // The human outlasts the other four, so the team still has its player while only one member
    // remains.
    EXPECT_TRUE(Tug().Player()->IsAlive);
    EXPECT_EQ(front->Anim().CurrentState(), DIE);
    EXPECT_LT(KnobX(), 0);
    EXPECT_TRUE(Hears("SFX_Tug_Rope_Stress"));
    EXPECT_FALSE(Hears("SFX_Tug_Rope_Progress"));

    ASSERT_TRUE(game->WaitFor([] { return Tug().IsGameOver(); }, 2));
    EXPECT_FALSE(Hears("SFX_Tug_Die"));
    game->Wait(2);
    EXPECT_FALSE(Hears("SFX_Tug_Rope_Stress"));
    EXPECT_EQ(CountIn(Tug().EnemyGroup(), DANCE), 5);
    // At the end the drawn rope gives way to a physical one, whose first part has dropped below
    // height 1. The revive removes it again.
    EXPECT_FALSE(Part("drawn rope")->IsActive());
    EXPECT_LT(Part("physical rope")->Child(0).Position().y, 1);

    Revive();
    // A fall in the mud brings back only three of the five, and the front one stays hidden. A team
    // that was shot comes back whole, as a later test checks.
    EXPECT_EQ(CountPulling(team), 3);
    EXPECT_EQ(CountPulling(Tug().EnemyGroup()), 5);
    EXPECT_TRUE(Tug().Player()->IsAlive);
    EXPECT_FALSE(front->GetEntity().IsActive());
    EXPECT_FALSE(Part("physical rope"));
    EXPECT_NEAR(KnobX(), 0, 2);
    EXPECT_TRUE(Hears("SFX_Tug_Rope_Progress"));
}

TEST_F(TugOfWarTest, AheadAtTimeUpWinsAndTheEnemyIsShot) {
    HoldUntilTimeUp(0.3f);
    EXPECT_EQ(game->RoundState(), Round::Won);
    EXPECT_EQ(CountIn(Tug().EnemyGroup(), DIE), 5);
    EXPECT_EQ(CountIn(Tug().PlayerGroup(), DANCE), 5);
}

TEST_F(TugOfWarTest, LevelAtTimeUpFailsAndAReviveBringsBackAllWhoWereShot) {
    // A lead of exactly 0 is a loss: the team must be strictly ahead when the time is up.
    HoldUntilTimeUp(0);
    EXPECT_EQ(game->RoundState(), Round::Lost);
    EXPECT_EQ(CountIn(Tug().PlayerGroup(), DIE), 5);

    Revive();
    EXPECT_EQ(CountPulling(Tug().PlayerGroup()), 5);
    EXPECT_TRUE(Playtest::ShowsText("00:30"));
    game->Play(Goal::Win);
}

TEST_F(TugOfWarTest, TapsInTheReviveCountdownBuildUpSpeedButMoveNothing) {
    game->Play(Goal::Lose);
    // The revive is done step by step here, so that the taps fall inside its countdown while the
    // game is still paused.
    WatchVideo("revive");
    Reach("energy_drink");
    game->Tap("pull");
    game->Tap("pull");
    ASSERT_TRUE(Tug().GamePaused());
    // Two taps add half the force each, which makes one full force, counted from a speed of 0
    // after the revive. The battle point does not move meanwhile.
    EXPECT_FLOAT_EQ(Tug().Direction(), Tug().PlayerGroup().PullForce());
    EXPECT_EQ(Lead(), 0);

    game->Wait(3.5);
    EXPECT_FALSE(Playtest::Shows("MiniGame.TugOfWar.PanelTutorial"));
}

TEST_F(TugOfWarTest, TheMarkerOnALineDecidesTheRound) {
    game->Tap("pull");
    Entity& marker = *Part("rope marker");
    const Vec3 middle = marker.LocalPosition();
    // The marker decides by its place along the forward axis: 7 units forward loses the round and
    // 7 units back wins it.
    marker.SetLocalPosition(middle + kForward * 7.0f);
    game->Wait(0.1);
    EXPECT_EQ(game->RoundState(), Round::Lost);

    // The marker goes back before the revive, or it would still be over the losing line when the
    // round resumes.
    marker.SetLocalPosition(middle);
    Revive();
    marker.SetLocalPosition(middle - kForward * 7.0f);
    game->Wait(0.1);
    EXPECT_EQ(game->RoundState(), Round::Won);
}

TEST_F(TugOfWarTest, BothWagonsAndTeamsAreWholeAndClearOfTheControlsAndTheHumanStandsTall) {
    struct Case {
        Vec2 screen;
        /// Canvas units from its feet to its comb. A 3:4 screen has the same lens as a 9:16 one over fewer of them.
        float humanHeight;
    };
    // Covers a 3:4, a 9:16 and a taller 3:7 screen.
    for (const auto& [screen, humanHeight] : {Case{{540, 720}, 105}, Case{{540, 960}, 140}, Case{{540, 1260}, 140}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        Launch({.app = {.screenSize = screen}});
        game->Open(MiniGameMode::TUG_OF_WAR);
        Reach("pull");
        const Camera& camera = *Camera::Main();
        // The bar's height is in canvas units and the screen's in pixels, hence the scale factor.
        // Screen y grows upward, so the bar is taken off the top.
        const float topBar = screen.y - RoundKit::kTopBarHeight * Canvas::ScaleFactor();
        const Rect seen{{}, {screen.x, topBar}};
        // Wagons only need to be within the area under the top bar, but the characters must also
        // be above the tension track. The drink button reaches into this area and is therefore
        // excluded separately.
        const Rect clear{{0, Part("tension track")->Get<RectTransform>().ScreenRect().max.y}, {screen.x, topBar}};
        const Rect drink = Part("energy_drink")->Get<RectTransform>().ScreenRect();
        const auto onScreen = [&](const Entity& entity, Vec3 local) {
            return Vec2{camera.WorldToScreen(entity.LocalToWorld(local))};
        };
        for (const auto& wagon : Tug().GetEntity().FindAllInChildren<MeshRenderer>()) {
            if (wagon->GetEntity().Name() != "wagon") {
                continue;
            }
            const Bounds& bounds = wagon->GetMesh()->GetBounds();
            for (int corner = 0; corner < 8; ++corner) {
                // Each bit of the corner number picks the low or high end of one axis. Corner 5
                // has bits 1 and 4 set, which gives the highest x, the lowest y and the highest z.
                const auto pick = [corner](int bit, float low, float high) { return corner & bit ? high : low; };
                const Vec2 point = onScreen(wagon->GetEntity(),
                                            {pick(1, bounds.min.x, bounds.max.x), pick(2, bounds.min.y, bounds.max.y),
                                             pick(4, bounds.min.z, bounds.max.z)});
                EXPECT_TRUE(seen.Contains(point)) << point.x << ", " << point.y;
            }
        }
        for (const GroupPlayer* team : {&Tug().PlayerGroup(), &Tug().EnemyGroup()}) {
            for (const auto& member : team->Members()) {
                // The feet are at the entity's origin and the comb is one chicken's height above
                // it; with both ends clear, the figure is neither covered nor cut off.
                for (const Vec3& local : {Vec3{}, kUp * Chicken::kHeight}) {
                    const Vec2 point = onScreen(member->GetEntity(), local);
                    EXPECT_TRUE(clear.Contains(point) && !drink.Contains(point)) << point.x << ", " << point.y;
                }
            }
        }
        const Entity& human = Tug().Player()->GetEntity();
        const float height = onScreen(human, kUp * Chicken::kHeight).y - onScreen(human, {}).y;
        EXPECT_GT(height / Canvas::ScaleFactor(), humanHeight);
    }
}

TEST_F(TugOfWarTest, TheRopeIsTenseExactlyWhereTheKnobIsOutsideTheCalmZones) {
    game->Tap("pull");
    // The extremes start reversed, so that the first calm zone sets both. If no zone is found they
    // stay reversed and the assertion after the loop fails.
    float calmLow = std::numeric_limits<float>::max(), calmHigh = std::numeric_limits<float>::lowest();
    for (const auto& zone : Part("tension track")->Children()) {
        if (zone->Name() == "calm zone") {
            const Rect drawn = zone->Get<RectTransform>().ScreenRect();
            calmLow = std::min(calmLow, drawn.min.x);
            calmHigh = std::max(calmHigh, drawn.max.x);
        }
    }
    ASSERT_LT(calmLow, calmHigh);
    const auto& info = Part("info panel")->Get<PanelInfo>();
    // The zones stand a few pixels apart; a knob between two of them is in neither.
    constexpr float kGap = 4;
    int tense = 0, calm = 0;
    for (float lead = -4; lead < 4; lead += 0.1f) {
        Tug().Battle().SetLocalPosition(kRight * lead);
        // The knob and the tension follow the battle point only when a frame has run.
        game->Frame();
        const float knob = Part("tension knob")->Get<RectTransform>().ScreenRect().Center().x;
        // Near the outer edges the drawn knob and the computed tension may differ by a few pixels,
        // so those positions are left out.
        if (std::abs(knob - calmLow) < kGap || std::abs(knob - calmHigh) < kGap) {
            continue;
        }
        const bool outside = knob < calmLow || knob > calmHigh;
        EXPECT_EQ(info.IsTense(), outside) << "lead " << lead << ", knob at " << knob;
        ++(outside ? tense : calm);
    }
    // Guards against a sweep that shows nothing: both outcomes must have been compared more than
    // ten times.
    EXPECT_GT(tense, 10);
    EXPECT_GT(calm, 10);
}

TEST_F(TugOfWarTest, TheHumanStandsAboveTheControlsThatTheMrecZoneLifts) {
    for (const Vec2& screen : {Vec2{540, 960}, Vec2{540, 1260}}) {
        SCOPED_TRACE(fmt::format("{} x {}", screen.x, screen.y));
        // The old game has to be gone before its save file is removed, and the platform file must
        // be written before the launch that reads it. Each screen size thus starts with nothing
        // stored.
        game.reset();
        std::filesystem::remove(data.Path() / "save.db");
        WriteDataFile("platform.json", R"({"media_source": "applovin_int"})");
        Launch({.app = {.screenSize = screen}});
        game->Open(MiniGameMode::TUG_OF_WAR);
        const float topBar = screen.y - RoundKit::kTopBarHeight * Canvas::ScaleFactor();
        // Looks up the camera and the human at each call, since both may have changed after a
        // revive or a new round.
        const auto expectClear = [&](const Entity& control) {
            const Camera& camera = *Camera::Main();
            const Entity& human = Tug().Player()->GetEntity();
            const float feet = camera.WorldToScreen(human.Position()).y;
            const float comb = camera.WorldToScreen(human.LocalToWorld(kUp * Chicken::kHeight)).y;
            EXPECT_GT(feet, control.Get<RectTransform>().ScreenRect().max.y) << control.Name();
            EXPECT_LT(comb, topBar);
        };
        // The larger zone is open when more of the screen is covered than the plain banner
        // reserves.
        const auto zoneIsOpen = [] { return BannerSpace::Covered() > BannerSpace::Reserved(EStatusAds::Banner); };

        // The zone opens after a revive, and at the start of every round once a round has ended.
        game->Play(Goal::Lose);
        Revive();
        game->Wait(0.3);
        ASSERT_TRUE(zoneIsOpen());
        expectClear(*Part("tension knob"));

        game->Play(Goal::Lose);
        Press("try_again");
        Reach("pull");
        game->Wait(0.3);
        ASSERT_TRUE(zoneIsOpen());
        // The hint is checked while the round still waits for its first tap. The knob is checked
        // both before and after it, as the layout must hold in both states.
        expectClear(*Part("control panel")->FindChild("hint"));
        expectClear(*Part("tension knob"));
        game->Tap("pull");
        game->Wait(0.5);
        ASSERT_TRUE(zoneIsOpen());
        expectClear(*Part("tension knob"));
    }
}

TEST_F(TugOfWarTest, NoNumberOfDrinksCarriesTheEnemyAcrossThePit) {
    // At 1.5 each, thirty drinks multiply by about 191,751. One frame's movement could then pass
    // right over the pit, so an empty enemy team shows that the fall is caught on the way.
    for (int i = 0; i < 30; ++i) {
        game->Tap("energy_drink");
    }
    game->Tap("pull");
    game->Wait(1);
    EXPECT_EQ(game->RoundState(), Round::Won);
    EXPECT_TRUE(Tug().EnemyGroup().Members().empty());
}

}
