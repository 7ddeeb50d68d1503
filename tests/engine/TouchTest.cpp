/*
 * Sends simulated fingers and keys through the app and checks which widgets hear them. AddProbe
 * builds widgets that write down, drag, up and click into one shared list, so a test can compare
 * both the receivers and their order. Finger positions are screen pixels while widget rectangles
 * are canvas units, two to a pixel at the screen size used here. The tests cover stacking,
 * blocking, scrolling, pauses, extra fingers and widgets that go away while touched.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/AppTest.h"
#include "tests/support/Touches.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The middle of the 540 by 960 screen. A probe at the default position covers 100 by 100 pixels
// around it, which kCorner misses.
constexpr Vec2 kCenter{270, 480};
constexpr Vec2 kCorner{10, 10};

class TouchTest : public AppTest {
protected:
    static Entity& AddCanvas(int order = 0) { return Spawn().Add<Canvas>({.sortingOrder = order}).GetEntity(); }

    /// A button that writes what it hears into `heard`.
    Entity& AddProbe(Entity& parent, const std::string& name, Vec2 position = {}) {
        Entity& probe = parent.AddChild(name);
        probe.Add<RectTransform>({.position = position, .size = {200, 200}});
        // Builds one listener per event. The finished line is stored in the listener, and the
        // generic parameter pack lets it fit events with different arguments.
        const auto note = [this, name](const char* what) {
            return [this, line = name + what](auto&&...) { heard.push_back(line); };
        };
        auto& events = probe.Add<PointerEvents>();
        events.onDown.Subscribe(probe, note(" down"));
        events.onDrag.Subscribe(probe, note(" drag"));
        events.onUp.Subscribe(probe, note(" up"));
        probe.Add<Button>().onClick.Subscribe(probe, note(" click"));
        return probe;
    }

    std::vector<std::string> heard;
    // Spawned while the fixture is constructed, after its AppTest base, so the app has to be
    // usable once that base constructor returns; SetUp would be too late.
    Entity& canvas = AddCanvas();
};

TEST_F(TouchTest, GoesToAllReceiversOfTheTopmostWidget) {
    AddProbe(canvas, "first");
    AddProbe(canvas, "top");
    AddProbe(AddCanvas(-1), "lower canvas");
    Touches::Tap(*app, "top");
    // Both PointerEvents and Button sit on the topmost widget and both hear the touch. The earlier
    // sibling and the canvas with the lower sorting order hear nothing.
    EXPECT_THAT(heard, ElementsAre("top down", "top up", "top click"));
    EXPECT_EQ(Ui::ReachableReceivers().size(), 1U);
}

TEST_F(TouchTest, StaysWithItsWidgetAndClicksOnlyOverIt) {
    AddProbe(canvas, "a");
    AddProbe(canvas, "b", {300, 0});
    // Probe "b" is 300 units to the right, which is 150 pixels, so the finger lifts over its
    // middle. It hears nothing, and "a" gets its up without a click.
    Touches::Drag(*app, "a", {150, 0}, 1);
    EXPECT_THAT(heard, ElementsAre("a down", "a drag", "a up"));
}

TEST_F(TouchTest, BlockersSwallowTouchesUnlessTheirGroupLetsThemThrough) {
    Entity& probe = AddProbe(canvas, "a");
    Entity& group = canvas.AddChild("group");
    // Blocks although its colour is clear: what counts is the flag, not what can be seen.
    group.AddChild("blocker").Add<Image>({.color = kClear, .blocksTouches = true});
    Touches::Down(*app, kCenter);
    Touches::Up(*app, kCenter);
    EXPECT_THAT(heard, IsEmpty());

    group.Add<CanvasGroup>({.blocksTouches = false});
    probe.Get<Button>().SetInteractable(false);
    Touches::Tap(*app, "a");
    // A button that is not interactable gives no click, but PointerEvents on the same entity still
    // hears the touch.
    EXPECT_THAT(heard, ElementsAre("a down", "a up"));
}

TEST_F(TouchTest, AScrollingAncestorTakesTheDragAndCancelsTheClick) {
    auto& scroll = canvas.AddChild("scroll").Add<ScrollView>();
    scroll.Content().Get<RectTransform>().SetSize({1080, 5000});
    AddProbe(scroll.Content(), "tile", {0, 1500});

    // Four pixels are too short to count as scrolling, so the tap still clicks.
    Touches::Drag(*app, "tile", {0, 4}, 1);
    EXPECT_EQ(heard.back(), "tile click");
    heard.clear();
    Touches::Drag(*app, "tile", {0, 40}, 2);
    EXPECT_THAT(heard, ElementsAre("tile down", "tile up"));
    // 40 pixels are 80 canvas units at this scale. It is a lower bound because the view may glide
    // on.
    EXPECT_GE(scroll.Offset(), 80);
}

TEST_F(TouchTest, AReceiverThatGoesAwayUnderAFingerIsReleasedOnce) {
    Entity& probe = AddProbe(canvas, "a");
    Touches::Down(*app, kCenter);
    EXPECT_TRUE(probe.Get<Button>().IsPressed());
    probe.SetActive(false);
    RunFrames();
    EXPECT_FALSE(probe.Get<Button>().IsPressed());
    probe.SetActive(true);
    Touches::Up(*app, kCenter);
    // There is one up in all, although the probe went away and came back before the finger lifted,
    // and there is no click.
    EXPECT_THAT(heard, ElementsAre("a down", "a up"));

    heard.clear();
    // The handler destroys the canvas during the dispatch of the touch itself; no drag or up may
    // follow.
    probe.Get<PointerEvents>().onDown.Subscribe(probe, [this](const PointerEvent&) { canvas.Destroy(); });
    Touches::Drag(*app, "a", {5, 0});
    EXPECT_THAT(heard, ElementsAre("a down"));
}

TEST_F(TouchTest, OnlyCanvasesThatRunWhilePausedTakeTouchesInAPause) {
    AddProbe(canvas, "game");
    Entity& ad = AddCanvas(1);
    ad.SetRunsWhilePaused(true);
    AddProbe(ad, "ad", {300, 0});

    Touches::Down(*app, kCenter, 1);
    App::SetPaused(PauseReason::FullScreenAd, true);
    EXPECT_FALSE(Touches::IsReachable("game"));
    Touches::Tap(*app, "ad");
    // The pause ends the touch on the game without a click, before the finger has lifted, and
    // leaves the ad to take its tap.
    EXPECT_THAT(heard, ElementsAre("game down", "game up", "ad down", "ad up", "ad click"));
}

TEST_F(TouchTest, WithoutMultiTouchOnlyKeyFingersJoinTheFirst) {
    AddProbe(canvas, "a");
    Input::SetMultiTouchEnabled(false);
    Touches::Down(*app, kCorner, 0);
    Touches::Down(*app, kCenter, 1);
    Touches::Up(*app, kCenter, 1);
    EXPECT_THAT(heard, IsEmpty());
    Touches::Down(*app, kCenter, Input::kFirstKeyFinger);
    EXPECT_THAT(heard, ElementsAre("a down"));
    // The key finger gets through but is not counted, so finger 0 is the one touch here.
    EXPECT_EQ(Input::TouchCount(), 1);

    Input::SetMultiTouchEnabled(true);
    Touches::Down(*app, kCenter, 1);
    EXPECT_EQ(heard.size(), 2U);
    EXPECT_EQ(Input::TouchCount(), 2);
}

TEST_F(TouchTest, AKeyCountsAsPressedForOneFrameHoweverItRepeats) {
    Input::KeyDown(Key::Space);
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Space));
    // A second key down without a key up in between, as a held key repeats.
    Input::KeyDown(Key::Space);
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space));
    EXPECT_TRUE(Input::IsKeyHeld(Key::Space));
}

}
