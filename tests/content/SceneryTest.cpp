/*
 * Checks scattered scenery and particle effects by what ends up in the scene. Rocks are compared
 * by their world vertices, which shows their number, their distance from the clearing and whether
 * a second scatter gives the same result. Effects are followed by their particle counts and by
 * whether their entities still exist.
 */
#include "content/scenery/Scenery.h"

#include "content/effects/Effects.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/AppTest.h"

namespace {

using namespace Scenery;

class SceneryTest : public AppTest {
protected:
    static constexpr Rect kField{{-5, -5}, {5, 5}};

    /// The world positions of the vertices of rocks scattered round the field.
    static std::vector<Vec3> ScatterRocks() {
        Stage stage(Spawn());
        stage.KeepClear(kField);
        AddScatter(stage, {.props = {Rock()}, .area = Grown(kField, 15), .count = 60});
        // The renderers are looked up after the stage is finished, and decals are left out so that
        // the vertex count covers the rocks alone.
        stage.Finish();
        std::vector<Vec3> points;
        for (const auto& renderer : stage.Root().FindAllInChildren<MeshRenderer>()) {
            if (!renderer->GetMaterial().decal) {
                for (const Mesh::Vertex& vertex : renderer->GetMesh()->CopyVertices()) {
                    points.push_back(renderer->GetEntity().LocalToWorld(vertex.position));
                }
            }
        }
        return points;
    }
};

TEST_F(SceneryTest, AScatterAvoidsClearingsRepeatsItselfAndLeavesTheRulesChanceAlone) {
    // This is a copy, so it stays put while the shared stream could move on. If the two scatters
    // had drawn from the shared stream, the next numbers compared at the end would differ.
    RandomStream before = Random::Stream();
    const std::vector<Vec3> points = ScatterRocks();
    EXPECT_EQ(points.size(), 60 * Rock().mesh->SentVertices().size());
    // The field reaches 5 from its centre and shrinks to 4.2 here, so a rock may lean over the
    // edge by up to 0.8.
    EXPECT_TRUE(std::ranges::none_of(points, [](Vec3 at) { return Grown(kField, -0.8f).Contains(GroundPoint(at)); }));
    EXPECT_TRUE(points == ScatterRocks());
    EXPECT_EQ(Random::Stream().Next(), before.Next());
}

TEST_F(SceneryTest, AnEffectWaitsForPlayAndThenPlaysAllItsLayers) {
    ParticleEmitter& explosion = Effects::AddExplosion(Spawn());
    const auto layers = explosion.GetEntity().FindAllInChildren<ParticleEmitter>();
    const auto showing = [](const Ref<ParticleEmitter>& layer) { return layer->ParticleCount() > 0; };
    ASSERT_GT(layers.size(), 1);
    RunFrames(2);
    EXPECT_TRUE(std::ranges::none_of(layers, showing));
    explosion.Play();
    RunFrames(2);
    EXPECT_TRUE(std::ranges::all_of(layers, showing));
    explosion.Clear();
    EXPECT_TRUE(std::ranges::none_of(layers, showing));
}

TEST_F(SceneryTest, AnEffectPlayedOnceRemovesItselfButNotItsParent) {
    // References are held instead of plain pointers because they can be tested after the entity is
    // gone.
    const Ref<Entity> parent = Spawn();
    const Ref<Entity> puff = Effects::AddFeatherPuff(*parent, Effects::OnceAt(kUp)).GetEntity();
    RunSeconds(0.7);
    EXPECT_TRUE(puff);
    EXPECT_TRUE(RunUntil([&] { return !puff; }, 2));
    EXPECT_TRUE(parent);
}

}
