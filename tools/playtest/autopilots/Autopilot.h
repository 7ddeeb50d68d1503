#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <string_view>

namespace Playtest {

enum class Goal { Win, Lose };

/// Plays one round of one game. It may read the world as a player sees it, but it acts only through touches and uses
/// no video. It must cope with taking over in mid-round, as after a revive.
class Autopilot {
public:
    /// Its fingers are this one and the next.
    static constexpr int kFirstFinger = 100;

    explicit Autopilot(Goal goal);
    Autopilot(const Autopilot&) = delete;
    Autopilot& operator=(const Autopilot&) = delete;
    virtual ~Autopilot() { LetGo(); }

    /// Before each frame. It keeps its hands off while the round is paused.
    void Step();
    /// Lifts its fingers.
    void LetGo();
    /// Whether it was made for the running round and this goal.
    bool IsPlaying(Goal goal) const;

protected:
    /// Looks, and decides what the fingers do in the coming frame.
    virtual void Act() = 0;

    bool WantsToWin() const { return _goal == Goal::Win; }

    /// Whether a touch would reach that button now.
    static bool Sees(std::string_view button);
    /// Keeps one finger on the joystick; a length of 1 is full tilt, and zero lifts the finger.
    void Steer(Vec2 direction);
    /// With the other finger. Both answer false, and do nothing, when the button is out of reach or that finger is
    /// still down. A tap lifts in the next frame.
    bool Tap(std::string_view button);
    bool Hold(std::string_view button);
    void Release();

private:
    Goal _goal;
    Ref<const Object> _round;
    bool _steering = false;
    enum class Finger { Up, Tapping, Holding } _finger = Finger::Up;
    Vec2 _fingerAt;
};

}
