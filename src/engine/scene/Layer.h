#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

/// A set of layers. A layer is a name; it comes into being when first used, up to 64 of them.
class LayerMask {
public:
    static constexpr std::string_view kDefaultLayer = "Default";

    /// No layer.
    LayerMask() = default;
    LayerMask(std::initializer_list<std::string_view> names);
    static LayerMask All();

    bool Overlaps(LayerMask other) const { return (_bits & other._bits) != 0; }
    LayerMask operator|(LayerMask other) const;
    LayerMask Without(LayerMask other) const;
    friend bool operator==(LayerMask, LayerMask) = default;

private:
    static LayerMask FromBits(std::uint64_t bits);

    std::uint64_t _bits = 0;
};
