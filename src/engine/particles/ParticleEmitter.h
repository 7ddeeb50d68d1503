#pragma once

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Visual.h"
#include "engine/tween/Curve.h"

#include <vector>

/// A value that each particle draws for itself: `{1, 2}`, or just `1.5f`.
struct Between {
    float min, max;

    constexpr Between(float value) : min(value), max(value) {}
    constexpr Between(float low, float high) : min(low), max(high) {}
};

/// Where particles start and which way they fly, in the emitter's own space.
enum class EmitShape {
    Sphere, ///< within `radius`, flying outwards
    Cone,   ///< on a level disc of `radius`, flying up, within `spread` of y
    Ring,   ///< on a level circle of `radius`, flying outwards and up to `spread` upwards
    Box,    ///< within `box`, flying up, within `spread` of y
};

/// Puffs, sparks, feathers, shards and confetti. Lengths, speeds and gravity grow with the entity's scale. Its chance
/// is its own, so effects never change the course of a seeded run. Deactivating it removes its particles.
class ParticleEmitter final : public Visual {
public:
    struct Setup {
        /// Plays whenever it is enabled.
        bool playOnEnable = true;
        bool loop = false;
        /// Of one round of emission, in seconds.
        float duration = 1;
        /// Particles at the start of each round, and a second during it.
        int burst = 0;
        float rate = 0;
        /// Particles for each unit that the emitter moves while it emits.
        float ratePerDistance = 0;
        int maxParticles = 300;
        /// Destroys its entity once it has played and the last particle is gone.
        bool destroyWhenDone = false;

        EmitShape shape = EmitShape::Sphere;
        float radius = 0;
        float spread = 25;
        Vec3 box{1};

        Between life = 1;
        Between speed = 1;
        /// The width of a sprite, or the scale of a mesh.
        Between size = 0.2f;
        /// Degrees a second, either way round. Particles that spin also start at any angle.
        Between spin = 0;
        /// Downwards, in units a second squared; negative rises.
        float gravity = 0;
        /// How fast speed dies away: it falls to about a third in 1 / drag seconds.
        float drag = 0;

        /// Each particle takes one of them.
        std::vector<Color> colors{kWhite};
        /// What its colour has been multiplied by at the end of its life.
        Color endTint;
        /// Factors, over a life that runs from 0 to 1. Meshes stay solid, so let those shrink away.
        Curve sizeOverLife{{0, 1}};
        Curve alphaOverLife{{0.6f, 1}, {1, 0}};

        /// Unlit and turned to the camera. The empty sprite is a square.
        Sprite sprite = Sprite::Dot();
        /// A sprite's height over its width.
        float aspect = 1;
        /// Sprites turn over as they spin, as paper and feathers do.
        bool flutter = false;
        /// Sprites point along their flight, lengthened by this many seconds of it: sparks, rain.
        float stretch = 0;
        Blend blend = Blend::Transparent;
        /// In place of the sprite: a small, lit, tumbling mesh.
        MeshPtr mesh;

        /// Particles move with the emitter, where otherwise they stay behind in the world.
        bool localSpace = false;
        TimeBase time = TimeBase::Game;
    };

    explicit ParticleEmitter(Setup setup);

    /// Starts a round afresh; its burst comes after this frame's steps. Particles in flight stay.
    void Play();
    /// Emits no more. Particles in flight live on.
    void Stop();
    /// Plays or stops, unless it is doing so already.
    void SetEmitting(bool emitting);
    void Clear();
    /// That many at once, playing or not.
    void Emit(int count);
    /// `layer` is played, stopped and cleared with this one from now on: the smoke and sparks of an explosion.
    void AddLayer(ParticleEmitter& layer) { _layers.emplace_back(&layer); }

    bool IsEmitting() const { return _emitting; }
    /// Emitting, or with particles in flight.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    std::size_t ParticleCount() const { return _particles.size(); }
    /// In the world.
    Vec3 ParticlePosition(std::size_t index) const;

    void SetRate(float rate) { _setup.rate = rate; }
    /// For the particles to come.
    void SetColor(Color color) { _setup.colors.assign(1, color); }

    void Submit(RenderQueue& queue) const override;

private:
    friend class ParticleSystem;

    struct Particle {
        Vec3 position, velocity, axis;
        Color color;
        float age = 0, life = 1, size = 1, angle = 0, spin = 0;
    };

    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    void TellLayers(void (ParticleEmitter::*order)());
    void Advance();
    void MoveParticles(float seconds);
    void EmitDue(float seconds);
    /// `shift` moves its starting point, in the space that particles live in.
    void EmitOne(Vec3 shift);
    float Draw(Between range) { return _random.Range(range.min, range.max); }
    /// The entity's scale as it bears on the particles' own space.
    float SimulationScale() const;
    Color ColorOf(const Particle& particle) const;
    void SubmitSprites(RenderQueue& queue, const Mat4& toWorld) const;
    void SubmitMeshes(RenderQueue& queue, const Mat4& toWorld) const;

    Setup _setup;
    RandomStream _random;
    std::vector<Particle> _particles;
    std::vector<Ref<ParticleEmitter>> _layers;
    Vec3 _lastPosition;
    float _roundTime = 0;
    float _owed = 0; ///< the fraction of a particle carried to the next frame
    bool _emitting = false;
    bool _burstDue = false;
    bool _hasPlayed = false;
};
