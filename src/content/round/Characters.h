#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Entity.h"

namespace RoundKit {

inline constexpr float kCharacterRadius = 0.42f;
inline constexpr float kCharacterHeight = 1.5f;

/// A character that still needs its `PlayerBase`, which brings the skin. Its position is at its feet.
struct Character {
    /// Tagged, with an upright body and a capsule. It loses feathers when it falls limp.
    Entity& entity;
    /// Not playing.
    ParticleEmitter& dust;
};

struct MarkerLook {
    /// Raises it, to make room for something else over the human's head.
    float lift = 0;
    float scale = 1;
    /// Off where there is no ground for it to lie on.
    bool ring = true;
};

/// The human also has a marker above it and a ring under it, and gets confetti for a win.
/// A bot's mass is 1; a heavier human is harder to shove, and jumps less high.
Character AddHuman(Entity& parent, const Pose& pose, float mass = 1, const MarkerLook& marker = {});
Character AddBot(Entity& parent, const Pose& pose);
/// A bot that is no chicken, and so has no feathers to lose.
Character AddBeast(Entity& parent, const Pose& pose);

}
