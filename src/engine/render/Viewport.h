#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

/// What fills a window around the game's screen.
inline constexpr Color kBarColor = Color::Hex(0x2B1D3A);

/// The part of a window that is the game's screen, in whole pixels from the bottom left. A window wider than a tablet
/// or narrower than a phone gets bars, since menus and cameras are made for the shapes in between.
Rect ViewportIn(Vec2 window);
