/*
 * Held keys become a finger that presses the middle of the joystick and is dragged to its rim, and
 * Space becomes a press and release on the jump widget. Widgets are looked up by name at each use,
 * so a key does nothing while its widget cannot be found. `_held` carries the press from one frame
 * to the next.
 */
#include "app/KeyFingers.h"

#include "engine/input/Input.h"
#include "engine/scene/Entity.h"
#include "engine/ui/Ui.h"
#include "minigame/controls/Joystick.h"

namespace {

constexpr int kStickFinger = Input::kFirstKeyFinger;
constexpr int kJumpFinger = Input::kFirstKeyFinger + 1;

float Axis(Key negative, Key alsoNegative, Key positive, Key alsoPositive) {
    const auto held = [](Key a, Key b) { return Input::IsKeyHeld(a) || Input::IsKeyHeld(b) ? 1.0f : 0.0f; };
    // Opposite keys cancel out, and two keys for the same side count once: A with the right arrow
    // gives 1 - 1 = 0.
    return held(positive, alsoPositive) - held(negative, alsoNegative);
}

}

void KeyFingers::Update() {
    Steer();
    if (Input::WasKeyPressed(Key::Space)) {
        if (const std::optional<Ui::Receiver> jump = Ui::FindReceiver("jump")) {
            Input::TouchDown(kJumpFinger, jump->screenRect.Center());
            Input::TouchUp(kJumpFinger, jump->screenRect.Center());
        }
    }
}

void KeyFingers::Steer() {
    // Without this a diagonal would reach further than a straight push: D and W give (1, 1), which
    // becomes about (0.71, 0.71).
    const Vec2 direction =
        Normalized(Vec2{Axis(Key::A, Key::Left, Key::D, Key::Right), Axis(Key::S, Key::Down, Key::W, Key::Up)});
    // No direction counts as no stick, so letting go of the keys lifts the finger below. `_held`
    // is read through only once it has matched the entity found here, and so is not null.
    const std::optional<Ui::Receiver> stick = IsZero(direction) ? std::nullopt : Ui::FindReceiver("joystick");
    // A click on the stick, or a revive, recentres it under a finger that never moves: that one presses again.
    if (!stick || stick->entity != _held || IsZero(_held->Get<Joystick>().Direction())) {
        Input::TouchUp(kStickFinger, {});
        _held = nullptr;
    }
    if (!stick) {
        return;
    }
    const Rect area = stick->screenRect;
    if (!_held) {
        Input::TouchDown(kStickFinger, area.Center());
        _held = stick->entity;
    }
    // Half the width is the rim: on a stick 200 pixels wide, D alone puts the finger 100 pixels
    // right of the centre.
    Input::TouchMove(kStickFinger, area.Center() + direction * area.Size().x / 2.0f);
}
