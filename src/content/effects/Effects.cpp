/*
 * Describes particle effects as data and turns them into emitters on a new child entity. The
 * helpers in the unnamed namespace make reusable looks, such as puffs, streaks and flashes, which
 * the public builders adjust and combine. Each builder ends in Add, directly or through
 * AddAmbient; it copies the caller's setup into the looks, makes one emitter for each and hangs
 * the later ones on the first. The caller gets only that first emitter, which stands for the whole
 * effect.
 */
#include "content/effects/Effects.h"

#include "content/ui/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/scene/Entity.h"

namespace Effects {

namespace {

using Look = ParticleEmitter::Setup;

constexpr Color kDust = Color::Hex(0xFFF4DC, 0.85f);
constexpr Color kSnow = Color::Hex(0xF6FBFF);
constexpr Color kFlame = Color::Hex(0xFF8A2B);
constexpr Color kSpark = Color::Hex(0xFFE873);
constexpr Color kSmoke = Color::Hex(0xD5CFE0, 0.8f);
/// The `duration` of what has only a burst.
constexpr float kInstant = 0.05f;

Sprite Picture(std::string_view name) {
    return Sprite::Load("sprites/effects/" + std::string(name) + ".svg");
}

// Keys pair a share of the life with a factor: a particle starts at 0.35 of its size, is full at a
// fifth of its life and ends at 0.
Curve PopAndShrink() {
    return {{0, 0.35f}, {0.2f, 1}, {0.6f, 0.85f}, {1, 0}};
}

Curve LateShrink() {
    return {{0.65f, 1}, {1, 0}};
}

// A single key keeps the value at 1 throughout. It suits looks whose size curve already makes the
// particles vanish, so that they needn't turn transparent as well.
Curve Solid() {
    return {{0, 1}};
}

Curve FadeInAndOut() {
    return {{0, 0}, {0.15f, 1}, {0.75f, 1}, {1, 0}};
}

/// The first look leads the others, and must be the last to die away.
ParticleEmitter& Add(Entity& parent, std::string name, const Setup& setup, std::vector<Look> looks, Vec3 euler = {}) {
    // `looks` must hold at least one look, because the lead is dereferenced at the end. Position,
    // turn and scale sit on the entity, so they apply to all the layers alike.
    Entity& entity = parent.AddChild(std::move(name), {setup.position, euler, Vec3{setup.scale}});
    ParticleEmitter* lead = nullptr;
    for (Look& look : looks) {
        look.playOnEnable = setup.play;
        // `lead` is null only in the first round, so only the first emitter can destroy the entity
        // that they all share. If a shorter layer had this flag, it would cut off the others.
        look.destroyWhenDone = setup.destroyWhenDone && !lead;
        look.time = setup.time;
        // A looping look keeps its own duration; one with only a burst gets kInstant, whatever it
        // asked for.
        look.duration = look.loop ? look.duration : kInstant;
        ParticleEmitter& emitter = entity.Add<ParticleEmitter>(std::move(look));
        if (lead) {
            lead->AddLayer(emitter);
        } else {
            lead = &emitter;
        }
    }
    return *lead;
}

/// Keeps about `count` particles in the volume.
ParticleEmitter& AddAmbient(Entity& parent, std::string name, const Volume& volume, int count, Look look) {
    look.loop = true;
    // Dividing by the longest life keeps the steady number from passing `count`: for 240 flakes
    // that live up to 4.5 seconds, it is about 53 a second.
    look.rate = static_cast<float>(count) / look.life.max;
    look.shape = EmitShape::Box;
    look.box = volume.size;
    // Particles are born anywhere in the box, in plain view, so they start and end transparent
    // instead of popping in and out. This replaces any alpha curve in the look that was passed in.
    look.alphaOverLife = FadeInAndOut();
    ParticleEmitter& emitter = Add(parent, std::move(name), {.position = volume.center, .play = true}, {look});
    // Half of the particles are there at once, 120 of 240 flakes, as the rate alone would need
    // seconds to fill the box.
    emitter.Emit(count / 2);
    return emitter;
}

// A single particle that doesn't travel. In local space it stays with its entity, so a flash on a
// moving parent isn't left behind.
Look Flash(float size, float seconds) {
    return {.burst = 1,
            .life = seconds,
            .speed = 0,
            .size = size,
            .spin = 60,
            .sizeOverLife = {{0, 0.6f}, {0.35f, 1}, {1, 0.7f}},
            .sprite = Picture("burst"),
            .localSpace = true};
}

// The size, speed and seconds passed in are upper ends; the lower ends are shares of them. A size
// of 0.8 gives puffs from 0.52 to 0.8, born within a radius of 0.24. The strong drag soon halts
// them, and the negative gravity then lets them drift up.
Look Puffs(int count, float size, float speed, std::vector<Color> colors, float seconds = 0.5f) {
    return {.burst = count,
            .radius = size * 0.3f,
            .life = {seconds * 0.65f, seconds},
            .speed = {speed * 0.6f, speed},
            .size = {size * 0.65f, size},
            .spin = {20, 90},
            .gravity = -1.5f,
            .drag = 5,
            .colors = std::move(colors),
            .sizeOverLife = PopAndShrink(),
            .sprite = Picture("puff")};
}

Look GroundRing(Color color) {
    Look ring = Puffs(10, 0.8f, 5.5f, {color}, 0.55f);
    // The shape and radius replace those that Puffs has set, which turns a ball of puffs into one
    // that spreads from a ring.
    ring.shape = EmitShape::Ring;
    ring.radius = 0.3f;
    return ring;
}

Look Streaks(int count, float speed) {
    return {.burst = count,
            .life = {0.2f, 0.45f},
            .speed = {speed * 0.5f, speed},
            .size = {0.06f, 0.11f},
            .gravity = 9,
            .drag = 2,
            .colors = {kSpark, kFlame, kWhite},
            .sizeOverLife = LateShrink(),
            .stretch = 0.05f};
}

// The speed also sets the height: at 8, against a gravity of 16, a drop rises by at most 8 * 8 /
// (2 * 16) = 2 units before the scale is applied.
Look Drops(int count, float size, float speed, std::vector<Color> colors) {
    return {.burst = count,
            .shape = EmitShape::Cone,
            .radius = 0.35f,
            .spread = 28,
            .life = {0.6f, 0.9f},
            .speed = {speed * 0.55f, speed},
            .size = {size * 0.45f, size},
            .gravity = 16,
            .colors = std::move(colors),
            .sizeOverLife = LateShrink(),
            .alphaOverLife = Solid(),
            .stretch = 0.025f};
}

// The colour itself, a darker shade and a paler one, so that a burst of one colour doesn't look
// flat.
std::vector<Color> Tones(Color color) {
    return {color, color.Shaded(0.86f), Lerp(color, kWhite, 0.45f)};
}

}

// The feathers come first because they live for up to 1.5 seconds, while the white puffs are gone
// after 0.4.
ParticleEmitter& AddFeatherPuff(Entity& parent, const Setup& setup, Color feathers) {
    return Add(parent, "FeatherPuff", setup,
               {{.burst = 16,
                 .radius = 0.3f,
                 .life = {0.9f, 1.5f},
                 .speed = {3, 6.5f},
                 .size = {0.22f, 0.34f},
                 .spin = {120, 320},
                 .gravity = 2.2f,
                 .drag = 4,
                 .colors = {feathers, Lerp(feathers, kWhite, 0.5f)},
                 .sprite = Picture("feather"),
                 .aspect = 2,
                 .flutter = true},
                Puffs(6, 0.8f, 3, {kWhite}, 0.4f)});
}

ParticleEmitter& AddStars(Entity& parent, const Setup& setup) {
    return Add(parent, "Stars", setup,
               {{.burst = 8,
                 .radius = 0.15f,
                 .life = {0.45f, 0.7f},
                 .speed = {4.5f, 6.5f},
                 .size = {0.42f, 0.65f},
                 .spin = {180, 400},
                 .gravity = 2,
                 .drag = 4,
                 .colors = {Palette::kCoin, kSpark},
                 .sizeOverLife = PopAndShrink(),
                 .alphaOverLife = Solid(),
                 .sprite = Picture("star")},
                Flash(1.5f, 0.16f)});
}

// The pieces keep their full size for 85% of their life and then shrink away: one that lives 3
// seconds starts to shrink after 2.55.
ParticleEmitter& AddConfetti(Entity& parent, const Setup& setup) {
    return Add(parent, "Confetti", setup,
               {{.burst = 110,
                 .shape = EmitShape::Cone,
                 .radius = 0.3f,
                 .spread = 36,
                 .life = {2.2f, 3.2f},
                 .speed = {6, 15},
                 .size = {0.11f, 0.17f},
                 .spin = {200, 520},
                 .gravity = 4,
                 .drag = 2.6f,
                 .colors = {Palette::kDanger, Palette::kCoin, Palette::kGo, Palette::kNeutral, Palette::kVideo,
                            Color::Hex(0xFF8FC0), kWhite},
                 .sizeOverLife = {{0.85f, 1}, {1, 0}},
                 .alphaOverLife = Solid(),
                 .sprite = {},
                 .aspect = 1.7f,
                 .flutter = true}});
}

ParticleEmitter& AddMuzzleFlash(Entity& parent, const Setup& setup) {
    Look smoke = Puffs(4, 0.36f, 4, {kWhite.WithAlpha(0.85f)}, 0.4f), sparks = Streaks(5, 9);
    smoke.shape = sparks.shape = EmitShape::Cone;
    // Shorter than the lives that Streaks gives, so the sparks stay near the muzzle and the smoke,
    // at up to 0.4 seconds, outlasts them as the lead must.
    sparks.life = {0.08f, 0.18f};
    // The turn by 90 degrees about x lays the upright cones along +z, the way that a barrel
    // points.
    return Add(parent, "MuzzleFlash", setup, {smoke, sparks, Flash(1, 0.1f)}, {90, 0, 0});
}

ParticleEmitter& AddSparks(Entity& parent, const Setup& setup) {
    return Add(parent, "Sparks", setup, {Streaks(14, 7), Flash(0.5f, 0.1f)});
}

ParticleEmitter& AddSplash(Entity& parent, Color color, const Setup& setup) {
    return Add(parent, "Splash", setup, {Drops(28, 0.28f, 8, Tones(color)), GroundRing(Lerp(color, kWhite, 0.35f))});
}

ParticleEmitter& AddShards(Entity& parent, Color color, const Setup& setup) {
    // Built at the first call and then shared by all later ones. The mesh has to stay white, since
    // one mesh serves every `color`; the tint comes from the look's colours.
    static const MeshPtr kShard =
        MeshBuilder{}.Extrude({{-0.45f, -0.35f}, {0.4f, -0.5f}, {0.1f, 0.7f}}, 0.16f, Glow(kWhite, 0.4f)).Build();
    Look glints = Streaks(8, 5);
    glints.colors = {kWhite};
    return Add(parent, "Shards", setup,
               {{.burst = 22,
                 .shape = EmitShape::Box,
                 .spread = 70,
                 .box = {1.2f, 0.1f, 1.2f},
                 .life = {0.9f, 1.4f},
                 .speed = {1.5f, 4.5f},
                 .size = {0.18f, 0.48f},
                 .spin = {180, 540},
                 .gravity = 12,
                 .colors = Tones(color),
                 .sizeOverLife = LateShrink(),
                 .mesh = kShard},
                glints});
}

// The smoke leads with a life of up to 1.1 seconds, against 0.55 for the flames, 0.45 for the
// streaks and 0.2 for the flash. Keep the lead the longest when changing these.
ParticleEmitter& AddExplosion(Entity& parent, const Setup& setup) {
    return Add(parent, "Explosion", setup,
               {Puffs(12, 1.5f, 8, {kSmoke.WithAlpha(1), kWhite}, 1.1f),
                Puffs(12, 1.6f, 6, {kFlame, kSpark, Palette::kCoin, Palette::kDanger}, 0.55f), Streaks(18, 15),
                Flash(3.8f, 0.2f)});
}

ParticleEmitter& AddDustPuff(Entity& parent, const Setup& setup) {
    return Add(parent, "DustPuff", setup, {GroundRing(kDust)});
}

ParticleEmitter& AddRunDust(Entity& parent, const Setup& setup) {
    // The burst of 0 leaves it all to the rate, so nothing jumps out when the run begins. At 12 a
    // second and a life of up to 0.5, about 6 puffs are alive at a time, well under the limit of
    // 12.
    Look dust = Puffs(0, 0.68f, 2.2f, {kDust});
    dust.loop = true;
    dust.rate = 12;
    dust.maxParticles = 12;
    dust.shape = EmitShape::Cone;
    dust.spread = 50;
    return Add(parent, "RunDust", setup, {dust});
}

// The puffs swell from a quarter of their size to 1.2 times it and fade from 35% of their life on,
// so the plume widens and thins as it rises. At 4 a second and up to 2.8 seconds, about 11 are
// alive at most.
ParticleEmitter& AddSmoke(Entity& parent, const Setup& setup) {
    return Add(parent, "Smoke", setup,
               {{.loop = true,
                 .rate = 4,
                 .shape = EmitShape::Cone,
                 .radius = 0.1f,
                 .spread = 12,
                 .life = {2, 2.8f},
                 .speed = {0.9f, 1.3f},
                 .size = {0.8f, 1.2f},
                 .spin = {10, 40},
                 .colors = {kSmoke, kWhite.WithAlpha(0.8f)},
                 .sizeOverLife = {{0, 0.25f}, {1, 1.2f}},
                 .alphaOverLife = {{0.35f, 1}, {1, 0}},
                 .sprite = Picture("puff")}});
}

// The slight negative gravity lifts the embers, and the end tint reddens them as they cool. With
// 70 in a life of up to 3 seconds, about 23 are born each second.
ParticleEmitter& AddEmbers(Entity& parent, const Volume& volume) {
    return AddAmbient(parent, "Embers", volume, 70,
                      {.life = {1.8f, 3},
                       .speed = {0.6f, 1.6f},
                       .size = {0.07f, 0.16f},
                       .gravity = -0.3f,
                       .colors = {kFlame, kSpark},
                       .endTint = Palette::kDanger,
                       .stretch = 0.05f});
}

ParticleEmitter& AddSnowfall(Entity& parent, const Volume& volume) {
    return AddAmbient(parent, "Snowfall", volume, 240,
                      {.spread = 90,
                       .life = {3, 4.5f},
                       .speed = {0.2f, 0.7f},
                       .size = {0.07f, 0.16f},
                       .gravity = 0.9f,
                       .drag = 0.6f,
                       .colors = {kSnow}});
}

// The size swells twice in a life, at a quarter and at three quarters, which reads as blinking.
// Additive blending makes the soft dots glow against what is behind them.
ParticleEmitter& AddFireflies(Entity& parent, const Volume& volume) {
    return AddAmbient(parent, "Fireflies", volume, 50,
                      {.spread = 180,
                       .life = {2.5f, 4},
                       .speed = {0.15f, 0.5f},
                       .size = {0.22f, 0.36f},
                       .colors = {Color::Hex(0xA8E020), Color::Hex(0xE0C020)},
                       .sizeOverLife = {{0, 0.5f}, {0.25f, 1}, {0.5f, 0.5f}, {0.75f, 1}, {1, 0.5f}},
                       .sprite = Sprite::SoftDot(),
                       .blend = Blend::Additive});
}

}
