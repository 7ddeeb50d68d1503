#pragma once

#include "engine/core/Color.h"

/// The colours that screens and stages share.
namespace Palette {

inline constexpr Color kInk = Color::Hex(0x2B1D3A);   ///< outlines, and text on light
inline constexpr Color kPaper = Color::Hex(0xFFF6E0); ///< cards
inline constexpr Color kPaperShade = Color::Hex(0xF0DDB4);
inline constexpr Color kSkyTop = Color::Hex(0x4DB8FF);
inline constexpr Color kHorizon = Color::Hex(0xD9F2FF);
inline constexpr Color kGrass = Color::Hex(0x7BD14B);
inline constexpr Color kSand = Color::Hex(0xF2D39A);
inline constexpr Color kWood = Color::Hex(0xB9773F);

inline constexpr Color kGo = Color::Hex(0x4CC94F);    ///< go, confirm
inline constexpr Color kVideo = Color::Hex(0x8B5CF6); ///< video offers
inline constexpr Color kCoin = Color::Hex(0xFFC531);  ///< coins, rewards
inline constexpr Color kDanger = Color::Hex(0xF0443A);
inline constexpr Color kNeutral = Color::Hex(0x2F9BFF);
inline constexpr Color kGrey = Color::Hex(0xA9A3B8); ///< off, locked, declined

}
