#pragma once

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

/// The base of the show and hide tweens of single widgets. They run on game time, always from the opposite end,
/// and end with the component.
class AnimationUI : public Component {
public:
    static constexpr float kDefaultDuration = 0.25f;

    virtual void Show() = 0;
    virtual void Hide() = 0;

    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds; }
    /// The tween last started.
    Tween Tweener() const { return _tweener; }
    void SetTweener(Tween tweener) { _tweener = tweener; }

protected:
    AnimationUI(float duration, Ease ease) : _duration(duration), _ease(ease) {}

    /// Hands `set` the start value now and the others as time goes. An earlier tween is not stopped.
    template <class T, class Set>
    void Play(T from, T to, Set set) {
        set(from);
        _tweener = Tween::Value(this, from, to, _duration, set).SetEase(_ease);
    }

private:
    float _duration;
    Ease _ease;
    Tween _tweener;
};
