/*
 * Plays key presses through whole app frames and checks that they arrive in the UI as touches. The
 * fixture plugs its KeyFingers object into Input as the source of key touches, so a test sends key
 * events, runs frames, and then reads the joystick's direction, the jump count or the number of
 * touches.
 */
#include "app/KeyFingers.h"

#include "content/round/RoundScreen.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "minigame/controls/Joystick.h"
#include "tests/support/AppTest.h"

namespace {

class KeyFingersTest : public AppTest {
protected:
    KeyFingersTest() {
        Input::SetKeyTouches([this] { keys.Update(); });
    }
    // The hook captures this fixture, so it is removed before `keys` is destroyed.
    ~KeyFingersTest() override { Input::SetKeyTouches(nullptr); }

    void RunFrames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            app->RunFrame(kFrame);
        }
    }

    Entity& panel = Spawn("canvas").Add<Canvas>().GetEntity();
    const Joystick& stick = RoundKit::AddJoystick(panel, RoundKit::kJoystickPlace);
    int jumps = 0;
    KeyFingers keys;
};

TEST_F(KeyFingersTest, KeysHoldTheJoystickAndTapJumpWithoutMultiTouch) {
    RoundKit::AddJumpButton(panel).onDown.Subscribe(panel.Get<Canvas>(), [this](const PointerEvent&) { ++jumps; });
    // One real finger is already down and multi-touch is off, yet the keys must still work both
    // controls.
    Input::SetMultiTouchEnabled(false);
    Input::TouchDown(0, {5, 5});
    RunFrames();

    Input::KeyDown(Key::W);
    Input::KeyDown(Key::Right);
    RunFrames();
    EXPECT_GT(stick.Direction().x, 0.5f);
    EXPECT_GT(stick.Direction().y, 0.5f);

    Input::KeyDown(Key::Space);
    RunFrames();
    EXPECT_EQ(jumps, 1);
    // Space is still held here, and a held key must not jump again.
    RunFrames(2);
    EXPECT_EQ(jumps, 1);
    EXPECT_GT(stick.Direction().y, 0.5f);

    Input::KeyUp(Key::W);
    Input::KeyUp(Key::Right);
    RunFrames();
    EXPECT_TRUE(Near(stick.Direction(), {}));
}

TEST_F(KeyFingersTest, KeysDoNothingWhereNoFingerCouldReach) {
    RoundKit::AddJumpButton(panel);
    panel.SetActive(false);
    Input::KeyDown(Key::Space);
    Input::KeyDown(Key::A);
    RunFrames(2);
    EXPECT_EQ(Input::TouchCount(), 0);
}

}
