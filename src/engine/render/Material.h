#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

enum class Blend {
    Opaque,      ///< ignores the alpha of textures and vertices
    Transparent, ///< drawn after all that is opaque, far things first
    Additive,    ///< likewise, but only ever brightens: glows, sparks
};

/// How a mesh is drawn. A plain value.
struct Material {
    /// Multiplies the mesh's colours. An alpha below 1 makes an opaque material transparent.
    Color tint;
    TexturePtr texture;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    bool twoSided = false;
    bool fog = true;
    Vec2 uvScale{1};
    /// Repeats of the texture a second, on game time: lava, water.
    Vec2 uvScroll;
    /// Added to the lit colour.
    Color emission = kBlack;
    /// Covers the lit colour by as much as its alpha: the white blink of a hit.
    Color flash = kClear;
    /// Among blended things a higher order is drawn later, whatever the distance. Blob shadows have -1.
    int order = 0;
    /// For what lies flat on another surface, and must win against it.
    bool decal = false;
    /// Blended, and seen through whatever is nearer: a label that must never be hidden.
    bool onTop = false;

    bool IsBlended() const { return blend != Blend::Opaque || tint.a < 1 || onTop; }
};
