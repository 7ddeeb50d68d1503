/*
 * Checks three helpers shared by arena games: an object pool, a health bar with a trailing second
 * bar, and a timed spawner. Each test builds small entities in an empty app, with builder
 * functions in place of prefabs, and compares object identity, scale or position after some time.
 */
#include "minigames/arena_support/HealthBarController.h"
#include "minigames/arena_support/PoolerController.h"
#include "minigames/arena_support/Spawner.h"
#include "tests/support/AppTest.h"

namespace {

class ArenaSupportTest : public AppTest {
protected:
    Entity& shelf = Spawn("shelf");
    PoolerController& pool = shelf.Add<PoolerController>(shelf);
    const PoolTemplate pea{"pea", [](Entity& root) -> PoolObject& { return root.Add<PoolObject>(); }};
};

TEST_F(ArenaSupportTest, PoolHandsOutWhatWaitedLongestAndReplacesWhatWasDestroyed) {
    const Ref<PoolObject> first = pool.Spawn(pea), second = pool.Spawn(pea);
    // The second object goes back first and so has waited longest, which makes it the next one
    // handed out.
    pool.Despawn(*second);
    pool.Despawn(*first);
    EXPECT_FALSE(second->GetEntity().IsActive());
    // The builder is the same but the name differs, so no waiting pea may be used for it.
    EXPECT_NE(&pool.Spawn({"bean", pea.build}), second.Get());
    EXPECT_EQ(&pool.Spawn(pea), second.Get());
    EXPECT_TRUE(second->GetEntity().IsActive());

    // Destroys an object while it waits in the pool; the next request must yield a live one.
    first->GetEntity().Destroy();
    RunFrames();
    EXPECT_TRUE(pool.Spawn(pea).GetEntity().IsActiveInHierarchy());
}

TEST_F(ArenaSupportTest, ObjectDespawnedTwiceIsHandedOutOnce) {
    PoolObject& object = pool.Spawn(pea);
    pool.Despawn(object);
    pool.Despawn(object);
    EXPECT_EQ(&pool.Spawn(pea), &object);
    // If the double return had stored the object twice, it would come out again here while still
    // in use.
    EXPECT_NE(&pool.Spawn(pea), &object);
}

TEST_F(ArenaSupportTest, HealthBarLagsKeepsItsBearingAndRefills) {
    Entity& fighter = Spawn("fighter", {.euler = {0, 70, 0}});
    Entity &root = fighter.AddChild("bar"), &fill = Spawn(), &lag = Spawn();
    auto& bar = root.Add<HealthBarController>({Spawn(), fill, lag, Spawn(), Spawn(), Spawn()});
    bar.InitInfo(true);
    bar.SetHp(0.8f);
    bar.SetHp(0.4f);
    RunSeconds(0.3);
    // The fill jumps to the new value at once, while the trailing bar is still above 0.7 after 0.3
    // seconds.
    EXPECT_FLOAT_EQ(fill.LocalScale().x, 0.4f);
    EXPECT_GT(lag.LocalScale().x, 0.7f);
    // The fighter is turned by 70 degrees, yet the bar keeps facing the world's forward direction.
    EXPECT_TRUE(Near(root.Forward(), kForward));

    bar.InitInfo(true);
    RunSeconds(1);
    // Both scales are back at 1, hence the sum of 2.
    EXPECT_EQ(fill.LocalScale().x + lag.LocalScale().x, 2);
}

TEST_F(ArenaSupportTest, SpawnerCreatesCopiesNearbyOnTime) {
    std::vector<Ref<Entity>> copies;
    // Keeps a reference to each root the spawner passes in, so the copies can be counted.
    const auto copy = [&](Entity& root) -> Entity& { return *copies.emplace_back(root); };
    Spawn("spawner", {.position = {5, 0, 0}}).Add<Spawner>({.prefab = copy});
    RunSeconds(11);
    ASSERT_EQ(copies.size(), 2U);
    EXPECT_TRUE(Near(copies.back()->Position(), {5, 0, 0}, 0.5f));
}

}
