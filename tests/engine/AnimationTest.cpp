/*
 * Runs clips on a small arm entity and checks its pose, events and timing at chosen moments.
 * ClipPlayer plays and fades single clips; Animator sits above it as a set of states joined by
 * triggers, bools and clip ends. Most expected numbers follow from the one-second linear slide,
 * where the time in seconds is also the fraction covered.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"

#include "tests/support/AppTest.h"

namespace {

class Lamp final : public Component {
public:
    void SetGlow(float value) { glow = value; }
    // Outside the range of the track that drives it, so a glow that was never set is noticed.
    float glow = -1;
};

class AnimationTest : public AppTest {
protected:
    /// Carries the arm from `from` to `to` along x in one second.
    static AnimationClip Slide(float from, float to) {
        AnimationClip clip("Slide", 1);
        clip.Position("Arm", Keys<Vec3>({{0, {from, 0, 0}}, {1, {to, 0, 0}, Ease::Linear}}));
        return clip;
    }

    Entity& root = Spawn();
    // Starts at a height of 5, which no slide uses, so a return to the rest pose can be told from
    // any played one.
    Entity& arm = root.AddChild("Arm", {.position = {0, 5, 0}});
};

TEST_F(AnimationTest, DrivesEveryKindOfTrackAndHoldsTheLastPose) {
    const Lamp& lamp = root.Add<Lamp>();
    root.Add<ClipPlayer>().Play(Slide(0, 4)
                                    .Rotation("Arm",
                                              [](float t) {
                                                  return Vec3{0, 90 * t, 0};
                                              })
                                    .Scale("Arm", Keys({{0, 1}, {1, 3}}))
                                    .Active("Arm", Keys({{0.75f, 1}, {0.75f, 0}}))
                                    .Value<&Lamp::SetGlow>("", Keys({{0, 0}, {1, 1, Ease::InQuad}}))
                                    .Build());
    // Halfway, the slide from 0 to 4 is at 2 and the squared easing gives 0.5 * 0.5 = 0.25. The
    // arm switches off at 0.75, so it is still active.
    RunSeconds(0.5);
    EXPECT_TRUE(Near(arm.LocalPosition(), {2, 0, 0}));
    EXPECT_NEAR(lamp.glow, 0.25f, 1e-3f);
    EXPECT_TRUE(arm.IsActive());
    // Well past the end of the clip, the last pose must hold: turned by 90 degrees, three times as
    // large and inactive.
    RunSeconds(2);
    EXPECT_TRUE(Near(arm.Forward(), kRight));
    EXPECT_TRUE(Near(arm.LocalScale(), Vec3{3}));
    EXPECT_FALSE(arm.IsActive());
}

TEST_F(AnimationTest, FadesAtAFixedSpeedAndReturnsUndrivenTargetsToRest) {
    auto& player = root.Add<ClipPlayer>();
    const ClipPtr left = Slide(0, 0).Looping().Build();
    player.Play(left, 1);
    player.Play(Slide(8, 8).Build(), 1);
    RunSeconds(0.25);
    // A quarter of a one-second fade towards 8 gives 2.
    EXPECT_NEAR(arm.LocalPosition().x, 2, 1e-3f);
    player.Play(left, 1);
    // The way back takes as long as the way out took, not the full second.
    RunSeconds(0.25);
    EXPECT_NEAR(arm.LocalPosition().x, 0, 1e-3f);

    // This clip drives nothing and has no fade, so the arm goes straight to rest. Once there, the
    // player leaves it alone and other code can move it.
    player.Play(AnimationClip("Nothing", 1).Build());
    RunFrames();
    EXPECT_TRUE(Near(arm.LocalPosition(), {0, 5, 0}));
    arm.SetLocalPosition(kRight);
    RunFrames();
    EXPECT_TRUE(Near(arm.LocalPosition(), kRight));
}

TEST_F(AnimationTest, PlayGoesOnWhereRestartStartsOver) {
    auto& player = root.Add<ClipPlayer>();
    const ClipPtr clip = Slide(0, 1).Build();
    player.Play(clip);
    RunSeconds(0.5);
    // Playing the current clip again returns the running playback, so it can be asked for every
    // frame.
    EXPECT_NEAR(player.Play(clip).Time(), 0.5f, 1e-3f);
    EXPECT_EQ(player.Restart(clip).Time(), 0);
    RunSeconds(1.5);
    // The clip has ended by now, and then Play does begin anew.
    EXPECT_EQ(player.Play(clip).Time(), 0);
}

TEST_F(AnimationTest, AnnouncesEventsAndEndsOfTheCurrentClipOnly) {
    auto& player = root.Add<ClipPlayer>();
    std::string heard;
    player.onEvent.Subscribe(root, [&](std::string_view name) { heard += name; });
    const Action end{root, [&] { heard += "."; }};

    // The events are added out of order on purpose; they must be heard by time.
    player.Play(Slide(0, 1).Event(0.5f, "b").Event(0, "a").Looping().Build()).OnEnd(end);
    RunSeconds(2.25);
    // Two full rounds and a quarter: "ab." twice, then the "a" at the start of the third.
    EXPECT_EQ(heard, "ab.ab.a");

    // The looping clip is still fading out for five seconds, but no more of its events or ends are
    // heard.
    player.Play(Slide(0, 1).Event(1, "c").Build(), 5).OnEnd(end);
    RunSeconds(3);
    EXPECT_EQ(heard, "ab.ab.ac.");
}

TEST_F(AnimationTest, SurvivesLosingATargetOrItselfInACallback) {
    root.Add<ClipPlayer>().Play(Slide(0, 1).Build()).OnEnd({root, [this] { root.Destroy(); }});
    const Ref<Entity> watched = root;
    RunFrames();
    // The arm goes while a clip is moving it, and the end callback then destroys the player's own
    // entity.
    arm.Destroy();
    RunSeconds(2);
    EXPECT_FALSE(watched);
}

TEST_F(AnimationTest, AnimatorFollowsTriggersOnRealTimeAndRestartsWhenActivated) {
    auto& animator = root.Add<Animator>({.states = {{"Show", Slide(0, 1).Build()}, {"Hide", Slide(1, 9).Build()}},
                                         .transitions = {{.to = "Hide", .trigger = "Hide", .fadeSeconds = 0.2f}},
                                         .timeBase = TimeBase::Real});
    // Game time stands still, so progress can only come from real time.
    Time::SetScale(0);
    RunSeconds(1.5);
    // The value counts on past 1 instead of stopping at the end of the clip.
    EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);

    animator.SetTrigger("Hide");
    RunFrames();
    EXPECT_TRUE(animator.IsInTransition());
    RunSeconds(1);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(arm.LocalPosition().x, 9);

    root.SetActive(false);
    root.SetActive(true);
    // Activation returns to the first state with its clip at the start; the earlier trigger leaves
    // no trace.
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Show");
    EXPECT_LT(arm.LocalPosition().x, 0.1f);
    EXPECT_THROW(animator.Play("Missing"), std::invalid_argument);
}

TEST_F(AnimationTest, AnimatorFollowsBoolsAndClipEndsAtItsSpeed) {
    auto& animator =
        root.Add<Animator>({.states = {{"Rest", Slide(0, 0).Build()}, {"Aim", Slide(0, 1).Build()}},
                            .transitions = {{.to = "Aim", .when = "Busy"},
                                            {.from = "Aim", .to = "Rest", .unless = "Busy", .atEnd = true}}});
    animator.SetBool("Busy", true);
    RunSeconds(0.5);
    animator.SetBool("Busy", false);
    // The bool already allows the way back, but at speed 0 the clip never reaches its end, so the
    // state stays.
    animator.SetSpeed(0);
    RunSeconds(2);
    EXPECT_EQ(animator.CurrentState(), "Aim");
    animator.SetSpeed(2);
    // Half of the clip is left, which takes 0.25 seconds at double speed.
    RunSeconds(0.3);
    EXPECT_EQ(animator.CurrentState(), "Rest");
}

}
