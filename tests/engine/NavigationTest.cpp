/*
 * Sends agents over a small stage and checks where they walk, stop and come to rest. The fixture's
 * colliders are the ground from which the NavMesh is made, and the agents find their way on it
 * once frames run. Expected positions allow for the margin of roughly 0.4 that the mesh keeps from
 * edges and walls.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/AppTest.h"

namespace {

/// A floor of 20 by 20 with a tall block of 6 by 3 in its middle, and an island off its side.
class NavigationTest : public AppTest {
protected:
    NavigationTest() {
        stage.Add<NavMesh>();
        stage.Add<BoxCollider>({.size = {20, 1, 20}, .center = {0, -0.5f, 0}});
        stage.Add<BoxCollider>({.size = {6, 4, 3}, .center = {0, 2, 0}});
        stage.Add<BoxCollider>({.size = {4, 1, 4}, .center = {15, -0.5f, 0}});
    }

    static NavAgent& Agent(Vec3 position) { return Spawn("agent", {.position = position}).Add<NavAgent>(); }

    // A newly sent agent has not moved yet and would pass for still, so it first gets 0.3 seconds
    // to set off.
    [[nodiscard]] bool RunUntilStill(const NavAgent& agent) {
        RunSeconds(0.3);
        return RunUntil([&agent] { return agent.Velocity() == Vec3{}; });
    }

    // Initialized before the constructor's body runs, which already adds the mesh and the solids
    // to it.
    Entity& stage = Spawn("stage");
};

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleOnTheFloor) {
    // Starting half a unit to the right makes that way round the shorter one, so the route is not
    // a toss-up.
    NavAgent& agent = Agent({0.5f, 0, -5});
    Entity& walker = agent.GetEntity();
    walker.Add<CapsuleCollider>({.radius = 0.3f, .height = 1.2f, .center = {0, 0.6f, 0}});
    walker.Add<Rigidbody>({.frozenRotation = kAllAxes});
    agent.SetDestination({0, 0, 5});
    EXPECT_TRUE(agent.IsPathPending());
    RunFrames();
    // The straight line would be 10. Round corners at about (3.4, ±1.9) the legs are 4.2, 3.8 and
    // 4.6, which make 12.6.
    EXPECT_NEAR(agent.RemainingDistance(), 12.6f, 0.5f);

    for (int frame = 0; frame < 300 && agent.HasPath(); ++frame) {
        RunFrames();
        const Vec3 at = walker.Position();
        // The block reaches 3 along x and 1.5 along z; the walker's origin has to stay at least
        // 0.1 clear of it.
        ASSERT_TRUE(std::abs(at.x) > 3.1f || std::abs(at.z) > 1.6f);
        ASSERT_NEAR(at.y, 0, 0.005f);
    }
    EXPECT_TRUE(Near(walker.Position(), {0, 0, 5}, 0.1f));
    // The last leg leads from the corner near (3.4, 1.9) back to (0, 5), so the walker ends up
    // facing left and forward.
    EXPECT_LT(Angle(walker.Forward(), {-1, 0, 1}), 15);
    EXPECT_EQ(agent.Velocity(), Vec3{});
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

// Ten agents cannot stand on one point. They may settle up to 2.5 away, but must not go on
// jostling: the velocity is compared exactly.
TEST_F(NavigationTest, AgentsThatShareATargetAllComeToExactlyZero) {
    std::vector<NavAgent*> agents;
    for (int i = 0; i < 10; ++i) {
        agents.push_back(&Agent({i - 5, 0, -7}));
        agents.back()->SetDestination({0, 0, 6});
    }
    RunSeconds(12);
    for (const NavAgent* agent : agents) {
        EXPECT_EQ(agent->Velocity(), Vec3{});
        EXPECT_TRUE(Near(agent->GetEntity().Position(), {0, 0, 6}, 2.5f));
    }
}

TEST_F(NavigationTest, AnAgentStopsAsNearAsItCanGet) {
    NavAgent& agent = Agent({6, 0, 0});
    // The island starts at x = 13 and the floor ends at 10, so no path crosses. The agent stops at
    // the floor's edge, less the margin.
    agent.SetDestination({15, 0, 0});
    ASSERT_TRUE(RunUntilStill(agent));
    EXPECT_TRUE(Near(agent.GetEntity().Position(), {9.6f, 0, 0}, 0.3f));

    // From a place with no mesh in reach the agent has to stay exactly where it is.
    agent.GetEntity().SetPosition({40, 0, 0});
    agent.SetDestination({});
    ASSERT_TRUE(RunUntilStill(agent));
    EXPECT_EQ(agent.GetEntity().Position(), Vec3(40, 0, 0));
}

TEST_F(NavigationTest, AnAgentCanBeSteeredStoppedMovedAndOutliveItsMesh) {
    NavAgent& agent = Agent({-8, 0, -8});
    Entity& walker = agent.GetEntity();
    agent.SetSpeed(2);
    agent.SetAcceleration(100);
    for (int frame = 0; frame < 120; ++frame) {
        // A new destination in every frame must not cost speed: 120 frames at 60 a second and
        // speed 2 cover 4 units, from -8 to -4. Reaching full speed at acceleration 100 loses only
        // 0.02.
        agent.SetDestination(walker.Position() + kRight);
        RunFrames();
    }
    EXPECT_TRUE(Near(walker.Position(), {-4, 0, -8}, 0.05f));

    agent.SetStopped(true);
    RunSeconds(3);
    EXPECT_TRUE(Near(walker.Position(), {-4, 0, -8}, 0.05f));
    EXPECT_EQ(agent.Velocity(), Vec3{});

    walker.SetPosition({5, 0, -8});
    // The last destination, near x = -3, still holds, so the agent sets out for it from its new
    // place and covers 2 units in a second.
    agent.SetStopped(false);
    RunSeconds(1);
    EXPECT_TRUE(Near(walker.Position(), {3, 0, -8}, 0.12f));

    stage.Destroy();
    RunSeconds(1);
    EXPECT_EQ(agent.Velocity(), Vec3{});
}

TEST_F(NavigationTest, AFloorBuiltAgainGetsTheMeshOfItsOwnSolids) {
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0}, 0.5f));
    stage.Destroy();
    RunFrames();
    // The block goes away and comes back, so a mesh left over from an earlier round would give a
    // wrong answer in the next.
    for (const float blockX : {0.0f, 8.0f, 0.0f}) {
        Entity& again = Spawn("again");
        again.Add<NavMesh>();
        again.Add<BoxCollider>({.size = {20, 1, 20}, .center = {0, -0.5f, 0}});
        again.Add<BoxCollider>({.size = {6, 4, 3}, .center = {blockX, 2, 0}});
        RunFrames();
        EXPECT_EQ(NavMesh::SamplePosition({0, 0, 0}, 0.5f).has_value(), blockX != 0) << blockX;
        EXPECT_EQ(NavMesh::SamplePosition({8, 0, 0}, 0.5f).has_value(), blockX != 8) << blockX;
        again.Destroy();
        RunFrames();
    }
}

TEST_F(NavigationTest, SamplesLieOnTheFloorAndNeverInsideASolid) {
    EXPECT_TRUE(Near(NavMesh::SamplePosition({5, 1, 5}, 2).value(), {5, 0, 5}, 0.005f));
    // This point is inside the block. The nearest floor is past the side at 1.5 plus the margin,
    // about 1.45 away: within reach of 2, but not of 1.
    EXPECT_TRUE(Near(NavMesh::SamplePosition({0, 0, 0.5f}, 2).value(), {0, 0, 1.95f}, 0.15f));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 0.5f}, 1));
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 30}, 2));
}

}
