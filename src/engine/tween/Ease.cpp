/*
 * Finds the family's In curve and mirrors it for Out and InOut. Between the ends a result can
 * leave 0 to 1, since two families dip below 0.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>

namespace {

// Four parabolas that meet at 1: at t = 2 / 2.75 the second gives 0.25 + 0.75, the third 0.0625 +
// 0.9375.
float OutBounce(float t) {
    constexpr float kSpan = 2.75f;
    const auto arc = [t](float centre, float top) { return (t * kSpan - centre) * (t * kSpan - centre) + top; };
    if (t < 1 / kSpan) {
        return arc(0, 0);
    }
    if (t < 2 / kSpan) {
        return arc(1.5f, 0.75f);
    }
    return t < 2.5f / kSpan ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The In form of each family, in the enum's order; Out and InOut are its mirror images.
constexpr std::array<float (*)(float), 7> kFamilies{
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * kTau / 3); },
    [](float t) { return 1 - OutBounce(1 - t); },
};

}

float Eased(Ease ease, float t) {
    // The ends are answered here because the sine family is about 0.0005 off at 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) {
        return Clamp01(t);
    }
    // Three forms to a family: index 4 is family 1, `t * t`, in its Out form.
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}
