/*
 * Joins neighbouring keys with cubic pieces that share a slope where they meet. Strictly rising
 * times keep the divisions by a time span away from zero.
 */
#include "engine/tween/Curve.h"

#include <algorithm>
#include <stdexcept>

Curve::Curve(std::initializer_list<Key> keys) : _keys(keys) {
    if (_keys.empty() || std::ranges::adjacent_find(_keys, std::greater_equal{}, &Key::time) != _keys.end()) {
        throw std::invalid_argument("A curve needs keys in rising order of time");
    }
}

float Curve::Evaluate(float time) const {
    // The first key later than `time`. A curve of one key always leaves below, so `SlopeAt` has
    // two to work with.
    const auto next = static_cast<std::size_t>(std::ranges::upper_bound(_keys, time, {}, &Key::time) - _keys.begin());
    if (next == 0 || next == _keys.size()) {
        return next == 0 ? _keys.front().value : _keys.back().value;
    }
    const Key from = _keys[next - 1];
    const Key to = _keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
    // For keys (0, 0) and (1, 1) both slopes are 1, `bend` is 1 - 2t and the sum is t.
    return from.value + (to.value - from.value) * t * t * (3 - 2 * t) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
    const auto slopeAfter = [this](std::size_t i) {
        return (_keys[i + 1].value - _keys[i].value) / (_keys[i + 1].time - _keys[i].time);
    };
    // At an end key both slopes come from its one segment. Slopes 1 and 3 give 1.5; a peak or
    // trough gives 0.
    const float before = slopeAfter(index == 0 ? 0 : index - 1);
    const float after = slopeAfter(std::min(index, _keys.size() - 2));
    // The harmonic mean is what keeps the curve from overshooting.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}
