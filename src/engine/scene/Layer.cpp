/*
 * Gives each layer name a bit in one table for the whole program, in order of first use, and
 * builds masks from those bits.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Names are not removed, so a bit keeps its meaning: the third name gets index 2 and bit 4. A 65th
// name throws.
std::uint64_t BitOf(std::string_view name) {
    static std::vector<std::string> names;
    auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        if (names.size() == 64) {
            throw std::length_error("Too many layers");
        }
        found = names.emplace(names.end(), name);
    }
    return std::uint64_t{1} << (found - names.begin());
}

}

LayerMask::LayerMask(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        _bits |= BitOf(name);
    }
}

LayerMask LayerMask::All() {
    // This also covers layers whose names have yet to be used.
    return FromBits(~std::uint64_t{0});
}

LayerMask LayerMask::operator|(LayerMask other) const {
    return FromBits(_bits | other._bits);
}

LayerMask LayerMask::Without(LayerMask other) const {
    return FromBits(_bits & ~other._bits);
}

LayerMask LayerMask::FromBits(std::uint64_t bits) {
    LayerMask mask;
    mask._bits = bits;
    return mask;
}
