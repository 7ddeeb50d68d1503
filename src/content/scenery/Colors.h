/*
 * Holds the colours that the scenery shares, as compile-time constants, and a cycle of the bright
 * ones for rows of things such as flags and gondolas.
 */
#pragma once

#include "content/ui/Palette.h"

#include <array>

/// The paints of the fair.
namespace Scenery::Colors {

inline constexpr Color kCream = Color::Hex(0xFFF8EA);
inline constexpr Color kRed = Color::Hex(0xF0504A);
inline constexpr Color kOrange = Color::Hex(0xFF9433);
inline constexpr Color kYellow = Color::Hex(0xFFD23F);
inline constexpr Color kTeal = Color::Hex(0x2FCBB0);
inline constexpr Color kBlue = Color::Hex(0x45A6FF);
inline constexpr Color kPurple = Color::Hex(0xA47BF5);
inline constexpr Color kPink = Color::Hex(0xFF8FC0);
inline constexpr Color kLeaf = Color::Hex(0x46B04A);
inline constexpr Color kPlank = Color::Hex(0xDDA262);
inline constexpr Color kBark = Color::Hex(0x8E5A36);
inline constexpr Color kHay = Color::Hex(0xF9D465);
inline constexpr Color kStone = Color::Hex(0xB9B4C8);
inline constexpr Color kIron = Color::Hex(0x625B7D);
inline constexpr Color kSnow = Color::Hex(0xE3EEFF);
inline constexpr Color kLamplight = Color::Hex(0xFFE08A);

// The order matters, since neighbours in a row take neighbouring entries.
inline constexpr std::array kFestive{kRed, kYellow, kBlue, kPink, kTeal, kOrange, kPurple};

/// The festive colours in turn, for any index from 0 up.
constexpr Color Festive(int index) {
    // The remainder starts the cycle over: 7 gives red again and 8 yellow. A negative index would
    // still land inside the array, but out of turn.
    return kFestive[static_cast<std::size_t>(index) % kFestive.size()];
}

}
