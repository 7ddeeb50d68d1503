#pragma once

#include "engine/particles/ParticleEmitter.h"

class Entity;

/// The game's particle effects. Each builder adds a child to `parent` and answers its emitter, sized for a chicken.
///
///     ParticleEmitter& dust = Effects::AddRunDust(chicken);           // waits for Play()
///     Effects::AddStars(stage, Effects::OnceAt(hit));                 // plays now, then removes itself
///     Effects::AddSmoke(barn, {.position = chimney, .play = true});
namespace Effects {

struct Setup {
    /// Relative to the parent.
    Vec3 position;
    float scale = 1;
    /// Plays whenever it is enabled, and not only at `Play()`.
    bool play = false;
    bool destroyWhenDone = false;
    TimeBase time = TimeBase::Game;
};

/// For an effect that plays at once and then destroys its entity.
inline Setup OnceAt(Vec3 position, float scale = 1) {
    return {.position = position, .scale = scale, .play = true, .destroyWhenDone = true};
}

// One burst for each `Play()`.
ParticleEmitter& AddFeatherPuff(Entity& parent, const Setup& setup = {}, Color feathers = kWhite);
/// A hit.
ParticleEmitter& AddStars(Entity& parent, const Setup& setup = {});
/// Shoots about 4 up and flutters down for 3 seconds.
ParticleEmitter& AddConfetti(Entity& parent, const Setup& setup = {});
/// Fires along the parent's +z.
ParticleEmitter& AddMuzzleFlash(Entity& parent, const Setup& setup = {});
ParticleEmitter& AddSparks(Entity& parent, const Setup& setup = {});
/// Of water, mud or lava; place it on the surface.
ParticleEmitter& AddSplash(Entity& parent, Color color, const Setup& setup = {});
/// Of glass, ice, sugar or wood.
ParticleEmitter& AddShards(Entity& parent, Color color, const Setup& setup = {});
/// About 2 in radius.
ParticleEmitter& AddExplosion(Entity& parent, const Setup& setup = {});
/// A ring along the ground, for a landing.
ParticleEmitter& AddDustPuff(Entity& parent, const Setup& setup = {});

// From `Play()` until `Stop()`.
/// Place it at the feet.
ParticleEmitter& AddRunDust(Entity& parent, const Setup& setup = {});
ParticleEmitter& AddSmoke(Entity& parent, const Setup& setup = {});

/// The box that an ambient effect fills, relative to the parent.
struct Volume {
    Vec3 center{0, 4, 0};
    Vec3 size{20, 8, 20};
};

// Ambient: these play whenever they are enabled, and fill their volume from the start.
ParticleEmitter& AddEmbers(Entity& parent, const Volume& volume = {});
ParticleEmitter& AddSnowfall(Entity& parent, const Volume& volume = {});
ParticleEmitter& AddFireflies(Entity& parent, const Volume& volume = {});

}
