#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"

#include <functional>

enum class Key { W, A, S, D, Up, Left, Down, Right, Space, Escape, LeftControl };

/// One thing that a finger, or the mouse wheel, did. Pixels, from the bottom left.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Wheel };

    Kind kind = Kind::Down;
    int finger = 0;
    Vec2 position;
    float notches = 0; ///< of the wheel; positive away from the player
};

/// Touches and keys. What the host reports is queued, and takes effect in the next frame's `Phase::Input`.
namespace Input {

/// Fingers from here up stand in for keys: they pass whatever the multi-touch switch says, and are not counted.
inline constexpr int kFirstKeyFinger = 1000;

/// For the host. Pixels, from the bottom left. A move or lift of a finger that is not down is ignored.
void TouchDown(int finger, Vec2 position);
void TouchMove(int finger, Vec2 position);
void TouchUp(int finger, Vec2 position);
void Wheel(Vec2 position, float notches);
void KeyDown(Key key);
void KeyUp(Key key);

/// The fingers on the screen in this frame, including those that lifted in it.
int TouchCount();
bool IsKeyHeld(Key key);
/// Whether it went down in this frame.
bool WasKeyPressed(Key key);

/// For a host whose keys stand in for fingers: called in each `Phase::Input` once this frame's keys are known, and
/// the touches that it reports take effect in the same frame. Its owner takes it back, with null, before it goes.
void SetKeyTouches(std::function<void()> touches);

/// While off, a finger that lands beside another is ignored until it lifts. On at launch.
void SetMultiTouchEnabled(bool enabled);
bool IsMultiTouchEnabled();

/// Raised for each event that passes the multi-touch switch, in order. Widgets get theirs as `PointerReceiver`s.
Signal<const TouchEvent&>& Touched();

}
