#pragma once

#include "engine/animation/AnimationClip.h"

/// Where one clip stands on one player. It lasts as long as the player.
class ClipState {
public:
    explicit ClipState(ClipPtr clip) : _clip(std::move(clip)) {}

    const ClipPtr& Clip() const { return _clip; }
    /// Seconds played. It counts on past the clip's end, looping or not.
    float Time() const { return _time; }
    float NormalizedTime() const { return _time / _clip->Length(); }
    /// Its share of the pose, from 0 to 1.
    float Weight() const { return _weight; }

    /// Passes over events without announcing them.
    void SetTime(float seconds) { _time = seconds; }
    /// Calls `onEnd` when the clip ends (a looping one, at the end of each round), until any clip is played next.
    void OnEnd(Action onEnd) { _onEnd = std::move(onEnd); }

private:
    friend class ClipMixer;

    ClipPtr _clip;
    float _time = 0;
    float _weight = 0;
    Action _onEnd;
    /// The channel of each of the clip's lines; empty until the clip is first sampled.
    std::vector<std::size_t> _channels;
};
