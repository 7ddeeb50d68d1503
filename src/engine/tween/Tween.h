#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/tasks/Routine.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

class Entity;
class TweenTrack;

enum class LoopType {
    Restart,
    Yoyo,
    Incremental, ///< each loop goes on from where the last one ended
};

/// A handle to a change over time. A tween plays from the next frame on, on game time and eased out-quadratically
/// unless told otherwise, and reads its start value when it first moves. It belongs to its target: it goes on while
/// the target is inactive, and ends without completing when the target is destroyed. An ended or empty handle
/// ignores every call.
class Tween {
public:
    static constexpr int kForever = -1;

    /// Sets the target to its state at an eased progress: 0 is the start and 1 the end.
    using Apply = std::function<void(float)>;

    Tween() = default;

    /// The general form. `begin` reads the start values and answers how to apply a progress.
    static Tween Custom(Ref<const Object> target, float seconds, std::function<Apply()> begin);

    /// Hands `set` the values from `from` to `to`. `set` may use `target` freely.
    template <class T, class Set>
    static Tween Value(Ref<const Object> target, T from, T to, float seconds, Set set) {
        return Custom(target, seconds, [=]() -> Apply { return [=](float t) { set(Lerp(from, to, t)); }; });
    }

    /// Any property with a getter and a setter: `Tween::To(image, &Image::Fill, &Image::SetFill, 1.0f, 2)`.
    template <class Target, class Get, class Set, class T>
    static Tween To(Ref<Target> target, Get get, Set set, T to, float seconds) {
        return Custom(target, seconds, [=]() -> Apply {
            return [=, from = T(std::invoke(get, *target))](float t) { std::invoke(set, *target, Lerp(from, to, t)); };
        });
    }

    static Tween Move(Ref<Entity> target, Vec3 to, float seconds);
    /// These leave the other two coordinates to whoever else moves the target.
    static Tween MoveX(Ref<Entity> target, float to, float seconds);
    static Tween MoveY(Ref<Entity> target, float to, float seconds);
    static Tween MoveZ(Ref<Entity> target, float to, float seconds);
    static Tween LocalMove(Ref<Entity> target, Vec3 to, float seconds);
    static Tween LocalMoveX(Ref<Entity> target, float to, float seconds);
    static Tween LocalMoveY(Ref<Entity> target, float to, float seconds);
    static Tween LocalMoveZ(Ref<Entity> target, float to, float seconds);
    /// These two take the shorter way round.
    static Tween Rotate(Ref<Entity> target, Quat to, float seconds);
    static Tween LocalRotate(Ref<Entity> target, Quat to, float seconds);
    /// Turns about its own axes by Euler angles of any size.
    static Tween LocalRotateBy(Ref<Entity> target, Vec3 degrees, float seconds);
    static Tween Scale(Ref<Entity> target, Vec3 to, float seconds);
    static Tween Scale(Ref<Entity> target, float to, float seconds) { return Scale(target, Vec3{to}, seconds); }
    /// To `to` in `jumps` arcs, each rising `power` above the straight line. Linear unless told otherwise.
    static Tween Jump(Ref<Entity> target, Vec3 to, float power, int jumps, float seconds);

    /// A delayed call that belongs to `owner`.
    static Tween After(Ref<const Object> owner, float seconds, std::function<void()> call);

    /// An empty timeline, to be filled at once. Its loops start over (`LoopType::Restart`).
    static Tween Sequence(Ref<const Object> owner);
    /// Puts a newly made tween at the end of this sequence, which takes it over.
    Tween Append(Tween next) const;
    /// Plays a newly made tween beside the one appended last.
    Tween Join(Tween beside) const;
    Tween AppendInterval(float seconds) const;
    /// `call` may use the sequence's owner freely.
    Tween AppendCall(std::function<void()> call) const;

    Tween SetEase(Ease ease) const;
    Tween SetEase(Curve curve) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetDelay(float seconds) const;
    Tween OnRealTime() const;
    Tween OnComplete(Action action) const;

    /// Neither completed nor killed; it may be paused.
    bool IsActive() const;
    void Pause() const;
    void Play() const;
    /// Ends it where it stands, without completing.
    void Kill() const;
    static void KillAll(const Object& target);

    /// `co_await tween.Ended()` waits until it has completed or been killed.
    Routine Ended() const;

private:
    explicit Tween(Ref<TweenTrack> track) : _track(track) {}

    template <class Field, class T>
    Tween With(Field TweenTrack::*field, T value) const;

    Ref<TweenTrack> _track;
};
