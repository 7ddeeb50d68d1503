/*
 * Collects what the host reports between frames and releases it once a frame. The host's functions
 * only append to the queue or change nextKeys; Run then publishes the keys, lets keyTouches add
 * its touches, and raises `touched` for the events that Admit lets through. Queries about keys and
 * touch counts therefore give the frame's state, not the latest report.
 */
#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/System.h"

#include <functional>
#include <vector>

namespace {

unsigned Bit(Key key) {
    // One bit for each key, so the values of Key must stay below the number of bits in an
    // unsigned.
    return 1U << static_cast<unsigned>(key);
}

class InputSystem final : public System {
public:
    std::vector<TouchEvent> queue;
    Signal<const TouchEvent&> touched;
    bool multiTouch = true;
    int touchCount = 0;

    struct Keys {
        unsigned held = 0, pressed = 0;
    };
    // `keys` stays fixed between runs, while nextKeys gathers reports for the next one.
    Keys keys, nextKeys;
    std::function<void()> keyTouches;

private:
    void Run(Phase phase) override {
        if (phase != Phase::Input) {
            return;
        }
        keys = nextKeys;
        // Only the presses are used up; a held key stays held until KeyUp.
        nextKeys.pressed = 0;
        // Starts from the fingers still down from earlier frames, before any lift is handled. One
        // that lifts now counts as 1 in this frame and 0 in the next.
        touchCount = RealFingers();
        if (keyTouches) {
            // Must come after the keys are published and before the queue is taken, or its touches
            // would wait a frame.
            Guarded(keyTouches);
        }

        _arrived.clear();
        // Listeners may report touches while the loop runs; those land in the emptied queue and
        // wait for the next frame. Without the clear above, the previous events would be swapped
        // back in and repeated.
        _arrived.swap(queue);
        for (const TouchEvent& event : _arrived) {
            if (Admit(event)) {
                Guarded([&] { touched(event); });
            }
        }
    }

    bool Admit(const TouchEvent& event) {
        const bool isDown = std::ranges::find(_fingers, event.finger) != _fingers.end();
        const bool isReal = event.finger < Input::kFirstKeyFinger;
        switch (event.kind) {
        case TouchEvent::Kind::Down:
            // A refused finger is not entered in _fingers, so its later moves are refused too.
            // Fingers already down when multi-touch goes off keep working.
            if (isDown || (isReal && !multiTouch && RealFingers() > 0)) {
                return false;
            }
            _fingers.push_back(event.finger);
            // Keeps the most that were down at once: two taps one after the other in a frame count
            // as 1, not 2.
            touchCount = std::max(touchCount, RealFingers());
            return true;
        case TouchEvent::Kind::Move: return isDown;
        // Forgets the finger and tells whether it was down in one step.
        case TouchEvent::Kind::Up: return std::erase(_fingers, event.finger) > 0;
        case TouchEvent::Kind::Wheel: return true;
        }
        return false;
    }

    int RealFingers() const {
        return static_cast<int>(
            std::ranges::count_if(_fingers, [](int finger) { return finger < Input::kFirstKeyFinger; }));
    }

    std::vector<TouchEvent> _arrived;
    std::vector<int> _fingers;
};

InputSystem& State() {
    return System::Get<InputSystem>();
}

}

namespace Input {

void TouchDown(int finger, Vec2 position) {
    State().queue.push_back({TouchEvent::Kind::Down, finger, position});
}

void TouchMove(int finger, Vec2 position) {
    State().queue.push_back({TouchEvent::Kind::Move, finger, position});
}

void TouchUp(int finger, Vec2 position) {
    State().queue.push_back({TouchEvent::Kind::Up, finger, position});
}

void Wheel(Vec2 position, float notches) {
    State().queue.push_back({.kind = TouchEvent::Kind::Wheel, .position = position, .notches = notches});
}

void KeyDown(Key key) {
    InputSystem::Keys& keys = State().nextKeys;
    // Must precede the change to `held`: a repeated report of a key already down is then no new
    // press.
    keys.pressed |= Bit(key) & ~keys.held;
    keys.held |= Bit(key);
}

void KeyUp(Key key) {
    // `pressed` is left alone, so a key that goes down and up between two frames still shows as
    // pressed.
    State().nextKeys.held &= ~Bit(key);
}

int TouchCount() {
    return State().touchCount;
}

bool IsKeyHeld(Key key) {
    return (State().keys.held & Bit(key)) != 0;
}

bool WasKeyPressed(Key key) {
    return (State().keys.pressed & Bit(key)) != 0;
}

void SetKeyTouches(std::function<void()> touches) {
    State().keyTouches = std::move(touches);
}

void SetMultiTouchEnabled(bool enabled) {
    State().multiTouch = enabled;
}

bool IsMultiTouchEnabled() {
    return State().multiTouch;
}

Signal<const TouchEvent&>& Touched() {
    return State().touched;
}

}
