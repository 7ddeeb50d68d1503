/*
 * Builds buttons and dialogs on an empty screen and checks how they look and react, through their
 * rectangles, the draw list and simulated touches. Animations need frames to run, so a test acts,
 * lets time pass and then measures.
 */
#include "content/ui/Kit.h"

#include "engine/core/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Ui.h"
#include "tests/support/AppTest.h"
#include "tests/support/Touches.h"

#include <set>

namespace {

class KitTest : public AppTest {
protected:
    Entity& screen = Kit::AddScreen(Scenes::Active());
};

TEST_F(KitTest, EveryIconIsASquareThatDraws) {
    // Counting starts at 1, which leaves out the icon with the value 0.
    for (int icon = 1; icon < static_cast<int>(Icon::Count); ++icon) {
        const Sprite sprite = SpriteOf(static_cast<Icon>(icon));
        const auto pixels = sprite.TextureAt(0.5f)->Picture().Pixels();
        EXPECT_EQ(sprite.Size().x, sprite.Size().y) << icon;
        EXPECT_TRUE(std::ranges::any_of(pixels, [](Pixel pixel) { return pixel.a > 200; })) << icon;
    }
}

TEST_F(KitTest, AButtonSinksUnderAFingerAndComesBack) {
    const Button& button = Kit::AddButton(screen, "go", At::Bottom(0, 300), {"Go", Icon::Play});
    const auto& face = Kit::FaceOf(button).Get<RectTransform>();
    const Rect rest = face.WorldRect();

    // `value` throws if the button cannot be found, which ends the test here.
    const Vec2 center = Touches::Find("go").value();
    Touches::Down(*app, center);
    EXPECT_LT(face.WorldRect().max.y, rest.max.y - 10);
    // The face must move down as a whole; a face that merely shrank would also lower its top edge.
    EXPECT_TRUE(Near(face.WorldRect().Size(), rest.Size()));
    Touches::Up(*app, center);
    RunSeconds(0.2);
    EXPECT_TRUE(Near(face.WorldRect().max, rest.max));
}

TEST_F(KitTest, AButtonThatCannotBeTouchedIsGreyWithAllThatIsOnIt) {
    Button& button = Kit::AddButton(screen, "get", At::Bottom(0, 300), {"500", Icon::Coin, Kit::ButtonStyle::Video});
    Kit::AddVideoBadge(button.GetEntity());
    // The set gathers the grey flags of all items drawn. One value means that label, icon and
    // badge agree, while a badge left in colour on a grey button would give both values and fail.
    const auto greyness = [&] {
        DrawList list;
        Ui::BuildDrawList(list);
        std::set<bool> greys;
        for (const DrawList::Item& item : list.Items()) {
            greys.insert(item.grey);
        }
        return greys;
    };
    for (const bool interactable : {false, true}) {
        button.SetInteractable(interactable);
        RunFrames();
        EXPECT_EQ(greyness(), std::set{!interactable}) << interactable;
    }
}

TEST_F(KitTest, ADialogBlocksWhatIsBehindAndAnimatesWhileGameTimeStands) {
    Kit::AddButton(screen, "behind", At::Bottom(0, 100), {"Behind"});
    const Kit::Dialog dialog = Kit::AddDialog(screen, "dialog", {.title = "Paused"});
    const auto& group = dialog.panel.Get<CanvasGroup>();
    // Game time stops before the first frame of the dialog, so its fade can finish only if it runs
    // on another clock.
    Time::SetScale(0);
    RunFrames();
    // After one frame the fade must still be under way, which shows that the dialog does not
    // simply pop up.
    EXPECT_LT(group.Alpha(), 0.5f);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(Touches::IsReachable("close"));
    EXPECT_FALSE(Touches::IsReachable("behind"));

    dialog.animator.SetTrigger("Hide");
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(group.Alpha(), 0);

    // The panel is switched off and on after hiding, and the immediate state must then bring back
    // full opacity and scale within one frame, with nothing left over from the hidden pose.
    dialog.panel.SetActive(false);
    dialog.panel.SetActive(true);
    dialog.animator.Play("Show_immediate");
    RunFrames();
    EXPECT_FLOAT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(Near(dialog.card.LocalScale(), Vec3{1}));
}

TEST_F(KitTest, ADialogStaysClearOfTheAdOnTheShortestScreen) {
    const Kit::Dialog dialog =
        Kit::AddDialog(screen, "dialog", {.title = "Settings", .room = Kit::AboveMediumRectangle()});
    // The size changes after the dialog is built, so the layout has to adapt to it.
    Screen::SetSize({1080, 1440});
    RunSeconds(0.5);
    // The card must keep the lowest 750 pixels free, while the title's parent must not run off the
    // top at 1440.
    EXPECT_GE(dialog.card.Get<RectTransform>().ScreenRect().min.y, 750);
    EXPECT_LE(dialog.title.GetEntity().Parent()->Get<RectTransform>().ScreenRect().max.y, 1440);
}

}
