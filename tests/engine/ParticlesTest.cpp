/*
 * Runs emitters and trails for simulated time and checks them in two ways: by particle counts and
 * positions, and by the pixels and draw calls of a rendered picture. In the pictures one world
 * unit is 10 pixels and x = 0 lies at pixel 50.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/TrailRenderer.h"
#include "tests/support/RenderTest.h"

namespace {

using ParticlesTest = AppTest;
using EffectPicturesTest = RenderTest;

TEST_F(ParticlesTest, ABurstStartsWhereTheEmitterEndsTheFrameAndFalls) {
    // The emitter destroys its entity at the end, so this Ref, not the emitter's reference, has to
    // tell whether it is gone.
    const Ref<Entity> puff = Spawn();
    auto& emitter = puff->Add<ParticleEmitter>(
        {.duration = 0.1f, .burst = 5, .destroyWhenDone = true, .life = 2, .speed = 0, .gravity = 10});
    puff->SetPosition({3, 0, 0});
    RunSeconds(1);
    EXPECT_EQ(emitter.ParticleCount(), 5);
    EXPECT_TRUE(emitter.IsPlaying());
    // After one second under gravity 10 a particle has fallen 10 / 2 = 5. It started from x = 3,
    // although the emitter was added before the move.
    EXPECT_TRUE(Near(emitter.ParticlePosition(0), {3, -5, 0}, 0.1f));
    RunSeconds(1.1);
    EXPECT_FALSE(puff);
}

TEST_F(ParticlesTest, AStreamKeepsItsRateAndLimitAndOutlivesAStop) {
    auto& emitter = Spawn().Add<ParticleEmitter>({.loop = true, .rate = 10, .maxParticles = 20, .life = 5});
    // At 10 a second this makes 15.5 particles; the half keeps the count clear of rounding at a
    // frame's edge.
    RunSeconds(1.55);
    EXPECT_EQ(emitter.ParticleCount(), 15);
    RunSeconds(2);
    EXPECT_EQ(emitter.ParticleCount(), 20);

    emitter.Stop();
    App::SetPaused(PauseReason::Background, true);
    // The pause is longer than a particle's life of 5, so all 20 are left only if their age stands
    // still too.
    RunSeconds(6);
    EXPECT_EQ(emitter.ParticleCount(), 20);
    App::SetPaused(PauseReason::Background, false);
    RunSeconds(5);
    EXPECT_FALSE(emitter.IsPlaying());
}

TEST_F(ParticlesTest, OnlyLocalParticlesFollowAndNoneDrawOnTheRulesChance) {
    // A copy of the shared stream. If the effects drew a number from the original, the two would
    // differ at the comparison below.
    RandomStream before = Random::Stream();
    Entity& carrier = Spawn();
    auto& left = carrier.Add<ParticleEmitter>({.burst = 1, .speed = 0});
    auto& carried = carrier.Add<ParticleEmitter>({.burst = 1, .speed = 0, .localSpace = true});
    auto& dust = carrier.Add<ParticleEmitter>({.ratePerDistance = 2});
    // Lets both bursts happen at the origin before the carrier moves.
    RunFrames();
    carrier.SetPosition({4, 0, 0});
    RunFrames();
    EXPECT_TRUE(Near(left.ParticlePosition(0), {0, 0, 0}));
    EXPECT_TRUE(Near(carried.ParticlePosition(0), {4, 0, 0}));
    // Two particles for each unit travelled, over 4 units.
    EXPECT_EQ(dust.ParticleCount(), 8);
    EXPECT_EQ(Random::Stream().Next(), before.Next());

    carrier.SetActive(false);
    EXPECT_FALSE(left.IsPlaying());
}

TEST_F(EffectPicturesTest, AnEmitterIsOneDrawCall) {
    Spawn("sprites", {.position = {-2, 0, 0}}).Add<ParticleEmitter>({.burst = 50, .size = 2, .colors = {kRed}});
    Spawn("meshes", {.position = {2, 0, 0}}).Add<ParticleEmitter>({.burst = 50, .size = 1, .mesh = Card(kGreen)});
    // Out of the picture, so it must not add a third draw call.
    Spawn("unseen", {.position = {20, 0, 0}}).Add<ParticleEmitter>({.burst = 50});
    RunFrames();
    Shoot();
    EXPECT_TRUE(Shows(30, 50, kRed));
    EXPECT_TRUE(Shows(70, 50, kGreen));
    EXPECT_EQ(renderer.LastStatistics().drawCalls, 2);
}

TEST_F(EffectPicturesTest, ATrailFollowsSkipsWhereItWasOffAndRunsOut) {
    Entity& dart = Spawn();
    auto& trail = dart.Add<TrailRenderer>({.seconds = 1, .width = 1, .endWidth = 1, .color = kRed, .endColor = kRed});
    for (int x = -4; x <= 4; ++x) {
        // Emission is off only at x = 0, which must leave a gap there instead of a band joining
        // both halves.
        trail.SetEmitting(x != 0);
        dart.SetPosition({x, 0, 0});
        RunFrames();
    }
    Shoot();
    // The trail is 10 pixels wide around row 50, so it ends at 55: row 53 is inside and row 57
    // outside.
    EXPECT_TRUE(Shows(20, 53, kRed));
    EXPECT_TRUE(Shows(20, 57, kBlack));
    EXPECT_TRUE(Shows(50, 50, kBlack));
    EXPECT_TRUE(Shows(80, 50, kRed));

    RunSeconds(1.1);
    Shoot();
    EXPECT_TRUE(Shows(80, 50, kBlack));
    EXPECT_LE(trail.PointCount(), 2);
}

}
