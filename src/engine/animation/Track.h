#pragma once

#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <stdexcept>
#include <vector>

/// A value over the seconds of a clip: any function of time, or `Keys`.
template <class T>
using Track = std::function<T(float seconds)>;

template <class T>
struct Keyframe {
    float time;
    T value;
    /// How the value arrives at this key.
    Ease ease = Ease::InOutSine;
};

/// `Keys({{0, 0}, {0.3f, 1, Ease::OutBack}})` or `Keys<Vec3>(...)`: at least one key, in order of time. The track is
/// level before the first and after the last; two keys at one time make a step.
template <class T = float>
Track<T> Keys(std::vector<Keyframe<T>> keys) {
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &Keyframe<T>::time)) {
        throw std::invalid_argument("A track needs keys in order of time");
    }
    return [keys = std::move(keys)](float seconds) -> T {
        const auto to = std::ranges::upper_bound(keys, seconds, {}, &Keyframe<T>::time);
        if (to == keys.begin() || to == keys.end()) {
            return to == keys.begin() ? keys.front().value : keys.back().value;
        }
        const auto from = std::prev(to);
        return Lerp(from->value, to->value, Eased(to->ease, InverseLerp(from->time, to->time, seconds)));
    };
}

/// A track that holds one value.
template <class T>
Track<T> Constant(T value) {
    return [value](float) { return value; };
}
