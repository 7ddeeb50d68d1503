#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <stdexcept>

/// A stream of random numbers that is the same on every platform for the same seed.
/// Rules draw from the `Random` functions. A stream of one's own suits scenery that must look the same each time.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// In [0, 1).
    float Value();
    float Range(float min, float max);
    /// `max` is left out; `min` when the range is empty.
    int Range(int min, int max);
    bool Chance(float probability) { return Value() < probability; }
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    /// An index into `items`, which must not be empty.
    template <class Items>
    std::size_t Index(const Items& items) {
        if (std::empty(items)) {
            throw std::out_of_range("Random draw from an empty list");
        }
        return Next() % std::size(items);
    }

    template <class Items>
    decltype(auto) Pick(Items& items) {
        return std::begin(items)[Index(items)];
    }

private:
    std::uint64_t _state;
};

/// The app's one source of chance, seeded at launch.
namespace Random {

RandomStream& Stream();

inline float Value() {
    return Stream().Value();
}
inline float Range(float min, float max) {
    return Stream().Range(min, max);
}
/// `max` is left out.
inline int Range(int min, int max) {
    return Stream().Range(min, max);
}
inline bool Chance(float probability) {
    return Stream().Chance(probability);
}
inline Vec2 InsideUnitCircle() {
    return Stream().InsideUnitCircle();
}
inline Vec3 InsideUnitSphere() {
    return Stream().InsideUnitSphere();
}
inline Vec3 OnUnitSphere() {
    return Stream().OnUnitSphere();
}

template <class Items>
decltype(auto) Pick(Items& items) {
    return Stream().Pick(items);
}

/// Draws an item and removes it from `items`; the others keep their order.
template <class Items>
auto Take(Items& items) {
    const auto drawn = std::next(items.begin(), static_cast<std::ptrdiff_t>(Stream().Index(items)));
    auto item = std::move(*drawn);
    items.erase(drawn);
    return item;
}

}
