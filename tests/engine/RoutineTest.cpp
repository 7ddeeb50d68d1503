/*
 * Checks how coroutines, named calls and signal listeners are tied to the component that owns
 * them, and when each of them goes on or ends. The tests start a Worker's routines, run frames by
 * hand and read its count, or a shared number that the routine holds. Frames come at 60 a second,
 * so a wait can be checked to the exact frame. Disabling the component ends its listening but not
 * its routines, while deactivating its entity ends the routines but not the named calls.
 */
#include "tests/support/AppTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class Worker final : public Component {
public:
    using Component::CallLater;
    using Component::CallRepeating;
    using Component::CancelCalls;

    Signal<int>* heard = nullptr;
    int count = 0;

    void Count() { ++count; }

    Routine IE_CountAfter(Wait wait) {
        co_await wait;
        ++count;
    }

    // The flag is taken by reference and read in later frames, so it must outlive the routine.
    Routine IE_Nested(const bool& go) {
        co_await IE_CountAfter(Seconds(0.5f));
        co_await Until([&go] { return go; });
        count += 10;
    }

    // The routine keeps its own copy of the pointer. A use count back at 1 therefore shows that
    // the routine's memory has been freed, not just that it has stopped.
    Routine IE_SwitchOffSelf(std::shared_ptr<int> held) {
        co_await NextFrame();
        GetEntity().SetActive(false);
        ++*held;
        co_await NextFrame();
        ++*held;
    }

    Routine IE_DestroySelf(std::shared_ptr<int> held) {
        ++*held;
        co_await NextFrame();
        GetEntity().Destroy();
        ++*held;
        co_await Seconds(0);
        ++*held;
    }

    Routine IE_Throw() {
        // The wait makes this function a coroutine. Without it the exception would leave the plain
        // call and never reach StartRoutine.
        co_await NextFrame();
        throw std::runtime_error("boom");
    }

    Routine IE_CountAfterThrow() {
        co_await IE_Throw();
        ++count;
    }

private:
    void OnEnable() override {
        // Nothing is set yet when the component is added, so a test sets the signal and then
        // enables the worker anew.
        if (heard) {
            Listen(*heard, &Worker::Add);
        }
    }
    void Add(int amount) { count += amount; }
};

class RoutineTest : public AppTest {
protected:
    Worker& worker = Spawn().Add<Worker>();
};

TEST_F(RoutineTest, WaitsEndOnTheirFrame) {
    const std::pair<Wait, int> cases[]{{Seconds(-1), 1}, {EndOfFrame(), 1}, {Seconds(1), 60}, {RealSeconds(0.25f), 15}};
    for (const auto& [wait, frames] : cases) {
        worker.count = 0;
        worker.StartRoutine(worker.IE_CountAfter(wait));
        // For waits of one frame this runs none at all: even a wait that is already over must not
        // end within StartRoutine.
        RunFrames(frames - 1);
        EXPECT_EQ(worker.count, 0);
        RunFrames();
        EXPECT_EQ(worker.count, 1);
    }
}

TEST_F(RoutineTest, TimeScaleHoldsGameWaitsAndAPauseHoldsAll) {
    worker.StartRoutine(worker.IE_CountAfter(Seconds(0.5f)));
    worker.StartRoutine(worker.IE_CountAfter(RealSeconds(0.5f)));
    App::SetPaused(PauseReason::Background, true);
    RunSeconds(1);
    EXPECT_EQ(worker.count, 0);
    App::SetPaused(PauseReason::Background, false);
    // At scale 0 game time stands still, so just the wait in real time can end, and the count is 1
    // rather than 2.
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(worker.count, 1);
}

TEST_F(RoutineTest, NestedRoutinesGoOnWhileTheComponentIsDisabled) {
    bool go = false;
    const RoutineHandle routine = worker.StartRoutine(worker.IE_Nested(go));
    worker.SetEnabled(false);
    RunSeconds(1);
    EXPECT_EQ(worker.count, 1);
    go = true;
    RunFrames();
    EXPECT_EQ(worker.count, 11);
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(RoutineTest, DeactivationStopsARoutineAtItsNextWaitAndFreesIt) {
    const auto held = std::make_shared<int>(0);
    worker.StartRoutine(worker.IE_SwitchOffSelf(held));
    RunFrames();
    // Activating the entity again must not revive the routine, or the number would reach 2.
    worker.GetEntity().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(*held, 1);
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerGoesOnToItsNextWaitAndIsFreed) {
    const auto held = std::make_shared<int>(0);
    const Ref<Worker> owner = worker;
    worker.StartRoutine(worker.IE_DestroySelf(held));
    // StartRoutine runs the body up to its first wait before it returns.
    EXPECT_EQ(*held, 1);
    RunFrames(3);
    EXPECT_EQ(*held, 2);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_FALSE(owner);
}

TEST_F(RoutineTest, ExceptionEndsTheRoutineAndThoseAwaitingIt) {
    worker.StartRoutine(worker.IE_CountAfterThrow());
    RunFrames(3);
    EXPECT_THAT(log.TakeFaults(), ElementsAre("boom"));
    EXPECT_EQ(worker.count, 0);
}

TEST_F(RoutineTest, NamedCallsSurviveDeactivationButNotCancellingOrDestruction) {
    worker.CallRepeating("Count", 0, 0.3f, &Worker::Count);
    worker.CallLater("Cancelled", 0.5f, [] { ADD_FAILURE(); });
    worker.CallLater("Late", 2, [] { ADD_FAILURE(); });
    worker.CancelCalls("Cancelled");
    worker.SetEnabled(false);
    worker.GetEntity().SetActive(false);
    RunSeconds(1);
    // Calls fall at 0, 0.3, 0.6 and 0.9 seconds, which makes 4 within the second.
    EXPECT_EQ(worker.count, 4);

    worker.GetEntity().SetActive(true);
    worker.StartRoutine(worker.IE_Throw());
    worker.GetEntity().Destroy();
    // This runs past the 2 seconds of the late call, which fails the test if it outlives its
    // owner.
    RunSeconds(2);
}

TEST_F(RoutineTest, ListeningLastsWhileEnabled) {
    Signal<int> signal;
    worker.heard = &signal;
    for (int i = 0; i < 2; ++i) {
        worker.SetEnabled(false);
        EXPECT_FALSE(signal.HasListeners());
        signal(100);
        worker.SetEnabled(true);
        signal(1);
    }
    // Had the first round's listening not ended, the second round would count twice and give 3.
    EXPECT_EQ(worker.count, 2);
}

TEST(SignalTest, CallsASnapshotInOrderAndSkipsOwnersThatAreGone) {
    Signal<> signal;
    Lifetime first, second;
    auto doomed = std::make_unique<Lifetime>();
    std::string calls;
    signal.Subscribe(first, [&] {
        calls += 'a';
        signal.Unsubscribe(first);
        signal.Subscribe(second, [&] { calls += 'c'; });
        doomed.reset();
    });
    signal.Subscribe(*doomed, [&] { calls += 'x'; });
    signal.Subscribe(second, [&] { calls += 'b'; });
    signal();
    signal();
    // The first call goes by the list as it was at its start: 'a', then nothing for the destroyed
    // owner, then 'b', while the newly added 'c' has to wait. The second call gives 'b' and 'c',
    // as 'a' has unsubscribed.
    EXPECT_EQ(calls, "abbc");

    const Condition condition{second, [] { return true; }};
    EXPECT_TRUE(condition());
    // Renewing a lifetime counts as its end for whatever was tied to it before, though the object
    // lives on.
    second.Renew();
    EXPECT_FALSE(condition());
}

}
