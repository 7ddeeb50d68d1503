#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Synth {

/// A value that changes over a sound: a constant, or straight lines through evenly spaced points, as in
/// `{400, 900, 300}` for a pitch that rises and falls.
class Curve {
public:
    Curve(float constant) : _points{constant, constant} {}
    /// Two points or more.
    Curve(std::initializer_list<float> points) : _points(points) {}

    /// `progress` runs from 0 to 1.
    float At(float progress) const {
        const float position = progress * static_cast<float>(_points.size() - 1);
        const std::size_t index = std::min(static_cast<std::size_t>(position), _points.size() - 2);
        return _points[index] + (_points[index + 1] - _points[index]) * (position - static_cast<float>(index));
    }

    Curve operator*(float factor) const {
        Curve scaled = *this;
        for (float& point : scaled._points) {
            point *= factor;
        }
        return scaled;
    }

private:
    std::vector<float> _points;
};

}
