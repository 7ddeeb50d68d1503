#pragma once

#include <initializer_list>
#include <vector>

/// An authored curve through keys: smooth, never overshooting them, and level before the first and after the last.
class Curve {
public:
    struct Key {
        float time, value;
    };

    /// The straight line from (0, 0) to (1, 1).
    Curve() : Curve({{0, 0}, {1, 1}}) {}
    /// At least one key, in rising order of time.
    Curve(std::initializer_list<Key> keys);

    float Evaluate(float time) const;
    float Duration() const { return _keys.back().time; }

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> _keys;
};
