/*
 * Puts a touch on a fixed joystick, checks the direction it reports, then lifts the touch and
 * expects the direction to return to zero. Each case builds its own canvas, base and knob, so no
 * state passes from one setup to the next.
 */
#include "minigame/controls/Joystick.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/AppTest.h"

namespace {

using JoystickTest = AppTest;

TEST_F(JoystickTest, TurnsATouchIntoADirectionUntilItLifts) {
    struct Case {
        Joystick::Setup setup;
        Vec2 touch; ///< in radii
        Vec2 expected;
    };
    // A touch at {3, 4} is five radii out and is cut to length 1, giving {0.6, 0.8}. A dead zone
    // of -0.6 still swallows a touch 0.5 out, so its sign does not matter. With snapping, an axis
    // gives a full -1, 0 or 1, and a touch near the diagonal sets both.
    const Case cases[]{
        {{}, {0.3f, -0.4f}, {0.3f, -0.4f}},
        {{}, {3, 4}, {0.6f, 0.8f}},
        {{.deadZone = -0.6f}, {0.3f, 0.4f}, {}},
        {{.axisOptions = AxisOptions::Horizontal}, {0.3f, 4}, {0.3f, 0}},
        {{.snapX = true, .snapY = true}, {0.5f, 0.87f}, {1, 1}},
        {{.snapX = true, .snapY = true}, {0.2f, -0.9f}, {0, -1}},
        {{.snapX = true, .snapY = true}, {-0.9f, 0.2f}, {-1, 0}},
    };
    for (auto [setup, touch, expected] : cases) {
        Entity& canvas = Spawn();
        canvas.Add<Canvas>();
        Entity& area = canvas.AddChild("joystick");
        RectTransform::Of(area);
        setup.background = area.AddChild("base").Add<RectTransform>({.size = Vec2{200}});
        setup.handle = setup.background->GetEntity().AddChild("knob").Add<RectTransform>();
        const Joystick& stick = area.Add<FixedJoystick>(setup);

        // The base is 200 wide, so one radius is 100 canvas units, which the scale factor turns
        // into screen pixels.
        const Vec2 point = setup.background->ScreenPosition() + touch * 100.0f * Canvas::ScaleFactor();
        Input::TouchDown(0, point);
        RunFrames();
        EXPECT_TRUE(Near(stick.Direction(), expected));
        Input::TouchUp(0, point);
        RunFrames();
        EXPECT_TRUE(Near(stick.Direction(), {}));
    }
}

}
