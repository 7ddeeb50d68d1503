/*
 * Builds the canvas of a round and what stands on it: control panels, counters, joystick and jump
 * button. The choice made in `AddScreen` is stored as a component on the screen, and
 * `AddControlPanel` looks for it there to decide whether a panel steps aside while time stands
 * still. Two things therefore hide a panel independently, the pause and the end of the round, each
 * through a `CanvasGroup` of its own.
 */
#include "content/round/RoundScreen.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvents.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/controls/PanelUniversal3rdPersonControl.h"
#include "minigame/controls/PanelUniversalTopDownControl.h"
#include "minigame/panels/MiniGameUIManager.h"
#include "services/ads/AboveBanners.h"
#include "services/ads/BannerSpace.h"

namespace RoundKit {
namespace {

constexpr int kSortingOrder = -10;
constexpr float kBarY = -100;
constexpr float kFadeTime = 0.2f;
constexpr float kJoystickReach = 520, kJoystickKnob = 170;

/// With time standing still, a tap could stop a gauge or an aim at leisure, or lose the round by accident.
class LockedWhilePaused final : public Component {
    void OnAttach() override { _group = GetEntity().Add<CanvasGroup>(); }
    // Read anew in each late frame, so touches come back by themselves as soon as time runs again.
    void OnLateFrame() override { _group->SetBlocksTouches(Time::Scale() > 0); }

    Ref<CanvasGroup> _group;
};

/// Hides what is in it while time stands still on such a screen, and leaves the room to the revive's countdown.
class HiddenWhilePaused final : public Component {
    void OnAttach() override { _group = GetEntity().Add<CanvasGroup>(); }
    void OnLateFrame() override {
        // Goes out at once but comes back over 0.2 seconds: a frame of 0.02 seconds adds 0.1. It
        // counts real time, so that slow motion does not stretch the fade.
        _group->SetAlpha(Time::Scale() > 0 ? MoveTowards(_group->Alpha(), 1, Time::RealDelta() / kFadeTime) : 0);
    }

    Ref<CanvasGroup> _group;
};

// `OfTheGame` takes the left place as `With` does, because a button for the other thumb will be
// there too.
Joystick& AddJoystickBeside(Entity& panel, JumpButton jump) {
    return AddJoystick(panel, jump == JumpButton::Without ? kLoneJoystickPlace : kJoystickPlace);
}

// A template, because the two control panels each have their own `OnClickJump`. For `OfTheGame`
// nothing is added.
template <class Panel>
void AddJumpButtonIfAny(Panel& panel, JumpButton jump) {
    if (jump == JumpButton::With) {
        AddJumpButton(panel.GetEntity()).onDown.Subscribe(&panel, &Panel::OnClickJump);
    }
}

}

Entity& AddScreen(Entity& root, InCountdown controls) {
    Entity& screen = Kit::AddScreen(root, kSortingOrder);
    screen.Add<MiniGame::MiniGameUIManager>();
    if (controls == InCountdown::Locked) {
        screen.Add<LockedWhilePaused>();
    }
    return screen;
}

Entity& AddControlPanel(Entity& screen, std::string name) {
    // Pass the screen itself, since the lock is looked for on this entity. The call below comes
    // back here with a group that has no lock, so it goes round only once.
    if (screen.Find<LockedWhilePaused>()) {
        return AddHiddenInCountdown(screen, std::move(name));
    }
    Entity& panel = Kit::AddPanel(screen, std::move(name));
    panel.Add<AboveBanners>({.keepsClear = true});
    return panel;
}

Entity& AddHiddenInCountdown(Entity& screen, std::string name) {
    Entity& group = Kit::AddGroup(screen, "out of the countdown").Add<HiddenWhilePaused>().GetEntity();
    return AddControlPanel(group, std::move(name));
}

Entity& AddClearOfBanners(Entity& panel) {
    return Kit::AddGroup(panel, "above banners").Add<AboveBanners>({.keepsClear = true}).GetEntity();
}

// The panel must already have a `CanvasGroup`.
Entity& ShowOnlyInPlay(Entity& panel) {
    CanvasGroup& group = panel.Get<CanvasGroup>();
    MiniGame::EventManager::OnGameOver.Subscribe(group, [&group] { group.FadeTo(0, kFadeTime); });
    MiniGame::EventManager::OnPlayerRevive.Subscribe(group, [&group] {
        // A revive can come during the 0.2 seconds of the fade, which would otherwise go on and
        // pull the alpha down again.
        Tween::KillAll(group);
        group.SetAlpha(1);
    });
    return panel;
}

Image& AddDangerGlow(Entity& parent) {
    return Kit::AddGroup(parent, "danger glow").Add<Image>({.sprite = Sprite::LoadSoft("sprites/danger_glow.svg")});
}

namespace {

Label& AddBarCounter(Entity& panel, const Place& place, Icon icon) {
    const Kit::Counter counter = Kit::AddCounter(panel, place, icon, "");
    counter.root.Add<Overhead>();
    return counter.label;
}

}

Label& AddTopCounter(Entity& panel, Icon icon) {
    return AddBarCounter(panel, At::Top(20, kBarY), icon);
}

Label& AddLeftCounter(Entity& panel, Icon icon) {
    return AddBarCounter(panel, At::TopLeft(205, kBarY).Sized(280, 88), icon);
}

MiniGame::PanelInfoBase::Setup AddHeadsUp(Entity& panel, bool countPlayers) {
    MiniGame::PanelInfoBase::Setup labels{.timeRemainTxt = AddTopCounter(panel, Icon::Clock)};
    // Without the count, `playerCountTxt` stays unset.
    if (countPlayers) {
        labels.playerCountTxt = AddLeftCounter(panel, Icon::Chicken);
    }
    return labels;
}

float ShareCoveredUpTo(float top) {
    // Both parts are in canvas units. With `top` at 465, a banner of 135 and a canvas 2000 high,
    // the share would be 600 / 2000 = 0.3.
    return (top + BannerSpace::Reserved(EStatusAds::Banner)) / Canvas::Size().y;
}

Joystick& AddJoystick(Entity& panel, const Place& place) {
    // The touch area, 520 wide unless the place brings its own size, is larger than the base of
    // 350, so a thumb may land beside the picture and still steer.
    Entity& area = Kit::AddTouchArea(panel, "joystick", place.OrSized(Vec2{kJoystickReach})).GetEntity();
    Image& base = Kit::AddIcon(area, At::Center().Sized(2 * kJoystickRadius), Icon::JoystickBase);
    // The knob is a child of the base, so its position is measured from the base's centre.
    Image& knob = Kit::AddIcon(base.GetEntity(), At::Center().Sized(kJoystickKnob), Icon::JoystickKnob);
    return area.Add<FixedJoystick>(
        {.background = base.GetRect(), .handle = knob.GetRect(), .handleRange = 0.7f, .alwayShowJoystick = true});
}

PointerEvents& AddJumpButton(Entity& panel) {
    return Kit::AddRoundButton(panel, "jump", kActionPlace.Sized(250), Icon::Jump).GetEntity().Add<PointerEvents>();
}

void AddTopDownControls(Entity& screen, JumpButton jump) {
    Entity& panel = ShowOnlyInPlay(AddControlPanel(screen, "top-down controls"));
    AddJumpButtonIfAny(panel.Add<MiniGame::PanelUniversalTopDownControl>(AddJoystickBeside(panel, jump)), jump);
}

void AddThirdPersonControls(Entity& screen, JumpButton jump) {
    Entity& panel = AddControlPanel(screen, "third-person controls");
    // Has to come before the joystick and the jump button, which then lie over it and get their
    // touches first.
    PointerEvents& drag = Kit::AddTouchArea(panel, "camera_drag");
    AddJumpButtonIfAny(panel.Add<MiniGame::PanelUniversal3rdPersonControl>(
                           {.joystick = AddJoystickBeside(panel, jump), .rotateCameraTrigger = drag}),
                       jump);
}

}
