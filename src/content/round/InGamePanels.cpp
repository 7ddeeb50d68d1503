#include "content/round/RoundPanels.h"

#include "content/services/AdWidgets.h"
#include "content/ui/Kit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/UIMove.h"
#include "minigame/panels/FPSDisplay.h"
#include "minigame/panels/PanelNavigate.h"
#include "minigame/panels/PanelPause.h"
#include "minigame/panels/PanelRevive.h"
#include "minigame/players/PlayerBase.h"
#include "minigame/round/GamePlayManager.h"
#include "services/ads/AboveBanners.h"

using namespace MiniGame;

namespace {

constexpr int kFrameRateOrder = 90;
constexpr Vec3 kSkipShown{-125, -320, 0};
constexpr Vec3 kSkipHidden{180, -320, 0};
constexpr Vec2 kSkipSize{190, 240};

/// The revive's countdown, above the middle of the screen: a title over a disc.
constexpr float kTitleY = 330, kTitleHeight = 130, kDiscY = 90, kDiscSide = 300;
constexpr float kTitleHalfWidth = 300;
constexpr float kCountdownLow = kDiscY - kDiscSide / 2, kCountdownHigh = kTitleY + kTitleHeight / 2;
constexpr float kCountdownHeight = kCountdownHigh - kCountdownLow;
/// What the countdown stays below: the counters and the pause button along the top of a round; and, when it goes up
/// over the human, the skip button and such warnings as a game shows under them too.
constexpr float kTopBarHeight = 200, kTopBandHeight = 560;
constexpr float kBottomMargin = 40;
/// How far the human's marker reaches above its place, which is the tip of its arrow; and its half width.
constexpr float kMarkerTop = 130, kMarkerHalfWidth = 80;
constexpr float kClearance = 30;

/// Moves the countdown off the human that it brings back, which often stands where it would be on a short screen: up
/// over the marker, or down under the feet where there is more room, and smaller if need be.
class ClearOfHuman final : public Component {
    /// Above is kept for any room that leaves the countdown this large.
    static constexpr float kRoomyEnough = 0.7f;
    static constexpr float kSmallest = 0.5f;

    void OnEnable() override { _side = 0; }

    void OnLateFrame() override {
        const Ref<MiniGameController> round = GamePlayManager::Instance->GameController();
        const Ref<Camera> camera = Camera::Main();
        if (!round || !round->Player() || !camera) {
            return;
        }
        const Entity& human = round->Player()->GetEntity();
        const Ref<Entity> marker = human.FindChild("marker");

        const Rect area = GetEntity().Parent()->Get<RectTransform>().ScreenRect();
        const float perPixel = 1 / Canvas::ScaleFactor();
        // In canvas units from the middle of the area, up and to the right.
        const auto onCanvas = [&](Vec3 point) {
            const Vec3 pixels = camera->WorldToScreen(point);
            return (Vec2{pixels.x, pixels.y} - area.Center()) * perPixel;
        };
        const Vec2 feet = onCanvas(human.Position());
        const float top =
            marker ? onCanvas(marker->Position()).y + kMarkerTop : onCanvas(human.Position() + kUp * 2.0f).y;
        const float above = top + kClearance, below = feet.y - kClearance;
        // The area ends where the ads begin.
        const float halfHeight = area.Size().y * perPixel / 2;
        const float roof = halfHeight - kTopBarHeight, floor = kBottomMargin - halfHeight;
        const float fitAbove = std::min((halfHeight - kTopBandHeight - above) / kCountdownHeight, 1.0f);
        const float fitBelow = std::min((below - floor) / kCountdownHeight, 1.0f);

        const Rect seen{{feet.x - kMarkerHalfWidth, feet.y}, {feet.x + kMarkerHalfWidth, top}};
        const Rect title{{-kTitleHalfWidth, kTitleY - kTitleHeight / 2}, {kTitleHalfWidth, kTitleY + kTitleHeight / 2}};
        const Rect disc{{-kDiscSide / 2, kDiscY - kDiscSide / 2}, {kDiscSide / 2, kDiscY + kDiscSide / 2}};
        // Once moved, it stays on that side for the rest of the countdown, however the camera settles.
        if (_side == 0 && (seen.Overlaps(title) || seen.Overlaps(disc))) {
            _side = fitAbove >= kRoomyEnough || fitAbove >= fitBelow ? 1 : -1;
        }
        const float fit = _side == 0 ? 1 : std::max(_side > 0 ? fitAbove : fitBelow, kSmallest);
        const float scale = std::min(fit, (roof - floor) / kCountdownHeight);
        const float wanted = _side > 0   ? std::max(above - scale * kCountdownLow, 0.0f)
                             : _side < 0 ? std::min(below - scale * kCountdownHigh, 0.0f)
                                         : 0;
        // Wherever it goes, it stays between the top bar and the ads.
        const float shift = std::min(std::max(wanted, floor - scale * kCountdownLow), roof - scale * kCountdownHigh);
        GetEntity().SetLocalPosition({0, shift, 0});
        GetEntity().SetLocalScale(scale);
    }

    int _side = 0;
};

}

void AddNavigationBar(Entity& screen) {
    Entity& bar = Kit::AddPanel(screen, "navigation bar");
    Button& pause = Kit::AddIconButton(bar, "pause", At::TopRight(-100, -100), Icon::Pause);
    pause.GetEntity().Add<Overhead>();

    // It slides in and out of its slot, which the controls keep clear of while it is out too.
    Kit::AddGroup(bar, "skip slot", At::TopRight(kSkipShown.x, kSkipShown.y).Sized(kSkipSize.x, kSkipSize.y))
        .Add<Overhead>();
    const Place skipPlace = At::TopRight(kSkipHidden.x, kSkipHidden.y).Sized(kSkipSize.x, kSkipSize.y);
    Button& skip = Kit::AddTileButton(bar, "skip", skipPlace, Kit::ButtonStyle::Video);
    Image& preview = Kit::AddFramedPicture(Kit::FaceOf(skip), At::Top(0, -88).Sized(150));
    Kit::AddText(Kit::FaceOf(skip), At::Bottom(0, 32), "Skip", Kit::kSmallText);
    Kit::AddVideoBadge(Kit::FaceOf(skip), At::TopLeft(10, -12).Sized(76));
    auto& slide = skip.GetEntity().Add<UIMove>(
        {.hidePos = kSkipHidden, .showPos = kSkipShown, .ease = Ease::OutBack, .duration = 0.4f});

    auto& panel = bar.Add<PanelNavigate>({.btNextGame = slide, .nextGameImg = preview});
    pause.onClick.Subscribe(&panel, &PanelNavigate::OnClickPause);
    skip.onClick.Subscribe(&panel, &PanelNavigate::OnClickNextGame);
}

void AddRevivePanel(Entity& screen) {
    Entity& panel = Kit::AddPanel(screen, "revive panel");
    Kit::AddDimmer(panel, 0.35f).SetBlocksTouches(false);
    Entity& countdown = Kit::AddGroup(Kit::AddAboveBanners(panel), "countdown", At::Fill());
    countdown.Add<ClearOfHuman>();
    Kit::AddText(countdown, At::Center(0, kTitleY), "Get ready!", Kit::kTitleText);
    Entity& disc = Kit::Pulse(
        Kit::AddPlate(countdown, At::Center(0, kDiscY).Sized(kDiscSide), Palette::kCoin, Kit::kFullyRound), 0.08f, 1);
    panel.Add<PanelRevive>(Kit::AddText(disc, At::Fill(), "", Kit::kHugeText.Sized(220)));
    panel.SetActive(false);
}

void AddPausePanel(Entity& screen) {
    const Kit::Dialog dialog = Kit::AddDialog(screen, "pause panel", {.title = "Paused", .size = {800, 620}});
    Button& resume = Kit::AddButton(dialog.card, "continue", At::Center(0, 70), {"Continue", Icon::Play});
    Button& home =
        Kit::AddButton(dialog.card, "home", At::Center(0, -130), {"Home", Icon::Home, Kit::ButtonStyle::Neutral});

    auto& panel = dialog.panel.Add<PanelPause>();
    dialog.close->onClick.Subscribe(&panel, &PanelPause::OnClickClose);
    resume.onClick.Subscribe(&panel, &PanelPause::OnClickClose);
    home.onClick.Subscribe(&panel, &PanelPause::OnClickHome);
    dialog.panel.SetActive(false);
}

void AddFrameRateDisplay(Entity& root) {
    static Ref<FPSDisplay> display;
    if (!display) {
        Entity& holder = root.AddChild("frame rate");
        Entity& screen = Kit::AddScreen(holder, kFrameRateOrder);
        display = holder.Add<FPSDisplay>(Kit::AddText(screen, At::Top(0, -22).Sized(200, 44), "", Kit::kSmallText));
    }
}
