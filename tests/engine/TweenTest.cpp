/*
 * Runs tweens for known stretches of game time and compares the places they reach with values
 * worked out by hand. Most of them belong to an entity, and a callback can name a listener of its
 * own, so the later tests destroy either one midway to see what still runs. Sequences, loops,
 * jumps and tweens that throw are covered too. The curve test at the end needs no running app.
 */
#include "engine/tween/Tween.h"

#include "tests/support/AppTest.h"

namespace {

using TweenTest = AppTest;

TEST_F(TweenTest, EasesOutOnGameTimeAndCompletesOnce) {
    Entity& box = Spawn();
    int completed = 0;
    const Tween tween = Tween::Move(box, {4, 0, 0}, 1).OnComplete({box, [&] { ++completed; }});
    RunSeconds(0.5);
    // The default easing slows towards the end: 1 - (1 - 0.5)² is 0.75, and 0.75 of 4 is 3.
    EXPECT_TRUE(Near(box.Position(), {3, 0, 0}));

    Time::SetScale(0);
    // Started with the time scale at zero, so it advances on real time while the move stands
    // still.
    Tween::Scale(box, 2, 1).OnRealTime();
    RunSeconds(1);
    EXPECT_TRUE(Near(box.Position(), {3, 0, 0}));
    EXPECT_TRUE(Near(box.LocalScale(), Vec3{2}));

    Time::SetScale(1);
    RunSeconds(0.5);
    // Compared exactly, since the last update has to land on the end value without a rounding
    // error.
    EXPECT_EQ(box.Position().x, 4);
    EXPECT_FALSE(tween.IsActive());
    RunSeconds(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, Loops) {
    const std::pair<LoopType, float> cases[]{{LoopType::Restart, 1}, {LoopType::Yoyo, 3}, {LoopType::Incremental, 5}};
    for (const auto& [type, expected] : cases) {
        Entity& box = Spawn();
        Tween::MoveX(box, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever, type);
        RunSeconds(1.25);
        // A quarter into the second pass of 0 to 4: Restart is at 1, Yoyo on its way back at 3,
        // and Incremental at 4 + 1.
        EXPECT_NEAR(box.Position().x, expected, 1e-3);
    }
}

TEST_F(TweenTest, SequencePlaysItsStepsInOrderInEveryLoop) {
    Entity& box = Spawn();
    std::vector<Vec3> seen;
    Tween::Sequence(box)
        .Append(Tween::MoveX(box, 1, 0.5f))
        .Join(Tween::MoveY(box, 2, 1))
        .AppendCall([&] { seen.push_back(box.Position()); })
        .AppendInterval(0.5f)
        .Append(Tween::Move(box, {}, 0.5f))
        .SetLoops(2);
    // The joined moves start together and the longer one sets the length, so the call comes at 1
    // second, the pause lasts until 1.5 and the loop ends at 2. At 1.4 the box rests at its far
    // point.
    RunSeconds(1.4);
    EXPECT_TRUE(Near(box.Position(), {1, 2, 0}));
    RunSeconds(5);
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_TRUE(Near(seen[1], {1, 2, 0}));
    EXPECT_TRUE(Near(box.Position(), {}));
}

TEST_F(TweenTest, SequenceMayEndInAnEndlessLoop) {
    Entity& box = Spawn();
    Tween::Sequence(box).AppendInterval(1).Append(
        Tween::MoveX(box, 4, 1).SetEase(Ease::Linear).SetLoops(Tween::kForever));
    RunSeconds(3.25);
    // After the interval 2.25 seconds are left, a quarter into the third pass.
    EXPECT_NEAR(box.Position().x, 1, 1e-3);
}

TEST_F(TweenTest, ItsOwnCallbacksMayDestroyItsTargetOrThrow) {
    const Ref<Entity> box = Spawn();
    int calls = 0;
    Tween::Sequence(box).AppendCall([box] { box->Destroy(); }).Append(Tween::MoveX(box, 1, 1)).AppendCall([&] {
        ++calls;
    });
    const Tween failing = Tween::Value(Spawn(), 0.0f, 1.0f, 1, [](float) { throw std::runtime_error("failed"); });
    const Tween other = Tween::After(Spawn(), 0.5f, [&] { calls += 10; });
    RunSeconds(2);
    EXPECT_FALSE(box || failing.IsActive() || other.IsActive());
    // The ten comes from the unrelated tween alone: the sequence stopped once its target was gone,
    // so its last call never added one.
    EXPECT_EQ(calls, 10);
    // One fault and not one a frame, because the throwing tween is ended.
    EXPECT_EQ(log.TakeFaults().size(), 1U);
}

TEST_F(TweenTest, JumpPeaksHalfwayAndLands) {
    Entity& box = Spawn();
    Tween::Jump(box, {0, 0, 4}, 1.5f, 1, 1);
    RunSeconds(0.5);
    // Halfway in time is halfway in distance; with the easing of Move, z would be 3.
    EXPECT_TRUE(Near(box.Position(), {0, 1.5f, 2}));
    RunSeconds(0.5);
    EXPECT_TRUE(Near(box.Position(), {0, 0, 4}));
}

TEST_F(TweenTest, NeverCompletesOnceKilledOrItsTargetOrListenerIsGone) {
    Entity& target = Spawn();
    Entity& listener = Spawn();
    Entity& survivor = Spawn();
    const auto fail = [] { ADD_FAILURE(); };
    Tween::MoveX(target, 1, 1).OnComplete({survivor, fail});
    // Losing the listener drops the callback but not the movement, which is why the survivor still
    // reaches 1 below.
    Tween::MoveX(survivor, 1, 1).OnComplete({listener, fail});
    Tween::Sequence(survivor).Append(Tween::MoveY(target, 1, 1));
    const Tween killed = Tween::After(survivor, 1, fail);
    // Fires halfway through the others, and destroys its own target from inside its callback.
    Tween::After(target, 0.5f, [&] {
        target.Destroy();
        listener.Destroy();
        killed.Kill();
    });
    RunSeconds(2);
    EXPECT_EQ(survivor.Position().x, 1);
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershooting) {
    const Curve curve{{0, 0}, {0.2f, 0.9f}, {1, 1}};
    EXPECT_FLOAT_EQ(curve.Evaluate(0.2f), 0.9f);
    EXPECT_FLOAT_EQ(curve.Evaluate(7), 1);
    // The slope falls from 4.5 to 0.125 at the middle key, where a plain smooth spline would rise
    // above the next key and come back down.
    for (int i = 0; i < 100; ++i) {
        EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), curve.Evaluate(static_cast<float>(i + 1) / 100));
    }
    // A curve without keys is the straight line from 0 to 1.
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0.3f);
}

}
