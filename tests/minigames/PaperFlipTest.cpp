/*
 * Plays the paper tile game, in which a throw is aimed first and its force is chosen second, and
 * checks what each hit, miss and timeout leads to. SetUp starts the round at a fixed frame rate,
 * so tests can stop the aim at a chosen position by polling it and tapping as soon as the
 * condition holds. Slap sounds are counted from the start of each test, which tells a throw that
 * hit the floor or the tile apart from one that only jolted it. Several tests then revive and
 * check that nothing of the lost throw is carried over.
 */
#include "engine/ui/RectTransform.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/ddakji/DdakjiOnePaperController.h"
#include "minigames/ddakji/ForceBar.h"
#include "minigames/ddakji/Paper.h"
#include "tests/support/GameTest.h"

#include <fmt/core.h>

#include <algorithm>
#include <ranges>

namespace {

using namespace MiniGame::DdakjiOnePaper;

class PaperFlipTest : public GameTest {
protected:
    void SetUp() override {
        Launch({.framesPerSecond = 30});
        game->Open(MiniGameMode::DdakjiOnePaper);
        // Subscribed before the first tap, so no throw can go uncounted.
        SoundManager::PlayAudio.Subscribe(
            Controller(), [this](SoundType sound) { slaps += sound == SoundType::SFX_Slap_Papper ? 1 : 0; });
        Press("tap_to_start");
    }

    static DdakjiOnePaperController& Controller() { return *MiniGame::RunningGame<DdakjiOnePaperController>(); }
    static Entity& Find(std::string_view name) { return *Controller().GetEntity().FindChild(name); }
    static float AimX() { return Find("aim marker").Position().x; }
    // An up vector below -0.99 means that the tile lies face down to within about 8 degrees, which
    // allows for a slight tilt.
    static bool IsFlipped() { return Find("rival tile").Up().y < -0.99f; }

    void StopAimWhen(const std::function<bool()>& condition) {
        ASSERT_TRUE(game->WaitFor(condition, 3));
        game->Tap("aim");
    }
    void AimWell() {
        StopAimWhen([] { return Controller().Paper().isTrue; });
    }
    void AwaitLoss(std::string_view reason) {
        ASSERT_TRUE(game->WaitFor([this] { return game->RoundState() == Round::Lost; }, 61));
        EXPECT_EQ(Events("level_end").back().Get<std::string>("reason", ""), reason);
    }

    int slaps = 0;
};

TEST_F(PaperFlipTest, TheAimIsOnTargetJustWhileItIsOverTheTile) {
    for (int frame = 0; frame < 60; ++frame) {
        game->Frame();
        // Offsets from 0.5 to 0.6 are left unchecked, as the flag may change a little to either
        // side of the edge. An offset of 0.45 must count as on target and 0.65 must not.
        if (const float offset = std::abs(AimX()); offset < 0.5f || offset > 0.6f) {
            EXPECT_EQ(Controller().Paper().isTrue, offset < 0.5f) << AimX();
        }
    }
}

TEST_F(PaperFlipTest, ATapOnTheForceBarRightAfterTheAimCounts) {
    AimWell();
    const ForceBar& bar = *Controller().GetEntity().FindInChildren<ForceBar>();
    // Low on the bar, where the line comes within a quarter of a second of the aim's tap.
    RectTransform::Of(*bar.GetEntity().FindChild("green zone")).SetAnchoredPosition({0, 50});
    ASSERT_TRUE(game->WaitFor([&] { return ForceBar::IsOverlapping(bar.Line(), bar.GreenZone()); }, 0.25));
    game->Tap("slap");
    // The tap must have stopped the line. If it had been swallowed for coming too soon after the
    // first one, the bar would still be sweeping.
    EXPECT_FALSE(bar.IsSweeping());
    EXPECT_TRUE(game->WaitFor([this] { return game->RoundState() == Round::Won; }, 5));
}

TEST_F(PaperFlipTest, AWideThrowSlapsTheFloorAndANearOneJoltsTheTile) {
    StopAimWhen([] { return AimX() > 1.45f; });
    AwaitLoss("fail");
    EXPECT_EQ(slaps, 1);
    EXPECT_LT(Distance(Find("missed tile").Position(), Find("aim marker").Position()), 1);
    game->Wait(0.5);
    EXPECT_EQ(Controller().Player()->Anim().CurrentState(), CharacterAnimState::DIE);

    Revive();
    EXPECT_FALSE(Find("missed tile").IsActive());
    // Around -0.8 the aim is beyond the 0.5 that counts as a hit, yet close enough for the throw
    // to lift the rival tile.
    StopAimWhen([] { return AimX() > -0.8f; });
    EXPECT_TRUE(game->WaitFor([] { return Find("rival tile").Position().y > 0.25f; }, 1));
    AwaitLoss("fail");
    // Still the one slap of the wide throw: a near miss adds none.
    EXPECT_EQ(slaps, 1);
}

TEST_F(PaperFlipTest, AWeakSlapLeavesTheTileFaceUpAndARevivedOneFlipsIt) {
    AimWell();
    game->Play(Goal::Lose);
    EXPECT_EQ(slaps, 1);
    EXPECT_GT(Find("rival tile").Up().y, 0.99f);

    Revive();
    EXPECT_TRUE(Playtest::Shows("slap"));
    // The tile thrown before the loss has to be cleared away before the second try.
    EXPECT_FALSE(Find("my tile").IsActive());
    game->Play(Goal::Win);
    EXPECT_TRUE(IsFlipped());
}

TEST_F(PaperFlipTest, AReviveAfterATimeOutHasAFullClock) {
    AwaitLoss("timeout");
    EXPECT_FALSE(Playtest::Shows("aim"));
    WatchVideo("revive");
    EXPECT_FALSE(Playtest::Shows("aim")) << "no tap is taken during the countdown";
    Reach("aim");
    EXPECT_TRUE(Playtest::ShowsText("01:00"));
    game->Play(Goal::Win);
}

TEST_F(PaperFlipTest, AReviveAfterAMissGoesOnWithTheClockWhereItStood) {
    game->Wait(10);
    StopAimWhen([] { return AimX() > 1.45f; });
    AwaitLoss("fail");
    Revive();
    const auto shows = [](int from, int to) {
        // The upper end of iota is exclusive, hence the 1 added to it. With about 13 of 60 seconds
        // gone the clock should read near 00:47, well inside the range.
        return std::ranges::any_of(std::views::iota(from, to + 1),
                                   [](int seconds) { return Playtest::ShowsText(fmt::format("00:{:02}", seconds)); });
    };
    EXPECT_TRUE(shows(44, 49)) << "about 13 s of play went before the loss";
}

TEST_F(PaperFlipTest, TheAimSweepsOnOverATimeOut) {
    AwaitLoss("timeout");
    const float x = AimX();
    game->Wait(0.5);
    EXPECT_TRUE(Find("aim marker").IsActive());
    EXPECT_NE(AimX(), x);
}

TEST_F(PaperFlipTest, ASlapThatTheClockOvertookDoesNotEndTheRevivedRound) {
    AimWell();
    // Leaves just enough time to throw but not enough for the throw to finish before the clock
    // does.
    game->Wait(59.4);
    game->PlayFor(Goal::Lose, 0.2);
    // Proves that the slap was really taken; otherwise the rest would pass without testing
    // anything.
    ASSERT_FALSE(Playtest::Shows("slap"));
    AwaitLoss("timeout");
    game->Wait(2);
    Controller().RevivePlayer();
    // Time for the overtaken slap to report its result, which must not touch the revived round.
    game->Wait(5);
    EXPECT_EQ(game->RoundState(), Round::Running);
}

}
