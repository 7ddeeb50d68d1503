/*
 * Checks the timing and the callbacks of panels, fades, slides, the touch blocker and the coin
 * board. Most tests build one widget, start a change, stop partway and compare an intermediate
 * value with the one expected at that time. Where game time is set to zero, progress proves that
 * the widget runs on real time. `count` adds to `calls`, which shows whether and when a request
 * was answered.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "foundation/ui/CoinBoard.h"
#include "foundation/ui/UIBlockRaycast.h"
#include "foundation/ui/UIFadeCanvasGroup.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIMove.h"
#include "tests/foundation/FoundationTest.h"

namespace Sample {
struct Shop final : UIPanelBase {};
// Never added to an entity, so it stands for a type the registry does not know.
struct Absent final : UIPanelBase {};
}

namespace {

class PanelTest : public FoundationTest {
protected:
    int calls = 0;
    Action count{owner, [this] { ++calls; }};
};

TEST_F(PanelTest, AnAnimatedPanelCallsBackAfterEachAnimationEvenWhileGameTimeStands) {
    Entity& root = Spawn();
    // Starts inactive, so Show() has to activate the entity before its animation can run.
    root.SetActive(false);
    root.Add<Animator>({
        .states = {{"Show", AnimationClip("Show", 0.5f).Build()}, {"Hide", AnimationClip("Hide", 0.5f).Build()}},
        .transitions = {{.to = "Hide", .trigger = "Hide"}},
        .timeBase = TimeBase::Real,
    });
    UIPanelBase& panel = root.Add<UIPanelBase>();
    Time::SetScale(0);

    // The second round shows that a hidden panel can be shown again with the same timing.
    for (int round = 0; round < 2; ++round) {
        calls = 0;
        panel.Show(count);
        // The clips last 0.5 s: at 0.4 s there is no answer yet, at 0.6 s there is.
        RunSeconds(0.4);
        EXPECT_EQ(calls, 0);
        RunSeconds(0.2);
        EXPECT_EQ(calls, 1);

        // Counts only if the entity is already inactive, which checks that the panel is switched
        // off before its callback runs.
        panel.Hide({owner, [&] { calls += root.IsActive() ? 0 : 1; }});
        RunSeconds(0.4);
        EXPECT_TRUE(root.IsActive());
        RunSeconds(0.2);
        EXPECT_EQ(calls, 2);
    }
    panel.Hide(count);
    EXPECT_EQ(calls, 3) << "a hidden panel answers at once";
}

TEST_F(PanelTest, TheRegistryReachesTheFirstPanelOfATypeAndWarnsOfTheRest) {
    Ref<Sample::Shop> first;
    Instantiate(
        [&first](Entity& root) {
            root.Add<UIManager>();
            first = root.AddChild("first").Add<Sample::Shop>();
            // An inactive panel has to be registered as well, and being first it still wins over
            // the active second one.
            first->GetEntity().SetActive(false);
            root.AddChild("second").Add<Sample::Shop>();
        },
        Scenes::Active());
    const UIManager& panels = *UIManager::Instance;
    EXPECT_TRUE(log.Contains("Sample.Shophas been register !"));
    EXPECT_EQ(&panels.Get<Sample::Shop>(), first.Get());

    panels.Show<Sample::Shop>(count);
    EXPECT_TRUE(first->GetEntity().IsActive());
    panels.Hide<Sample::Shop>(count);
    EXPECT_FALSE(first->GetEntity().IsActive());

    panels.Show<Sample::Absent>(count);
    panels.Hide<Sample::Absent>(count);
    // Four requests carried the callback and no time has passed; two of them have answered.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.Contains("Sample.Absent not register"));
    EXPECT_TRUE(log.Contains("Sample.Absentnot register"));
    // Show and Hide only log an unknown type, whereas Get throws, since it has no panel to return
    // a reference to.
    EXPECT_THROW(panels.Get<Sample::Absent>(), std::out_of_range);
}

TEST_F(PanelTest, AGroupFadeIgnoresAHideWhileRunningButNotAShow) {
    Entity& widget = Spawn();
    const CanvasGroup& group = widget.Add<CanvasGroup>();
    UIFadeCanvasGroup& fade = widget.Add<UIFadeCanvasGroup>({.duration = 1});
    fade.Show();
    // The fade in has just begun, so this request is dropped, and the group ends fully visible.
    fade.Hide();
    RunSeconds(1.1);
    EXPECT_EQ(group.Alpha(), 1);

    fade.Hide();
    RunSeconds(0.25);
    // A quarter of the one-second fade out is done: 1 - 0.25 = 0.75.
    EXPECT_NEAR(group.Alpha(), 0.75, 0.03);
    // Unlike a hide, this interrupts the running fade and starts again from 0. After 0.25 s the
    // alpha is 0.25, where a fade going on from 0.75 would be higher.
    fade.Show();
    RunSeconds(0.25);
    EXPECT_NEAR(group.Alpha(), 0.25, 0.03);
}

TEST_F(PanelTest, ASlideStartsFromTheOppositeEndAndCanBeCutShort) {
    Entity& widget = Spawn();
    const RectTransform& rect = widget.Add<RectTransform>();
    UIMove& move = widget.Add<UIMove>({.hidePos = {200, 0, 0}, .showPos = {100, 0, 0}, .duration = 1});
    move.Show();
    RunSeconds(0.5);
    // The slide starts at `hidePos`, 200, and is halfway to `showPos`, 100.
    EXPECT_NEAR(rect.AnchoredPosition().x, 150, 3);
    move.HideImmediately();
    // Had the slide gone on, it would have reached 100 by now. The unchanged 200 shows that it was
    // stopped.
    RunSeconds(1);
    EXPECT_EQ(rect.AnchoredPosition().x, 200);
}

TEST_F(PanelTest, ThereIsOneTouchBlockerAndBlocksDoNotNest) {
    Entity& root = Spawn();
    Entity& cover = root.AddChild("cover");
    cover.SetActive(false);
    root.Add<UIBlockRaycast>({.blockRaycast = cover});
    // The second blocker has a cover of its own and is gone after the next frames, so the first
    // one answers the signals below.
    const Ref<UIBlockRaycast> second = Spawn().Add<UIBlockRaycast>({.blockRaycast = Spawn()});
    RunFrames();
    EXPECT_FALSE(second);

    Global::EventManager::BlockUIRaycast(true);
    Global::EventManager::BlockUIRaycast(true);
    EXPECT_TRUE(cover.IsActive());
    // One unblock ends both blocks, so callers cannot rely on their blocks being counted.
    Global::EventManager::BlockUIRaycast(false);
    EXPECT_FALSE(cover.IsActive());
}

TEST_F(PanelTest, TheCoinBoardCountsOnRealTimeAndShortensMillions) {
    AddDataManager();
    // The coins are added before the board, which shows them at once without counting up.
    Coins().UpdateCoin(100);
    Entity& board = Spawn();
    Label& label = board.Add<Label>();
    board.Add<CoinBoard>({.coinTxt = label});
    EXPECT_EQ(label.Text(), "100");

    Time::SetScale(0);
    Coins().UpdateCoin(200);
    RunSeconds(0.5);
    // The count goes from 100 to 300 and has covered three quarters after half a second: 100 +
    // 0.75 * 200 = 250. A quadratic ease-out over one second gives that value.
    EXPECT_NEAR(std::stoi(label.Text()), 250, 5);
    for (const auto& [balance, text] :
         {std::pair{999'999, "999999"}, {1'000'000, "1000K"}, {2'147'483'647, "2147483K"}}) {
        // UpdateCoin takes a change and not a balance, so the difference is passed. The short form
        // starts at one million and cuts off the rest: 2147483647 / 1000 gives 2147483.
        Coins().UpdateCoin(balance - Coins().Coin());
        RunSeconds(1.1);
        EXPECT_EQ(label.Text(), text);
    }
}

}
