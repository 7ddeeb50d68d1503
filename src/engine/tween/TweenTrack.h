#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <optional>
#include <vector>

/// The state behind a `Tween` handle: one change, or a sequence of other tracks.
class TweenTrack final : public Object {
public:
    TweenTrack(Ref<const Object> target, float duration, std::function<Tween::Apply()> begin);

    bool IsActive() const { return !_ended && _target; }
    bool BelongsTo(const Object& target) const { return _target.Get() == &target; }

    /// Plays one frame.
    void Advance();

private:
    friend class Tween;

    struct Step {
        float start;
        std::unique_ptr<TweenTrack> track;
    };

    void Insert(float start, std::unique_ptr<TweenTrack> track);
    double TotalTime() const;
    /// Shows the state at `time` since the track's start, and completes it at its end.
    void Seek(double time);
    void SeekSteps(int loop, double time);
    void Rewind();

    Ref<const Object> _target;
    float _duration; ///< of one loop
    std::function<Tween::Apply()> _begin;
    Tween::Apply _apply;
    std::vector<Step> _steps;
    Ease _ease = Ease::OutQuad;
    std::optional<Curve> _curve;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    float _delay = 0;
    TimeBase _base = TimeBase::Game;
    Action _onComplete;

    long _madeInFrame = Time::Frame();
    double _time = 0;
    int _loop = 0;
    bool _paused = false;
    bool _ended = false;
};
