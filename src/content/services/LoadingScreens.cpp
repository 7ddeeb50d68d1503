/*
 * Builds three loading screens from the same title picture and bar, and adds to each root the
 * component that takes over the bar. Two of them let a chicken ride along the bar, the third shows
 * a percentage. What starts hidden is switched off before its picture is built.
 */
#include "content/services/LoadingScreens.h"

#include "content/services/TitlePicture.h"
#include "content/ui/Kit.h"

namespace {

/// Above the touch blocker and the rating prompt.
constexpr int kLoadingOrder = 150;
constexpr int kBackToGameOrder = 160;

/// Clear of the small banner.
constexpr float kBarHeight = 250;
// The title picture keeps its lowest 400 units plain, so the caption and the bar both lie on
// grass.
constexpr float kCaptionHeight = 350;
constexpr float kFirstLoadingSeconds = 2;

Kit::ProgressBar AddBar(Entity& screen, std::string caption) {
    Kit::AddText(screen, At::Bottom(0, kCaptionHeight), std::move(caption));
    return Kit::AddProgressBar(screen, At::Bottom(0, kBarHeight).Sized(800, 76), Palette::kCoin);
}

LoadingBar AddBarWithRider(Entity& screen, std::string caption) {
    Image& fill = AddBar(screen, std::move(caption)).fill;
    // The track is a sibling of the fill, so the rider is not drawn or sized as part of it. The
    // icon sways inside the rider, which leaves the rider's own transform free for `LoadingBar`.
    Entity& track = Kit::AddGroup(*fill.GetEntity().Parent(), "track", At::Fill(Kit::kLineWidth));
    Entity& rider = Kit::AddGroup(track, "rider", At::Left());
    Kit::Sway(Kit::AddIcon(rider, At::Center(0, 8).Sized(124), Icon::Chicken).GetEntity(), 10, 0.5f);
    return {fill, RectTransform::Of(rider)};
}

}

LoadingOpenGame& AddFirstLaunchScreen(Entity& root) {
    Entity& screen = AddTitlePicture(root, 0);
    return root.Add<LoadingOpenGame>({.bar = AddBarWithRider(screen, "Waking the chickens...")});
}

LoadingController& AddLoadingOverlay(Entity& root) {
    Entity& content = root.AddChild("content");
    content.SetActive(false);
    const Kit::ProgressBar bar = AddBar(AddTitlePicture(content, kLoadingOrder), "Opening the fair...");
    // The controller goes on the root, which stays active while `content` is hidden. Its curve
    // climbs quickly to 0.55 at 0.35, then slows down and reaches 0.75 at 0.7.
    return root.Add<LoadingController>({
        .content = content,
        .timeFirstLoading = kFirstLoadingSeconds,
        .isFirstLoading = true,
        .process = bar.fill,
        .curveLoading = {{0, 0}, {0.35f, 0.55f}, {0.7f, 0.75f}, {1, 1}},
        .textPercent = Kit::AddText(bar.root, At::Fill(), "0%", Kit::kNumberText.Sized(48)),
    });
}

PanelBack2Game& AddBackToGameOverlay(Entity& root) {
    root.SetActive(false);
    Entity& screen = AddTitlePicture(root, kBackToGameOrder);
    return root.Add<PanelBack2Game>({.bar = AddBarWithRider(screen, "Welcome back!")});
}
