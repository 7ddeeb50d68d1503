#pragma once

#include <array>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Mora::Linq {

/// A 128-bit decimal number: a sign, a 96-bit coefficient and a power-of-ten scale from 0 to 28.
///
/// A result keeps as many digits as fit and is rounded half to even; one that then exceeds `MaxValue` in magnitude
/// raises `OverflowError`. Numbers compare and hash by value: 1.0 equals 1.00, though each keeps its scale.
class Decimal {
public:
    static constexpr int kMaxScale = 28;

    constexpr Decimal() = default;

    template <std::signed_integral Integer>
    constexpr Decimal(Integer value) : _negative(value < 0) {
        const auto bits = static_cast<std::uint64_t>(value);
        const std::uint64_t magnitude = _negative ? 0 - bits : bits;
        _coefficient = {static_cast<std::uint32_t>(magnitude), static_cast<std::uint32_t>(magnitude >> 32), 0};
    }

    /// Reads a text such as "-12.50" exactly. Raises `std::invalid_argument` for any other form and `OverflowError`
    /// for more digits than a decimal holds.
    static Decimal Parse(std::string_view text);

    /// 79,228,162,514,264,337,593,543,950,335.
    static Decimal MaxValue();
    static Decimal MinValue() { return -MaxValue(); }

    /// The number of digits after the point.
    int Scale() const { return _scale; }
    std::string ToString() const;
    std::size_t Hash() const;

    Decimal operator-() const;
    /// The sum has the larger scale of the two, where its digits fit.
    Decimal& operator+=(const Decimal& other);
    /// Raises `std::domain_error` for a divisor of zero.
    Decimal& operator/=(const Decimal& divisor);

    friend Decimal operator+(Decimal a, const Decimal& b) { return a += b; }
    friend Decimal operator/(Decimal a, const Decimal& b) { return a /= b; }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b) { return std::is_eq(a <=> b); }

private:
    class Wide;

    /// The decimal nearest to `magnitude` / 10^`scale`. `inexact` tells that non-zero digits follow the magnitude.
    static Decimal Round(Wide magnitude, int scale, bool negative, bool inexact);
    /// The coefficient at a scale that is no smaller than the number's own.
    Wide CoefficientAt(int scale) const;

    std::array<std::uint32_t, 3> _coefficient{};
    std::uint8_t _scale = 0;
    /// Never set on zero.
    bool _negative = false;
};

}

template <>
struct std::hash<Mora::Linq::Decimal> {
    std::size_t operator()(const Mora::Linq::Decimal& value) const { return value.Hash(); }
};
