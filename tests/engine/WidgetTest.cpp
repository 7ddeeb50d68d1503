/*
 * Checks the layout, painting and scrolling of widgets by reading back rectangles, offsets and the
 * triangles of the draw list. Canvas units and screen pixels differ by a scale factor of one half
 * at the starting screen size, so expected pixel values are half the sizes given in the setups.
 * Layout tests run frames before they read results that depend on a changed screen or on added
 * children. Scrolling tests drag, tap or turn the wheel, then let time pass until the list has
 * come to rest.
 */
#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SnapList.h"
#include "tests/support/AppTest.h"
#include "tests/support/Touches.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using testing::ElementsAre;
using testing::Pair;

class WidgetTest : public AppTest {
protected:
    static Entity& AddRect(Entity& parent, std::string name, RectTransform::Setup setup = {}) {
        return parent.AddChild(std::move(name)).Add<RectTransform>(setup).GetEntity();
    }

    /// In square pixels.
    static float PaintedArea() {
        DrawList list;
        Ui::BuildDrawList(list);
        float area = 0;
        // Takes three vertices as one triangle and adds half the length of the cross product of
        // two sides. Overlapping triangles count twice, so an exact area also shows that the
        // pieces do not overlap. The span looks into the list, which must stay alive meanwhile.
        for (auto vertices = list.Vertices(); !vertices.empty(); vertices = vertices.subspan(3)) {
            const Vec2 a = vertices[1].position - vertices[0].position;
            const Vec2 b = vertices[2].position - vertices[0].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    // Placed away from the origin: Position includes the offset, while the screen rectangles
    // checked below do not.
    Entity& canvas = Spawn("canvas", {.position = {5, 7, 0}}).Add<Canvas>().GetEntity();
};

TEST_F(WidgetTest, RectanglesFollowTheScreenTheSafeAreaAndTheirEntity) {
    Entity& safe = canvas.AddChild("safe").Add<SafeArea>().GetEntity();
    auto& corner = safe.AddChild("corner").Add<RectTransform>(
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-20, -40}, .size = {200, 100}});
    EXPECT_TRUE(Near(safe.Get<RectTransform>().Size(), {1080, 1920}));
    // The scale is 540 / 1080. The top right corner (540, 960) moves by (-10, -20) to (530, 940),
    // and the size of 100 by 50 pixels leaves (430, 890).
    EXPECT_TRUE(Near(corner.ScreenRect().min, {430, 890}));

    corner.GetEntity().Translate({-100, 0, 0});
    Screen::SetSize({1080, 1440});
    Screen::SetSafeInsets(100, 0);
    RunFrames();
    EXPECT_TRUE(Near(corner.AnchoredPosition(), {-120, -40}));
    // The scale is now 1. The right edge is 1080 - 120, and the top edge is 1440 - 100 for the
    // inset - 40 for the position.
    EXPECT_TRUE(Near(corner.ScreenRect().max, {960, 1300}));
    // Local points are measured from the pivot, here the top right corner.
    EXPECT_TRUE(Near(corner.ScreenToLocal({950, 1290}), {-10, -10}));
}

TEST_F(WidgetTest, AGridSizesItsScrollViewWhichGlidesSpringsBackAndClips) {
    auto& scroll = AddRect(canvas, "scroll", {.size = {1000, 600}}).Add<ScrollView>();
    scroll.Content().Add<GridLayout>({.cellSize = {400, 300}, .spacing = {20, 20}, .columns = 2});
    for (int i = 0; i < 9; ++i) {
        scroll.Content().AddChild(std::to_string(i)).Add<Button>();
    }
    RunFrames();
    // Nine cells in two columns make five rows with four gaps, less the visible 600: 980.
    EXPECT_FLOAT_EQ(scroll.MaxOffset(), 5 * 300 + 4 * 20 - 600);
    // Fourth cell, so second row and second column. The columns are centred, at -210 and 210, and
    // y is 300 + 20 + 150 below the top.
    EXPECT_TRUE(Near(scroll.Content().Child(3).LocalPosition(), {210, -470, 0}));
    // The third row starts at 640, below the visible 600, and what is clipped takes no touches.
    EXPECT_FALSE(Touches::IsReachable("4"));

    Touches::Drag(*app, "2", {0, 300});
    const float released = scroll.Offset();
    RunFrames(3);
    // The view keeps moving after the finger has lifted.
    EXPECT_GT(scroll.Offset(), released + 50);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(scroll.Offset(), scroll.MaxOffset());
    EXPECT_TRUE(Touches::IsReachable("8"));

    Input::Wheel({270, 480}, 100);
    RunFrames();
    // The wheel turns further than there is content and stops at the top, without the overshoot of
    // a drag.
    EXPECT_FLOAT_EQ(scroll.Offset(), 0);
}

TEST_F(WidgetTest, ASnapListRestsOnAPanelAndLeavesItsContentAloneWhenDisabled) {
    auto& next = AddRect(canvas, "next", {.position = {0, -600}}).Add<Button>();
    auto& list = AddRect(canvas, "list", {.size = {1080, 600}}).Add<SnapList>({.pitch = 500, .next = next});
    for (int i = 0; i < 4; ++i) {
        AddRect(list.Content(), std::to_string(i));
    }
    std::vector<std::pair<int, int>> centered;
    std::map<std::string, float> distances;
    list.onPanelCentered.Subscribe(canvas, [&](int now, int before) { centered.emplace_back(now, before); });
    list.onTransitionEffect.Subscribe(canvas, [&](Entity& panel, float away) { distances[panel.Name()] = away; });

    // Has to come before SetUp, which reports this panel as the first one centred.
    list.SetStartingPanel(1);
    list.SetUp();
    list.GoToPanel(2);
    // The distances are (index - 2) * 500, known at once without running a frame. The map sorts
    // them by name.
    EXPECT_THAT(distances, ElementsAre(Pair("0", -1000), Pair("1", -500), Pair("2", 0), Pair("3", 500)));

    Touches::Tap(*app, "next");
    Touches::Tap(*app, "next");
    RunSeconds(1);
    Touches::Drag(*app, "list", {90, 0}, 6);
    RunSeconds(1);
    // Two taps on next give one change, because panel 3 is the last. The drag to the right then
    // goes back to panel 2.
    EXPECT_THAT(centered, ElementsAre(Pair(1, 1), Pair(2, 1), Pair(3, 2), Pair(2, 3)));
    EXPECT_FLOAT_EQ(list.Panel(2).Position().x, canvas.Position().x);

    list.SetEnabled(false);
    // With the list disabled, neither snapping nor the next button may undo this shift.
    list.Content().Translate({130, 0, 0});
    Touches::Tap(*app, "next");
    RunSeconds(1);
    EXPECT_FLOAT_EQ(list.Panel(2).Position().x, canvas.Position().x + 130);
    EXPECT_FALSE(Touches::IsReachable("list"));
}

TEST_F(WidgetTest, AFillPaintsItsShareOfTheImage) {
    for (const FillMethod method : {FillMethod::FromLeft, FillMethod::FromRight, FillMethod::FromBottom,
                                    FillMethod::FromTop, FillMethod::Clockwise, FillMethod::Anticlockwise}) {
        Entity& entity = AddRect(canvas, "bar", {.size = {200, 200}});
        auto& image = entity.Add<Image>({.sprite = Sprite::Dot().WithBorder(4), .fillMethod = method});
        // 0.375 of a full turn is 135 degrees, past the first corner of the square, where a fan
        // with too few points would lose area.
        for (const float amount : {0.0f, 0.375f, 1.0f}) {
            image.SetFillAmount(amount);
            EXPECT_NEAR(PaintedArea(), 100 * 100 * amount, 1) << static_cast<int>(method);
        }
        // Hidden so that its area does not add to that of the next method.
        entity.SetActive(false);
    }
}

TEST_F(WidgetTest, ANineSliceImageStretchesOnlyItsMiddle) {
    auto& rect = AddRect(canvas, "plate", {.size = {400, 100}}).Get<RectTransform>();
    rect.GetEntity().Add<Image>({.sprite = Sprite::Dot().WithBorder({.left = 8, .bottom = 4, .right = 16, .top = 4})});
    for (const float width : {400.0f, 1000.0f}) {
        rect.SetSize({width, 100});
        DrawList list;
        Ui::BuildDrawList(list);
        // A set keeps distinct values, so neighbouring pieces must share exactly equal edges to
        // leave four entries. At width 400 these are 170, 174, 362 and 370.
        std::set<float> xs;
        for (const auto& vertex : list.Vertices()) {
            xs.insert(vertex.position.x);
        }
        const Rect edges = rect.ScreenRect();
        const float scale = Canvas::ScaleFactor();
        EXPECT_THAT(xs, ElementsAre(testing::FloatEq(edges.min.x), testing::FloatEq(edges.min.x + 8 * scale),
                                    testing::FloatEq(edges.max.x - 16 * scale), testing::FloatEq(edges.max.x)))
            << width;
    }
}

TEST_F(WidgetTest, TextWrapsShrinksAndKeepsDigitsStill) {
    const RectTransform::Setup box{.size = {400, 300}};
    const std::string words = "Hold to run, and let go to stand still";
    const Vec2 wrapped = AddRect(canvas, "", box).Add<Label>({.text = words, .wrap = true}).TextSize();
    const Vec2 shrunk = AddRect(canvas, "", box).Add<Label>({.text = words}).TextSize();
    // Both fit the width of the box, one by adding lines and the other by using smaller letters.
    EXPECT_LE(std::max(wrapped.x, shrunk.x), 400);
    EXPECT_GT(wrapped.y, 96);
    EXPECT_LT(shrunk.y, 48);

    auto& clock = AddRect(canvas, "", box).Add<Label>({.text = "11:11", .fixedDigits = true});
    const float width = clock.TextSize().x;
    clock.SetText("00:48");
    // Ones are often narrower than other digits, so without fixed digits a running clock would
    // change its width.
    EXPECT_FLOAT_EQ(clock.TextSize().x, width);
}

TEST_F(WidgetTest, OnlyTextsThatCanBeSeenAreListed) {
    AddRect(canvas, "").Add<Label>({.text = "×3 shown"});
    // At x 2000 it lies far beyond the canvas, which reaches 540 units to either side of the
    // middle.
    AddRect(canvas, "", {.position = {2000, 0}}).Add<Label>({.text = "off the screen"});
    // The label is on the screen, but the group's zero alpha makes it invisible.
    AddRect(canvas, "").Add<Label>({.text = "faded"}).GetEntity().Add<CanvasGroup>({.alpha = 0});
    EXPECT_THAT(Ui::VisibleTexts(), ElementsAre("×3 shown"));
    EXPECT_GT(PaintedArea(), 0);
}

}
