#include "content/games/tug_of_war/Screens.h"

#include "content/round/RoundScreen.h"
#include "engine/core/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEvents.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/tug_of_war/PanelControl.h"
#include "minigames/tug_of_war/PanelInfo.h"
#include "minigames/tug_of_war/PanelTutorial.h"
#include "minigames/tug_of_war/TugOfWarController.h"
#include "services/ads/AboveBanners.h"

#include <fmt/core.h>

namespace MiniGame::TugOfWar {
namespace {

constexpr Vec2 kTrackSize{720, 56};
/// The knob stays on the track, and clear of the icons at its ends even while it pops.
constexpr float kKnobSide = 130, kEndIconSide = 116, kEndIconGap = 25;
/// Where the knob's middle goes.
constexpr float kKnobRange = kTrackSize.x - kKnobSide;
const Place kTrackPlace = At::Bottom(0, 110).Sized(kTrackSize.x, kTrackSize.y);
const Place kHintPlace = At::Bottom(0, 260);
/// Under the top bar, beside the skip button, where the revive's countdown leaves room for it.
const Place kReminderPlace = At::Top(0, -RoundKit::kTopBarHeight - 110).Sized(600, 116);
const Place kDrinkPlace = At::BottomLeft(150, 510);

void Pop(Entity& entity) {
    Tween::KillAll(entity);
    entity.SetLocalScale(1.3f);
    Tween::Scale(entity, 1, 0.16f).OnRealTime();
}

std::string PowerText(float power) {
    constexpr float kLongestShown = 100;
    return power < kLongestShown ? fmt::format("x{:.2g}", power) : "MAX";
}

void AddDrinkButton(Entity& panel, PanelControl& control, TugOfWarController& controller) {
    Button& drink = Kit::AddRoundButton(panel, "energy_drink", kDrinkPlace, Icon::EnergyDrink, Kit::ButtonStyle::Coin);
    drink.onClick.Subscribe(&control, &PanelControl::OnClickEnergyDrink);

    Label& power = Kit::AddTag(drink.GetEntity(), At::Bottom(0, -6).Sized(200, 68), "POWER");
    controller.onEnergyDrink.Subscribe(power, [&power, &controller] {
        power.SetText(PowerText(controller.PowerMultiply()));
        Pop(*power.GetEntity().Parent());
    });
}

/// Answers the hint.
Entity& AddControls(Entity& screen, TugOfWarController& controller) {
    Entity& panel = RoundKit::ShowOnlyInPlay(RoundKit::AddControlPanel(screen, "control panel"));
    Entity& hint = Kit::AddHint(panel, kHintPlace, "Tap fast to pull!", Kit::Gesture::Tap);
    auto& control = panel.Add<PanelControl>(hint);
    Kit::AddTouchArea(panel, "pull").onDown.Subscribe(control, [&control](const PointerEvent&) {
        control.OnTapPull();
    });
    AddDrinkButton(panel, control, controller);
    return hint;
}

/// Red towards the mud and green towards the cup, deeper where the rope is tense: where the knob's middle is beyond the
/// calm reach of its range. Answers that range.
Entity& AddTrack(Entity& panel) {
    struct Zone {
        std::string name;
        float from, to;
        Color color;
    };
    constexpr float kCalm = PanelInfo::kCalmReach * kKnobRange, kEnd = kTrackSize.x / 2;
    constexpr float kZoneGap = 5;
    const std::array zones{
        Zone{"tense zone", -kEnd, -kCalm, Palette::kDanger}, Zone{"calm zone", -kCalm, 0, Color::Hex(0xFFC9A8)},
        Zone{"calm zone", 0, kCalm, Color::Hex(0xCDF0B4)}, Zone{"tense zone", kCalm, kEnd, Palette::kGo}};
    Entity& track = Kit::AddGroup(panel, "tension track", kTrackPlace);
    Kit::AddShape(track, At::Fill(-Kit::kLineWidth), Palette::kInk, Kit::kFullyRound);
    for (const auto& [name, from, to, color] : zones) {
        const Place place = At::Center((from + to) / 2).Sized(to - from - kZoneGap, kTrackSize.y);
        Kit::AddShape(track, place, color, 8).GetEntity().SetName(name);
    }
    constexpr float kEndIconX = kEndIconSide / 2 + kEndIconGap;
    Kit::AddIcon(track, At::Left(-kEndIconX).Sized(kEndIconSide), Icon::BrokenEgg);
    Kit::AddIcon(track, At::Right(kEndIconX).Sized(kEndIconSide), Icon::Trophy);
    return Kit::AddGroup(track, "knob range", At::Center().Sized(kKnobRange, kTrackSize.y));
}

/// Tilts the camera down when the banners lift the controls into the human's place, as the MREC zone does at the start
/// of a round and after a revive, so that the human stands above them. It rises with them at once and settles back as
/// they sink.
class ViewAboveControls final : public Component {
public:
    struct Setup {
        Ref<MiniGameController> round;
        /// While they are active, the human's feet stay above the tops of these.
        std::vector<Ref<RectTransform>> controls;
    };
    explicit ViewAboveControls(Setup setup) : _setup(std::move(setup)) {}

private:
    /// Canvas units from the human's feet down to the highest control.
    static constexpr float kClearance = 40;
    /// Degrees a second.
    static constexpr float kSettleSpeed = 12;

    void OnStart() override {
        _level = GetEntity().LocalRotation();
        // Where the human stands when the battle point is in the middle, as it is at the start and after a revive.
        _feet = _setup.round->Player()->GetEntity().Position();
    }

    void OnLateFrame() override {
        float top = 0;
        for (const Ref<RectTransform>& control : _setup.controls) {
            if (control->GetEntity().IsActiveInHierarchy()) {
                top = std::max(top, control->GetEntity().FindInParents<AboveBanners>()->SettledRect(*control).max.y);
            }
        }
        // The tilt is the angle from where the level camera sees the feet up to where they would stand clear.
        GetEntity().SetLocalRotation(_level);
        const Camera& camera = GetEntity().Get<Camera>();
        const Vec3 seen = camera.ViewMatrix() * Vec4{_feet, 1};
        const float wanted = (top + kClearance * Canvas::ScaleFactor()) / Screen::Size().y * 2 - 1;
        const float reach = std::atan(wanted * std::tan(Radians(camera.FieldOfView() / 2)));
        const float tilt = _setup.round->IsGameOver() ? 0 : std::max(Degrees(reach - std::atan2(seen.y, seen.z)), 0.0f);
        _tilt = std::max(tilt, MoveTowards(_tilt, tilt, kSettleSpeed * Time::RealDelta()));
        GetEntity().SetLocalRotation(_level * AngleAxis(_tilt, kRight));
    }

    Setup _setup;
    Quat _level;
    Vec3 _feet;
    float _tilt = 0;
};

/// Answers the knob.
Entity& AddInfoPanel(Entity& screen, TugOfWarController& controller, BoxCollider& deadZone) {
    Entity& panel = Kit::AddPanel(screen, "info panel");
    // Time stands still in the countdown, and so does the knob; it leaves the room to the count.
    Entity& range = AddTrack(RoundKit::ShowOnlyInPlay(RoundKit::AddHiddenInCountdown(screen, "tension bar")));
    Entity& knob = Kit::AddGroup(range, "tension knob", At::Center().Sized(kKnobSide));
    Entity& face = Kit::AddIcon(knob, At::Fill(), Icon::Chicken).GetEntity();
    controller.onPull.Subscribe(face, [&face] { Pop(face); });
    panel.Add<PanelInfo>({.headsUp = RoundKit::AddHeadsUp(panel, false),
                          .progressBG = RectTransform::Of(range),
                          .progressBar = RectTransform::Of(knob),
                          .deadZone = deadZone});
    return knob;
}

void AddReminder(Entity& screen) {
    Entity& panel = Kit::AddPanel(screen, "tutorial panel");
    Kit::AddHintLine(panel, kReminderPlace, "Drink up and tap fast!");
    panel.Add<PanelTutorial>();
    panel.SetActive(false);
}

}

void AddScreens(TugOfWarController& controller, BoxCollider& deadZone, Camera& camera) {
    // Taps in the revive countdown give the team a run-up.
    Entity& screen = RoundKit::AddScreen(controller.GetEntity(), RoundKit::InCountdown::Usable);
    Entity& hint = AddControls(screen, controller);
    Entity& knob = AddInfoPanel(screen, controller, deadZone);
    AddReminder(screen);
    camera.GetEntity().Add<ViewAboveControls>(
        {.round = controller, .controls = {RectTransform::Of(hint), RectTransform::Of(knob)}});
}

}
