/*
 * In the Animation phase, steps the mixers that are active and not suspended. A step shifts weight
 * towards the current clip, moves on the clips that have weight, sums their samples in the
 * blender, applies the pose and then announces what the current clip passed. `FadeTo` counts up
 * `_plays`, by which a step under way notices that a setter or listener played something.
 */
#include "engine/animation/ClipMixer.h"

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/core/RefList.h"

class AnimationSystem final : public System {
public:
    RefList<ClipMixer> mixers;

private:
    void Run(Phase phase) override {
        if (phase != Phase::Animation) {
            return;
        }
        mixers.ForEach([](ClipMixer& mixer) {
            if (mixer.IsActiveAndEnabled() && !App::Suspends(mixer)) {
                // While the app is paused, a mixer that still runs does so on real time, whatever
                // its own time base.
                const TimeBase base = App::IsPaused() ? TimeBase::Real : mixer._timeBase;
                Guarded([&] { mixer.Advance(Time::Delta(base) * mixer._speed); });
            }
        });
    }
};

void ClipMixer::OnAttach() {
    System::Get<AnimationSystem>().mixers.Add(*this);
}

ClipState& ClipMixer::FadeTo(const ClipPtr& clip, float fadeSeconds) {
    if (!clip) {
        throw std::invalid_argument(GetEntity().Name() + " was given no clip to play");
    }
    auto found = std::ranges::find(_states, clip, &ClipState::_clip);
    if (found == _states.end()) {
        found = _states.insert(found, std::make_unique<ClipState>(clip));
    }
    // The first clip has nothing to fade from, so it gets full weight at once.
    _fadeSeconds = _current ? fadeSeconds : 0;
    if (_current) {
        _current->_onEnd = {};
    }
    _current = found->get();
    // A clip still fading out keeps its time and weight, and fades back in from there.
    if (_current->_weight == 0) {
        _current->_time = 0;
    }
    ++_plays;
    Fade(0);
    return *_current;
}

void ClipMixer::Advance(float seconds) {
    if (!_current) {
        return;
    }
    ClipState& current = *_current;
    const float from = current._time;
    const unsigned plays = _plays;
    Fade(seconds);
    for (const auto& state : _states) {
        if (state->_weight > 0) {
            state->_time += seconds;
            Sample(*state);
        }
    }
    _blender.Apply();
    // A setter run by `Apply` may have played a clip, and then `current` must not announce.
    if (plays == _plays) {
        Announce(current, from, current._time);
    }
}

// Keeps the sum of the weights at 1. With 0.25 on the current clip and 0.75 on another, a step of
// 0.25 gives 0.5, and the other keeps 0.5 / 0.75 of its weight, also 0.5.
void ClipMixer::Fade(float seconds) {
    const float before = _current->_weight;
    const float after = _fadeSeconds > 0 ? std::min(before + seconds / _fadeSeconds, 1.0f) : 1;
    const float othersKeep = after < 1 ? (1 - after) / (1 - before) : 0;
    for (const auto& state : _states) {
        state->_weight *= othersKeep;
    }
    _current->_weight = after;
}

void ClipMixer::Sample(ClipState& state) {
    const AnimationClip& clip = *state._clip;
    if (state._channels.empty()) {
        state._channels = _blender.Bind(clip, GetEntity());
    }
    const float time = clip.IsLooping() ? std::fmod(state._time, clip.Length()) : std::min(state._time, clip.Length());
    for (std::size_t i = 0; i < state._channels.size(); ++i) {
        _blender.Add(state._channels[i], clip.Lines()[i].track(time), state._weight);
    }
}

// Covers `from` up to but not including `to`, so a time on the edge of two frames is announced
// once. The rounds start one early: with a clip of 2 seconds and `from` at 4, the end of round 1
// falls at 4 and is still due.
void ClipMixer::Announce(ClipState& state, float from, float to) {
    const AnimationClip& clip = *state._clip;
    const unsigned plays = _plays;
    const auto passes = [&](float time) { return plays == _plays && from <= time && time < to; };
    const auto roundAt = [&](float time) { return clip.IsLooping() ? static_cast<int>(time / clip.Length()) : 0; };
    for (int round = std::max(roundAt(from) - 1, 0); round <= roundAt(to); ++round) {
        const float start = static_cast<float>(round) * clip.Length();
        for (const AnimationClip::Cue& event : clip.Events()) {
            if (passes(start + event.time)) {
                onEvent(event.name);
            }
        }
        if (passes(start + clip.Length())) {
            // A copy, because the callback usually plays a clip, which drops it.
            const Action onEnd = state._onEnd;
            onEnd();
        }
    }
}
