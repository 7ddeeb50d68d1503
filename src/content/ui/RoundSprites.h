#pragma once

#include "engine/render/Sprite.h"

namespace Kit {

/// The radius of both sprites' corners, at a border scale of 1.
inline constexpr float kDrawnRadius = 60;

/// White, to be tinted and nine-sliced.
inline Sprite RoundBox() {
    return Sprite::Load("sprites/round.svg").WithBorder(kDrawnRadius + 1);
}

/// The same shape as a sheen that fades downwards.
inline Sprite RoundGloss() {
    return Sprite::Load("sprites/round_shaded.svg").WithBorder(kDrawnRadius + 1);
}

}
