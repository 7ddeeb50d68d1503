/*
 * Turns the steps of a seeded 64-bit state into floats, ints and points. Each draw advances that
 * state through Next, so the number and order of draws decide all later results.
 */
#include "engine/core/Random.h"

std::uint64_t RandomStream::Next() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15U;
    bits = (bits ^ (bits >> 30U)) * 0xBF58476D1CE4E5B9U;
    bits = (bits ^ (bits >> 27U)) * 0x94D049BB133111EBU;
    return bits ^ (bits >> 31U);
}

float RandomStream::Value() {
    // A float holds 24 bits exactly, so the largest result is 1 - 2^-24 and nothing rounds up to
    // 1.
    return static_cast<float>(Next() >> 40U) * 0x1p-24f;
}

float RandomStream::Range(float min, float max) {
    return Lerp(min, max, Value());
}

int RandomStream::Range(int min, int max) {
    if (max <= min) {
        return min;
    }
    // Widened first, because max - min can overflow an int.
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomStream::InsideUnitCircle() {
    // Drawn in a statement of its own: the operands of a product may be evaluated in either order,
    // which would swap the draws.
    const float angle = Range(0.0f, kTau);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return OnUnitCircle(angle) * std::sqrt(Value());
}

Vec3 RandomStream::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // The cube root does the same for volume.
    return direction * std::cbrt(Value());
}

Vec3 RandomStream::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even height gives an even spread.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, kTau);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomStream& Random::Stream() {
    static RandomStream stream;
    return stream;
}
