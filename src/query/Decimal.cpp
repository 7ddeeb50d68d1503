/*
 * Computes on unsigned 192-bit integers, with the sign kept apart, and brings each result back to
 * a 96-bit coefficient. Where two numbers must share a scale, `CoefficientAt` first widens and
 * multiplies their coefficients. Parsing, negation, addition and division then pass a raw
 * magnitude, scale and sign to `Round`, which settles the final digits and scale and clears the
 * sign of zero.
 */
#include "query/Decimal.h"

#include "query/Errors.h"

#include <algorithm>

namespace Mora::Linq {

// Three 4-byte limbs, the scale and the sign take 14 bytes, which alignment pads to 16.
static_assert(sizeof(Decimal) == 16);

/// An unsigned 192-bit integer, which holds the sum of any two coefficients multiplied by 10^28.
class Decimal::Wide {
public:
    using Coefficient = decltype(Decimal::_coefficient);

    static constexpr int kLimbBits = 32;
    static constexpr int kCoefficientBits = 96;

    Wide() = default;
    explicit Wide(const Coefficient& low) : _limbs{low[0], low[1], low[2]} {}

    // The upper three limbs are dropped silently, so `FitsCoefficient` has to hold first.
    Coefficient ToCoefficient() const { return {_limbs[0], _limbs[1], _limbs[2]}; }
    bool FitsCoefficient() const { return (_limbs[3] | _limbs[4] | _limbs[5]) == 0; }
    bool IsZero() const { return *this == Wide(); }
    std::uint32_t Bit(int position) const { return (_limbs[position / kLimbBits] >> (position % kLimbBits)) & 1; }

    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend) {
        std::uint64_t carry = addend;
        for (std::uint32_t& limb : _limbs) {
            // The 64-bit carry cannot overflow: the largest product of two limbs plus the largest
            // carry is still below 2^64. A carry out of the top limb is lost.
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= kLimbBits;
        }
    }

    /// Divides by ten and answers the remainder.
    std::uint32_t DropDigit() {
        std::uint64_t remainder = 0;
        for (auto limb = _limbs.rbegin(); limb != _limbs.rend(); ++limb) {
            // The remainder is below 10, so the dividend is below 10 * 2^32 and its quotient fits
            // one limb.
            const std::uint64_t dividend = (remainder << kLimbBits) | *limb;
            *limb = static_cast<std::uint32_t>(dividend / 10);
            remainder = dividend % 10;
        }
        return static_cast<std::uint32_t>(remainder);
    }

    void Add(const Wide& other) {
        std::uint64_t carry = 0;
        for (std::size_t i = 0; i < _limbs.size(); ++i) {
            carry += std::uint64_t{_limbs[i]} + other._limbs[i];
            _limbs[i] = static_cast<std::uint32_t>(carry);
            carry >>= kLimbBits;
        }
    }

    /// `other` is no larger than this number.
    void Subtract(const Wide& other) {
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < _limbs.size(); ++i) {
            // The sum needs 64 bits: a limb of 2^32 - 1 plus a borrow would wrap to 0 in 32 bits
            // and lose the borrow.
            const std::uint64_t taken = other._limbs[i] + borrow;
            borrow = _limbs[i] < taken ? 1 : 0;
            _limbs[i] = static_cast<std::uint32_t>(_limbs[i] - taken);
        }
    }

    friend bool operator==(const Wide&, const Wide&) = default;

    friend std::strong_ordering operator<=>(const Wide& a, const Wide& b) {
        // Limbs are stored lowest first, so the comparison runs from the back.
        return std::lexicographical_compare_three_way(a._limbs.rbegin(), a._limbs.rend(), b._limbs.rbegin(),
                                                      b._limbs.rend());
    }

private:
    std::array<std::uint32_t, 6> _limbs{};
};

Decimal Decimal::Parse(std::string_view text) {
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative ? 1 : 0);
    const std::size_t point = text.find('.');
    const bool hasPoint = point != std::string_view::npos;
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction = hasPoint ? text.substr(point + 1) : std::string_view();

    const auto isDigits = [](std::string_view digits) {
        return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    };
    if (!isDigits(whole) || (hasPoint && !isDigits(fraction))) {
        throw std::invalid_argument("The text is not a decimal number.");
    }
    // Trailing zeros count as well: 29 digits after the point overflow even if all are 0.
    if (fraction.size() > kMaxScale) {
        throw OverflowError();
    }

    Wide magnitude;
    // Both runs of digits feed one integer, and the point survives only as the scale: "-12.50"
    // becomes 1250 at scale 2.
    for (const std::string_view digits : {whole, fraction}) {
        for (const char digit : digits) {
            magnitude.MultiplyAdd(10, static_cast<std::uint32_t>(digit - '0'));
            // Testing after each digit keeps the magnitude far below 192 bits, however long the
            // text is.
            if (!magnitude.FitsCoefficient()) {
                throw OverflowError();
            }
        }
    }
    return Round(magnitude, static_cast<int>(fraction.size()), negative, false);
}

Decimal Decimal::MaxValue() {
    Decimal largest;
    largest._coefficient.fill(UINT32_MAX);
    return largest;
}

std::string Decimal::ToString() const {
    std::string text;
    Wide rest(_coefficient);
    // Digits come out lowest first, so the text is built backwards. Running through place `_scale`
    // supplies the leading zeros: 5 at scale 2 gives "50.0", reversed to "0.05".
    for (int place = 0; place <= _scale || !rest.IsZero(); ++place) {
        if (place == _scale && place > 0) {
            text += '.';
        }
        text += static_cast<char>('0' + rest.DropDigit());
    }
    if (_negative) {
        text += '-';
    }
    std::reverse(text.begin(), text.end());
    return text;
}

std::size_t Decimal::Hash() const {
    // Equal values have equal coefficients at one scale. The low bits are all zero there, so every limb is mixed in.
    const Wide aligned = CoefficientAt(kMaxScale);
    // The six limbs fill a `Wide` without padding, so equal values present equal bytes.
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(&aligned), sizeof aligned}) + _negative;
}

Decimal Decimal::operator-() const {
    // Going through `Round` keeps a negated zero unsigned, which comparison and hashing rely on.
    return Round(Wide(_coefficient), _scale, !_negative, false);
}

Decimal& Decimal::operator+=(const Decimal& other) {
    const int scale = std::max(_scale, other._scale);
    Wide larger = CoefficientAt(scale);
    Wide smaller = other.CoefficientAt(scale);
    bool negative = _negative;
    // `Subtract` needs the larger magnitude first, and the result takes that number's sign: 1.5 +
    // -2.25 becomes 225 - 150 = 75 at scale 2, negative, so -0.75.
    if (larger < smaller) {
        std::swap(larger, smaller);
        negative = other._negative;
    }
    if (_negative == other._negative) {
        larger.Add(smaller);
    } else {
        larger.Subtract(smaller);
    }
    return *this = Round(larger, scale, negative, false);
}

Decimal& Decimal::operator/=(const Decimal& divisor) {
    const Wide numerator(_coefficient);
    const Wide denominator(divisor._coefficient);
    if (denominator.IsZero()) {
        throw std::domain_error("A decimal was divided by zero.");
    }

    Wide quotient;
    Wide remainder;
    // One step of long division. The remainder is below the denominator beforehand, so the count
    // stays below the base and is a single digit of the quotient.
    const auto bringDown = [&](std::uint32_t base, std::uint32_t digit) {
        remainder.MultiplyAdd(base, digit);
        std::uint32_t times = 0;
        for (; remainder >= denominator; ++times) {
            remainder.Subtract(denominator);
        }
        quotient.MultiplyAdd(base, times);
    };

    // Long division: in binary through the coefficient, then in decimal until the quotient is exact or has one digit
    // more than can be kept, which decides the rounding.
    for (int bit = Wide::kCoefficientBits - 1; bit >= 0; --bit) {
        bringDown(2, numerator.Bit(bit));
    }
    int scale = _scale - divisor._scale;
    // `Round` takes no scale below 0, so a negative one is worked up first, even with no
    // remainder: 6 / 0.5 starts as 6 / 5 at scale -1, giving 1 remainder 1, and one step makes it
    // 12 at scale 0.
    for (; scale < 0 || (!remainder.IsZero() && scale <= kMaxScale && quotient.FitsCoefficient()); ++scale) {
        bringDown(10, 0);
    }
    return *this = Round(quotient, scale, _negative != divisor._negative, !remainder.IsZero());
}

std::weak_ordering operator<=>(const Decimal& a, const Decimal& b) {
    // Zero carries no sign, so differing signs settle the order without the magnitudes.
    if (a._negative != b._negative) {
        return b._negative <=> a._negative;
    }
    const int scale = std::max(a._scale, b._scale);
    const std::strong_ordering byMagnitude = a.CoefficientAt(scale) <=> b.CoefficientAt(scale);
    return a._negative ? 0 <=> byMagnitude : byMagnitude; // NOLINT(modernize-use-nullptr): this 0 is no pointer
}

Decimal Decimal::Round(Wide magnitude, int scale, bool negative, bool inexact) {
    std::uint32_t dropped = 0;
    for (; scale >= 0; --scale) {
        // A dropped 5 with nothing after it is a tie and goes to the even neighbour: 25 becomes 2
        // and 35 becomes 4. The first pass has dropped nothing and never rounds up, so an inexact
        // magnitude must arrive with a digit too many, as division ensures.
        const bool roundsUp = dropped > 5 || (dropped == 5 && (inexact || magnitude.Bit(0) == 1));
        // Each pass rounds a copy of the cut digits, never an already rounded number: 349 cut by
        // two digits gives 3, whereas rounding twice would go by way of 35 to 4.
        Wide rounded = magnitude;
        rounded.MultiplyAdd(1, roundsUp ? 1 : 0);
        // The rounded copy is tested because rounding up can carry past 96 bits, which costs one
        // more digit.
        if (scale <= kMaxScale && rounded.FitsCoefficient()) {
            Decimal result;
            result._coefficient = rounded.ToCoefficient();
            result._scale = static_cast<std::uint8_t>(scale);
            result._negative = negative && !rounded.IsZero();
            return result;
        }
        inexact = inexact || dropped != 0;
        dropped = magnitude.DropDigit();
    }
    // Even without any digits after the point the number is too large.
    throw OverflowError();
}

Decimal::Wide Decimal::CoefficientAt(int scale) const {
    Wide coefficient(_coefficient);
    for (int i = _scale; i < scale; ++i) {
        coefficient.MultiplyAdd(10, 0);
    }
    return coefficient;
}

}
