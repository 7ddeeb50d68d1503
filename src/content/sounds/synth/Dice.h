#pragma once

#include <cstdint>

namespace Synth {

/// Repeatable chance for synthesis. Clips are rendered on any thread and in any order, so they cannot draw from the
/// game's `Random`. Roll once a statement: the order in which arguments are evaluated differs between compilers.
class Dice {
public:
    explicit Dice(int seed) : _state((static_cast<std::uint32_t>(seed) * 2654435761U + 0x9E3779B9U) | 1U) {}

    float Roll(float low, float high) {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return low + (high - low) * static_cast<float>(_state >> 8) / static_cast<float>(1 << 24);
    }

    int Seed() { return static_cast<int>(Roll(0, 1e6f)); }

private:
    std::uint32_t _state;
};

}
