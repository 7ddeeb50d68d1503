#pragma once

#include "engine/animation/ClipState.h"
#include "engine/animation/PoseBlender.h"
#include "engine/core/Time.h"

/// What `ClipPlayer` and `Animator` share: one current clip that fades in while all others fade out. A disabled mixer
/// stands still and leaves its targets alone.
class ClipMixer : public Component {
public:
    /// The events of the current clip, by name. Clips that are fading out announce none.
    Signal<std::string_view> onEvent;

    float Speed() const { return _speed; }
    /// 1 is the clips' own pace and 0 holds them. Not below 0.
    void SetSpeed(float speed) { _speed = std::max(speed, 0.0f); }

    /// Moves on by `seconds`, poses the targets, then announces events and ends. The engine calls it every frame.
    virtual void Advance(float seconds);

protected:
    ClipMixer(TimeBase timeBase, float speed) : _timeBase(timeBase), _speed(speed) {}

    void OnAttach() override;

    /// Makes `clip` current and drops the end callback. `fadeSeconds` is what a fade from nothing to full weight
    /// takes, so one that starts part of the way is shorter. A clip that has no weight starts at time 0.
    ClipState& FadeTo(const ClipPtr& clip, float fadeSeconds);
    ClipState* CurrentClipState() const { return _current; }
    bool IsFading() const { return _current && _current->_weight < 1; }

private:
    friend class AnimationSystem;

    void Fade(float seconds);
    void Sample(ClipState& state);
    void Announce(ClipState& state, float from, float to);

    TimeBase _timeBase;
    float _speed;
    std::vector<std::unique_ptr<ClipState>> _states;
    ClipState* _current = nullptr;
    float _fadeSeconds = 0;
    /// Counts the calls of `FadeTo`, so that announcing can stop when a listener plays something.
    unsigned _plays = 0;
    PoseBlender _blender;
};
