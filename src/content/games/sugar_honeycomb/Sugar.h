#pragma once

#include "content/games/sugar_honeycomb/Designs.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace MiniGame::SugarHoneycomb {

inline constexpr Color kCaramel = Color::Hex(0xF0A23A);
inline constexpr Color kPaleSugar = Color::Hex(0xFFE2A0);
inline constexpr Color kStamp = Color::Hex(0xC06E1C);
inline constexpr Color kBurntSugar = Color::Hex(0x55250C);

/// One repeat of the material's texture, laid on from above.
inline constexpr float kSugarTile = 2.1f * kCandyRadius;
/// Bubbly, golden at the origin and toasted towards the candy's edge.
Material SugarMaterial();

/// The candy in its open tin, for the picker. It is drawn once.
Sprite PreviewOf(const Design& design);

}
