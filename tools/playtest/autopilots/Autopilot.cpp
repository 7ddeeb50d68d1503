/*
 * Turns a subclass's decisions into touches by two fingers, one for the joystick and one for
 * buttons. Step runs before each frame and reaches Act only when neither the app nor the round is
 * paused. The state kept for each finger pairs a touch down with one touch up, so lifting a raised
 * finger sends nothing.
 */
#include "tools/playtest/autopilots/Autopilot.h"

#include "engine/App.h"
#include "engine/input/Input.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Ui.h"
#include "minigame/controls/Joystick.h"
#include "minigame/round/GamePlayManager.h"

namespace Playtest {
namespace {

constexpr int kStickFinger = Autopilot::kFirstFinger;
constexpr int kButtonFinger = Autopilot::kFirstFinger + 1;

}

Autopilot::Autopilot(Goal goal) : _goal(goal), _round(MiniGame::RunningGame()) {}

bool Autopilot::IsPlaying(Goal goal) const {
    return goal == _goal && _round.Get() == MiniGame::RunningGame().Get();
}

void Autopilot::Step() {
    if (App::IsPaused() || MiniGame::RunningGame()->GamePaused()) {
        LetGo();
        return;
    }
    // Ends the last frame's tap before Act, so that the button finger is free for a new one. A
    // held button stays down.
    if (_finger == Finger::Tapping) {
        Release();
    }
    Act();
}

void Autopilot::LetGo() {
    Steer({});
    Release();
}

bool Autopilot::Sees(std::string_view button) {
    return Ui::FindReceiver(button).has_value();
}

void Autopilot::Steer(Vec2 direction) {
    // A zero direction takes the same path as a missing joystick.
    const std::optional<Ui::Receiver> stick = IsZero(direction) ? std::nullopt : Ui::FindReceiver("joystick");
    if (!stick) {
        if (std::exchange(_steering, false)) {
            Input::TouchUp(kStickFinger, {});
        }
        return;
    }
    const Vec2 centre = stick->screenRect.Center();
    if (!std::exchange(_steering, true)) {
        Input::TouchDown(kStickFinger, centre);
    }
    // With a radius of 80, {0.5, 0} puts the finger 40 along x from the centre.
    Input::TouchMove(kStickFinger, centre + direction * stick->entity->Get<Joystick>().PixelRadius());
}

bool Autopilot::Hold(std::string_view button) {
    const std::optional<Ui::Receiver> found = _finger == Finger::Up ? Ui::FindReceiver(button) : std::nullopt;
    if (found) {
        _finger = Finger::Holding;
        // Kept because Release lifts here without looking for the button again.
        _fingerAt = found->screenRect.Center();
        Input::TouchDown(kButtonFinger, _fingerAt);
    }
    return found.has_value();
}

bool Autopilot::Tap(std::string_view button) {
    if (!Hold(button)) {
        return false;
    }
    _finger = Finger::Tapping;
    return true;
}

void Autopilot::Release() {
    if (std::exchange(_finger, Finger::Up) != Finger::Up) {
        Input::TouchUp(kButtonFinger, _fingerAt);
    }
}

}
