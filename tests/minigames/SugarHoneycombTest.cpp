/*
 * Plays the sugar honeycomb game as a player would and checks the live scene: a shape is picked,
 * its outline is traced with a held finger, and the candy around it is broken off by timed taps.
 * The fixture's helpers look up the controller, candy and bar anew at each call, because a revive
 * can replace the candy. OpenPicker has to come before Pick, and Pick before Trace or TapWhen. The
 * last two tests open no game and call the fracture geometry and the shape table reader directly.
 */
#include "content/games/sugar_honeycomb/Fracture.h"
#include "content/games/sugar_honeycomb/ShapeTable.h"
#include "engine/animation/Animator.h"
#include "engine/storage/SaveStore.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/sugar_honeycomb/ForceBar.h"
#include "minigames/sugar_honeycomb/Honeycomb.h"
#include "minigames/sugar_honeycomb/NeedleController.h"
#include "minigames/sugar_honeycomb/OuterPiece.h"
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>

namespace {

using namespace MiniGame::SugarHoneycomb;
using Playtest::Shows;

// The order matters: the design at index i belongs to shape id i + 1, so "leaf" at index 3 is the
// card shape_4.
constexpr std::array kDesigns{"egg", "heart", "moon", "leaf", "fish", "crown"};
constexpr const char* kPicker = "MiniGame.SugarHoneycomb.PanelSelectShape";
// The finger rests on this one point for a whole trace. The needle advances with the time held,
// not with the finger's movement.
constexpr Vec2 kOnTheCandy{270, 480};

class SugarHoneycombTest : public GameTest {
protected:
    void OpenPicker() {
        Open(MiniGameMode::SUGAR_HONEYCOMB);
        Reach("shape_1");
    }
    void Pick(int shape) {
        Press(fmt::format("shape_{}", shape));
        Reach("trace");
    }
    void Trace() {
        game->Down(kOnTheCandy);
        game->Until("break", 30);
        game->Up();
    }
    // Waits for a sweeping line as well as for the wanted overlap, so that the tap is not spent
    // while the line stands still. If the wait fails, ASSERT_TRUE leaves only this helper, without
    // tapping.
    void TapWhen(bool onGreen) {
        ASSERT_TRUE(game->WaitFor(
            [onGreen] {
                return Bar().IsSweeping() && ForceBar::IsOverlapping(Bar().Line(), Bar().GreenZone()) == onGreen;
            },
            5));
        game->Tap("break");
    }

    static SugarHoneycombController& Controller() { return *MiniGame::RunningGame<SugarHoneycombController>(); }
    static Honeycomb& Candy() { return *Controller().Honeycomb(); }
    static ForceBar& Bar() { return *Controller().GetEntity().FindInChildren<ForceBar>(); }
    static Vec2 Needle() { return Candy().GetEntity().FindInChildren<NeedleController>()->GetEntity().Position(); }
    static bool IsShown(std::string_view name, const Entity& under) { return under.FindChild(name)->IsActive(); }
    static std::vector<Ref<OuterPiece>> Pieces() { return Candy().GetEntity().FindAllInChildren<OuterPiece>(); }
    // A piece counts as broken once its position differs from zero; in a whole candy every piece
    // rests at zero.
    static auto BrokenPieces() {
        return std::ranges::count_if(Pieces(), [](auto piece) { return !IsZero(piece->GetEntity().Position()); });
    }
};

class EveryCandyTest : public SugarHoneycombTest, public testing::WithParamInterface<int> {};

TEST_P(EveryCandyTest, IsWonByTheAutopilot) {
    Launch({.framesPerSecond = 30});
    for (int id = 1; id <= std::ssize(kDesigns); ++id) {
        // Leaves exactly one shape unlocked, so the autopilot has to play that one. Parameter 3,
        // for example, unlocks id 4, and the outline is then compared with "leaf". The values must
        // be stored before the game opens.
        SaveStore::Set(fmt::format("Honeycomb_{}_is_unlocked", id), id == GetParam() + 1);
    }
    game->Open(MiniGameMode::SUGAR_HONEYCOMB);
    game->Play(Goal::Win);
    EXPECT_EQ(Candy().OutlinePoints(), FindDesign(kDesigns.at(GetParam()))->outline);

    // By this time the win animation has run: the shape has grown to 1.3 and the pieces are
    // hidden.
    game->Wait(1.1);
    EXPECT_FLOAT_EQ(Candy().GetEntity().FindChild("shape")->LocalScale().x, 1.3f);
    EXPECT_TRUE(std::ranges::none_of(Pieces(), [](auto piece) { return piece->GetEntity().IsActive(); }));
}

// The generator turns each index into its design name for the test's name, so the designs must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(, EveryCandyTest, testing::Range(0, static_cast<int>(kDesigns.size())),
                         [](const auto& row) { return kDesigns.at(row.param); });

TEST_F(SugarHoneycombTest, TheNeedleMovesOnlyWhileAFingerIsDown) {
    OpenPicker();
    Pick(2);
    const auto staysPut = [this] {
        const Vec2 place = Needle();
        game->Wait(0.3);
        return Needle() == place;
    };
    EXPECT_TRUE(staysPut());

    // Holds of every length, so that some end in mid-segment and some in the very frame that a segment does.
    for (int frames = 1; frames <= 30; ++frames) {
        const Vec2 from = Needle();
        game->Down(kOnTheCandy);
        game->Wait(frames / 60.0);
        game->Up();
        EXPECT_NE(Needle(), from);
        ASSERT_TRUE(staysPut()) << "after " << frames << " frames";
    }
    // The needle is tested against the outline's corners, to cover a finger lifted exactly where
    // two segments meet.
    const auto atAPoint = [] {
        return std::ranges::any_of(Candy().OutlinePoints(),
                                   [](Vec2 point) { return Distance(point, Needle()) < 1e-6f; });
    };
    game->Down(kOnTheCandy);
    // One frame passes first, so that a needle already resting on a corner leaves it before the
    // wait begins.
    game->Frame();
    ASSERT_TRUE(game->WaitFor(atAPoint, 3));
    game->Up();
    EXPECT_TRUE(staysPut());
    EXPECT_EQ(std::ranges::count(Playtest::Sounds(), "SFX_Honeycomb_Draw"), 0);
}

TEST_F(SugarHoneycombTest, ATimeOutInTracingRevivesWithAFreshCandyAndAFullClock) {
    OpenPicker();
    Pick(1);
    game->Down(kOnTheCandy);
    game->Wait(2);
    game->Up();
    // Kept as a Ref so that the check after the revive can see that this candy was destroyed and
    // not reused.
    const Ref<Honeycomb> first = Candy();
    ASSERT_TRUE(game->WaitFor([this] { return game->RoundState() == Round::Lost; }, 60));
    EXPECT_FALSE(Shows("trace"));

    Revive();
    EXPECT_FALSE(first);
    EXPECT_EQ(Needle(), Candy().OutlinePoints().front());
    game->Play(Goal::Win);
}

TEST_F(SugarHoneycombTest, ThePauseBetweenTheStepsTakesNoTouchAndATimeOutInItKeepsTheTracing) {
    OpenPicker();
    Pick(1);
    const Animator& scratching = Candy().GetEntity().FindInChildren<NeedleController>()->NeedleAnim();
    game->Down(kOnTheCandy);
    // The needle's animator goes off when the tracing is complete, which marks the start of the
    // pause before the breaking step.
    ASSERT_TRUE(game->WaitFor([&] { return !scratching.IsEnabled(); }, 30));
    game->Up();
    game->Down(kOnTheCandy);
    EXPECT_EQ(scratching.Speed(), 0);
    game->Up();

    // The loss is forced inside the pause, while the change to the breaking step is still pending.
    // The wait that follows shows that the loss holds that step back; the revive then goes to it
    // directly, with no second tracing.
    Controller().GameLose(MiniGame::LoseReason::TimeOut);
    game->Wait(2.2);
    EXPECT_FALSE(IsShown("breaking", Controller().GetEntity()));
    Revive();
    EXPECT_TRUE(Shows("break"));
    game->Play(Goal::Win);
}

TEST_F(SugarHoneycombTest, AMissCracksItAndRevivesMakeItWholeAndAtLastSlowTheLine) {
    OpenPicker();
    Pick(1);
    Trace();
    // A hit breaks off three pieces. The next tap comes 0.8 seconds later, while taps are still
    // locked, so the count stays at three.
    TapWhen(true);
    game->Wait(0.8);
    game->Tap("break");
    EXPECT_EQ(BrokenPieces(), 3) << "the second tap came within the lock";

    // Seconds the line needs for the full bar after the first and the second revive.
    for (const float sweep : {1.0f, 1.5f}) {
        TapWhen(false);
        EXPECT_EQ(game->RoundState(), Round::Lost);
        EXPECT_TRUE(IsShown("cracks", Candy().GetEntity()));
        Revive();
        EXPECT_FALSE(IsShown("cracks", Candy().GetEntity()));
        EXPECT_EQ(BrokenPieces(), 0);

        const float from = Bar().Line().AnchoredPosition().y;
        game->Wait(0.3);
        const float covered = Bar().Line().AnchoredPosition().y - from;
        // In 0.3 seconds the line covers 0.3 of the bar at a sweep of 1.0, and 0.2 of it at 1.5.
        EXPECT_NEAR(covered / RectTransform::Of(Bar().GetEntity()).Height(), 0.3f / sweep, 0.03f);
    }
    game->Play(Goal::Win);
}

TEST_F(SugarHoneycombTest, ALostShapeIsReplayedOnceWithoutThePicker) {
    OpenPicker();
    Pick(3);
    Controller().GameLose(MiniGame::LoseReason::Fail, 0);
    // The first restart goes straight back into the lost shape and uses that replay up, so the
    // second one returns to the picker.
    for (const bool replayed : {true, false}) {
        MiniGame::GamePlayManager::Instance->RestartGame();
        game->Wait(0.1);
        EXPECT_EQ(Shows(kPicker), !replayed);
        ASSERT_EQ(Controller().IsGameStart(), replayed);
        if (replayed) {
            EXPECT_EQ(Candy().OutlinePoints(), FindDesign("moon")->outline);
        }
    }
}

TEST_F(SugarHoneycombTest, TheLidsShowWhatIsStoredAndALockedShapeCostsAVideoEachTime) {
    Launch();
    SaveStore::Set("Honeycomb_2_is_completed", true);
    game->Open(MiniGameMode::SUGAR_HONEYCOMB);
    Reach("shape_1");
    // An unlocked shape has the plain lid, a completed one has none, and a locked one has the gold
    // lid.
    for (const auto& [card, plain, gold] :
         {std::tuple{"shape_1", true, false}, {"shape_2", false, false}, {"shape_4", false, true}}) {
        EXPECT_EQ(IsShown("lid", *Controller().GetEntity().FindChild(card)), plain) << card;
        EXPECT_EQ(IsShown("lid_gold", *Controller().GetEntity().FindChild(card)), gold) << card;
    }

    game->Tap("shape_4");
    // An aborted video must leave the player in the picker with no game started.
    Press("ad_abort");
    Reach("shape_4");
    EXPECT_FALSE(Controller().IsGameStart());
    game->Wait(1);
    WatchVideo("shape_4");
    Reach("trace");
    EXPECT_EQ(Candy().OutlinePoints(), FindDesign("leaf")->outline);
    // The video pays for one play only: index 3, which is shape_4, is still locked afterwards.
    EXPECT_FALSE(Controller().ShapeInfoSO().Datas()[3].IsUnlocked());
}

TEST(CandyFractureTest, ThePiecesFillTheCandyAroundEachShape) {
    // Signed area by the shoelace formula, positive for a counter-clockwise line. The unit square
    // from (0, 0) gives 0 + 0.5 + 0.5 + 0 = 1.
    const auto area = [](const Line& line) {
        float sum = 0;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Vec2 next = line[(i + 1) % line.size()];
            sum += (line[i].x * next.y - line[i].y * next.x) / 2;
        }
        return sum;
    };
    for (const char* name : kDesigns) {
        SCOPED_TRACE(name);
        const Line& outline = FindDesign(name)->outline;
        EXPECT_TRUE(std::ranges::all_of(outline, [](Vec2 point) { return Length(point) < kDesignRadius; }));
        float covered = area(outline);
        for (const Fragment& fragment : Fracture(outline, 12)) {
            // Besides slivers, this catches a fragment wound clockwise, whose area would be
            // negative.
            EXPECT_GT(area(fragment.outline), 0.3f);
            covered += area(fragment.outline);
        }
        // Shape and fragments together must equal the full disc: a gap lowers the sum and an
        // overlap raises it.
        EXPECT_NEAR(covered, kPi * kCandyRadius * kCandyRadius, 0.05f);
    }
}

TEST(CandyShapeTableTest, RejectsBadRowsByName) {
    // Each row text goes inside the "shapes" array, and the error has to name the place at fault.
    // No rows at all blames the array itself, and a repeated id blames the later row, index 1.
    for (const auto& [rows, place] : {
             std::pair{"", "shapes"},
             {R"({"id": 1, "design": "cube", "unlockPrice": 0})", "shapes[0].design"},
             {R"({"id": 1, "design": "egg", "unlockPrice": "free"})", "shapes[0].unlockPrice"},
             {R"({"id": 1, "design": "egg", "unlockPrice": 0}, {"id": 1, "design": "fish", "unlockPrice": 0})",
              "shapes[1].id"},
         }) {
        try {
            ReadShapeTable(Json::Parse(fmt::format(R"({{"shapes": [{}]}})", rows)));
            ADD_FAILURE() << "accepted " << rows;
        } catch (const JsonError& error) {
            EXPECT_NE(std::string_view(error.what()).find(place), std::string_view::npos) << error.what();
        }
    }
}

}
