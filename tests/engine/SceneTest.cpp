/*
 * Checks the life of entities and components by having probe components write their steps into a
 * list and comparing it with the expected order. The probes hold a reference to a list owned by
 * the test, so that list has to live as long as they still write. A typical test builds entities,
 * runs frames or seconds to move game time on, then calls Take, which hands over the steps so far
 * and leaves the list empty for the next check. Other tests cover scene switches, time, pauses,
 * faults and the maths of places and rotations.
 */
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "tests/support/AppTest.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Steps = std::vector<std::string>;

/// Writes down its steps as "<entity> <step>".
class Recorder final : public Component {
public:
    explicit Recorder(Steps& steps) : _steps(steps) {}

    int frames = 0, physicsSteps = 0;
    // Let a test act from inside a step. Both may stay unset, and are tested before the call
    // because calling an empty std::function throws.
    std::function<void()> onCreate, onFrame;

private:
    void OnCreate() override {
        Record("create");
        if (onCreate) {
            onCreate();
        }
    }
    void OnEnable() override { Record("enable"); }
    void OnStart() override { Record("start"); }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }
    void OnAppPause(bool paused) override { Record(paused ? "pause" : "resume"); }
    void OnPhysicsStep() override { ++physicsSteps; }
    void OnFrame() override {
        ++frames;
        if (onFrame) {
            onFrame();
        }
    }
    void Record(const char* step) { _steps.push_back(GetEntity().Name() + " " + step); }

    Steps& _steps;
};

/// Notes each part of a frame that reaches it, once a frame.
class Phases final : public Component {
public:
    explicit Phases(Steps& parts) : _parts(parts) {}

    using Component::CallLater;

    // Compares with the last entry alone, so repeats in a row collapse into one, while a part that
    // came back after another would be listed again and fail the test.
    void Note(const char* part) {
        if (_parts.empty() || _parts.back() != part) {
            _parts.emplace_back(part);
        }
    }
    // Both parameters are taken by value because the coroutine resumes after the caller's
    // statement has ended. The text itself is not copied, so pass a literal.
    Routine IE_NoteAfter(Wait wait, const char* part) {
        co_await wait;
        Note(part);
    }

private:
    void OnStart() override { Note("start"); }
    void OnPhysicsStep() override { Note("physics"); }
    void OnFrame() override {
        Note("frame");
        // Destroying here, in the middle of the frame, shows that the entity still gets the later
        // parts and is torn down after the end of the frame.
        GetEntity().Destroy();
    }
    void OnLateFrame() override { Note("late frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Steps& _parts;
};

class SceneTest : public AppTest {
protected:
    // Moves the contents out but keeps the same vector object, so the references held by the
    // recorders stay valid.
    Steps Take() { return std::exchange(steps, {}); }
    Steps steps;
};

TEST_F(SceneTest, TemplateIsWholeBeforeItsStepsRunParentsFirst) {
    const auto recipe = [this](Entity& root) {
        root.SetName("root");
        root.AddChild("child").Add<Recorder>(steps);
        root.AddChild("disabled").Add<Recorder>(steps).SetEnabled(false);
        root.AddChild("hidden").Add<Recorder>(steps).GetEntity().SetActive(false);
        root.Add<Recorder>(steps);
        // Four recorders exist by now, yet none has run a step: creation waits until the recipe
        // has returned.
        EXPECT_THAT(steps, IsEmpty());
    };
    Entity& root = Instantiate(recipe, Scenes::Active());
    // The root comes first although its recorder was added last, so the order follows the
    // hierarchy. A disabled component is created but not enabled, and one on an inactive entity
    // gets neither step.
    EXPECT_THAT(Take(), ElementsAre("root create", "root enable", "child create", "child enable", "disabled create"));
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("root start", "child start"));

    const Ref<Entity> child = root.FindChild("child");
    root.Destroy();
    // Destroy takes effect in the next frame, so the reference still holds here.
    EXPECT_TRUE(child);
    RunFrames();
    // All disable steps come before the first destroy step. The disabled recorder was created, so
    // it gets a destroy step alone; the hidden one was never created and gets none.
    EXPECT_THAT(Take(),
                ElementsAre("root disable", "child disable", "root destroy", "child destroy", "disabled destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Name(), EmptyRef);
    // A dead reference must not match an entity spawned later.
    EXPECT_FALSE(Ref<Entity>(Spawn()) == child);
}

TEST_F(SceneTest, SwitchingAnEntityOrAComponentRunsItsSteps) {
    Entity& parent = Spawn("parent");
    Recorder& child = parent.AddChild("child").Add<Recorder>(steps);
    Entity& hiddenEntity = parent.AddChild("hidden");
    hiddenEntity.SetActive(false);
    Recorder& hidden = hiddenEntity.Add<Recorder>(steps);
    EXPECT_THAT(Take(), ElementsAre("child create", "child enable"));

    // The child stops because of its parent, so disabling it as well adds no second step. Once the
    // parent is back, the child's own switch still holds it off.
    parent.SetActive(false);
    child.SetEnabled(false);
    parent.SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child disable"));
    child.SetEnabled(true);
    // The first activation brings the overdue create step; the later off and on repeat only
    // disable and enable.
    hidden.GetEntity().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("child enable", "hidden create", "hidden enable"));
    hidden.GetEntity().SetActive(false);
    hidden.GetEntity().SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("hidden disable", "hidden enable"));
}

TEST_F(SceneTest, ACreationStepSeesTheCameraAndRectanglesBuiltAfterIt) {
    Ref<Camera> seen;
    Vec2 size;
    Instantiate(
        [&](Entity& root) {
            // Setting the callback after Add is early enough only because creation waits for the
            // end of the recipe.
            root.Add<Recorder>(steps).onCreate = [&] {
                seen = Camera::Main();
                size = root.FindChild("canvas")->FindChild("panel")->Get<RectTransform>().Size();
            };
            root.AddChild("camera").Add<Camera>();
            root.AddChild("canvas").Add<Canvas>().GetEntity().AddChild("panel").Add<RectTransform>(
                {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .size = {0, 0}});
        },
        Scenes::Active());
    EXPECT_TRUE(seen && seen == Camera::Main());
    // The anchors span the full width and half the height of a 1080 by 1920 canvas, and size adds
    // nothing: 1080 * 1 by 1920 * 0.5.
    EXPECT_TRUE(Near(size, {1080, 960}));
}

TEST_F(SceneTest, AFrameRunsItsPartsInOrder) {
    Steps parts;
    Phases& phases = Spawn().Add<Phases>(parts);
    phases.StartRoutine(phases.IE_NoteAfter(NextFrame(), "routine"));
    phases.StartRoutine(phases.IE_NoteAfter(EndOfFrame(), "end of frame"));
    phases.CallLater("note", 0, [&] { phases.Note("delayed call"); });
    Tween::Value(phases.GetEntity(), 0.0f, 1.0f, 1, [&](float) { phases.Note("tween"); });
    // One and a half steps of time give exactly one physics step, so "physics" is reached in this
    // single frame.
    app->RunFrame(Time::kPhysicsStep * 1.5);
    EXPECT_THAT(parts, ElementsAre("start", "physics", "frame", "routine", "delayed call", "tween", "late frame",
                                   "end of frame", "disable", "destroy"));
}

TEST_F(SceneTest, ReplacedObjectIsDestroyedBeforeItsSuccessorStarts) {
    Recorder& old = Spawn("old").Add<Recorder>(steps);
    RunFrames();
    Take();
    // Runs in the first of the two frames below. The successor is created and enabled at once, the
    // old entity goes at the end of that frame, and the successor starts in the second.
    old.onFrame = [&] {
        old.GetEntity().Destroy();
        Spawn("new").Add<Recorder>(steps);
    };
    RunFrames(2);
    EXPECT_THAT(Take(), ElementsAre("new create", "new enable", "old disable", "old destroy", "new start"));
}

TEST_F(SceneTest, SwitchTearsDownTheOldSceneFirstAndSparesWhatIsKept) {
    Scenes::Register("Next", [this](Entity& root) { root.Add<Recorder>(steps); });
    Spawn("old").Add<Recorder>(steps);
    const Ref<Entity> kept = Spawn("kept");
    kept->KeepAcrossScenes();
    const auto load = Scenes::LoadAsync("Next");
    // Holds the finished load back, so the old scene stays in place until the flag is set again.
    load->allowSceneActivation = false;
    RunFrames(3);
    Take();
    EXPECT_FALSE(load->isDone);

    load->allowSceneActivation = true;
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("old disable", "old destroy", "Next create", "Next enable"));
    EXPECT_TRUE(load->isDone && kept);
    EXPECT_EQ(Scenes::ActiveName(), "Next");
    // The kept entity and the root of the new scene.
    EXPECT_EQ(System::Get<World>().EntityCount(), 2U);
    EXPECT_THROW(Scenes::LoadAsync("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, StepsFollowGameTimeAndALongFrameIsCapped) {
    Recorder& recorder = Spawn().Add<Recorder>(steps);
    RunSeconds(1.02);
    EXPECT_EQ(recorder.physicsSteps, 50);
    app->RunFrame(30);
    // The 30 second frame adds five steps; at the earlier rate of about 50 a second it would have
    // added some 1500. Real time is not capped, hence the check for more than 31 seconds.
    EXPECT_EQ(recorder.physicsSteps, 55);
    EXPECT_GT(Time::Real(), 31);
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(recorder.physicsSteps, 55);
    recorder.SetEnabled(false);
    RunSeconds(1);
    // Frames go on at a time scale of zero but not for a disabled component. The count fits 61 + 1
    // + 60 at sixty frames a second, with nothing from the last second.
    EXPECT_EQ(recorder.frames, 122);
}

TEST_F(SceneTest, PauseHoldsAllButWhatRunsWhilePaused) {
    Recorder& game = Spawn("game").Add<Recorder>(steps);
    Entity& overlay = Spawn();
    overlay.SetRunsWhilePaused(true);
    Steps ignored;
    Recorder& ad = overlay.AddChild("ad").Add<Recorder>(ignored);
    RunFrames();
    Take();

    // The reasons overlap, so clearing one leaves the app paused. The game hears one pause and one
    // resume, not two of each.
    App::SetPaused(PauseReason::FullScreenAd, true);
    App::SetPaused(PauseReason::Background, true);
    App::SetPaused(PauseReason::Background, false);
    RunFrames(5);
    App::SetPaused(PauseReason::FullScreenAd, false);
    EXPECT_THAT(Take(), ElementsAre("game pause", "game resume"));
    EXPECT_EQ(game.frames, 1);
    // One frame before the pause and five during it. The setting on the overlay reaches its child.
    EXPECT_EQ(ad.frames, 6);
}

TEST_F(SceneTest, ExceptionInAStepIsAFaultAndTheFrameGoesOn) {
    Spawn().Add<Recorder>(steps).onFrame = [] { throw std::runtime_error("boom"); };
    const Recorder& next = Spawn().Add<Recorder>(steps);
    RunFrames();
    EXPECT_THAT(log.TakeFaults(), ElementsAre("boom"));
    // The second recorder gets its frame although the first one threw in the same frame.
    EXPECT_EQ(next.frames, 1);
}

TEST_F(SceneTest, EndingTheAppRunsNoSteps) {
    const Ref<Recorder> recorder = Spawn().Add<Recorder>(steps);
    Take();
    // The recorder goes with the old app without a disable or destroy step.
    Relaunch();
    EXPECT_FALSE(recorder);
    EXPECT_THAT(steps, IsEmpty());
}

TEST_F(SceneTest, PlacesAreLeftHandedAndSurviveReparenting) {
    Entity& parent = Spawn("parent", {.position = {1, 0, 0}, .euler = {0, 90, 0}, .scale = Vec3{2}});
    Entity& child = parent.AddChild("child", {.position = kForward});
    // Scale, then rotation, then position: (0, 0, 1) doubles to (0, 0, 2), a yaw of 90 turns it to
    // (2, 0, 0), and the parent's place makes it (3, 0, 0).
    EXPECT_TRUE(Near(child.Position(), {3, 0, 0}));
    parent.SetPosition({});
    EXPECT_TRUE(Near(child.Position(), {2, 0, 0}));
    // Reparenting keeps the place in the world, so the parent's turn and scale move into the
    // child's local values.
    child.SetParent(Scenes::Active());
    EXPECT_TRUE(Near(child.LocalPosition(), {2, 0, 0}));
    EXPECT_TRUE(Near(child.Forward(), kRight));
    EXPECT_TRUE(Near(child.LocalScale(), Vec3{2}));

    EXPECT_TRUE(Near(Euler(90, 0, 0) * kForward, -kUp));
    EXPECT_TRUE(Near(Euler(0, 0, 90) * kRight, kUp));
    // Applied z, then x, then y.
    EXPECT_TRUE(Near(Euler(90, 0, 90) * kRight, kForward));
    // Tells the order of x and y apart: x first points forward down, and y leaves that alone. With
    // y first the result would be right.
    EXPECT_TRUE(Near(Euler(90, 90, 0) * kForward, -kUp));
    EXPECT_TRUE(Near(EulerAngles(Euler(20, -130, 45)), {20, -130, 45}));
    // Straight down is parallel to the up axis, where a cross product of the two is zero and gives
    // no sideways direction.
    EXPECT_TRUE(Near(LookRotation(-kUp) * kForward, -kUp));
}

}
