/*
 * Drives a character animation controller through its states and checks by clip name what ends up
 * playing. BuildDummy makes a two-joint body with a ragdoll, a clip player and distinctly named
 * clips, and the fixture instantiates it in the active scene. The tests then request a state or
 * weapon action, let simulated time run and read Playing(). Callbacks are counted in `calls`
 * through `count`. The waits are chosen around the clips' length of half a second, so the two have
 * to change together.
 */
#include "foundation/characters/CharacterAnimController.h"

#include "engine/physics/Rigidbody.h"
#include "foundation/characters/RagdollAutoSetup.h"
#include "foundation/characters/SkinRenderer.h"
#include "tests/support/AppTest.h"

namespace {

using enum CharacterAnimState;

ClipPtr Clip(std::string name) {
    // The waits in the tests rest on this length: 0.4 s ends inside a clip, 0.52 s just past it.
    return AnimationClip(std::move(name), 0.5f).Build();
}

/// Two clips, so that a wrong index shows.
CharacterClips::List Pair(const std::string& name) {
    return {Clip(name + "0"), Clip(name + "1")};
}

CharacterAnimController& BuildDummy(Entity& root) {
    // Head is a child of Hips and each is raised by one, so Head stands at height 2 in the world.
    // The ragdoll test relies on both the distance of 1 and that height.
    root.AddChild("Hips", {.position = kUp}).AddChild("Head", {.position = kUp});
    const RagdollBone bones[] = {{.name = "Hips"}, {.name = "Head"}};
    // RagdollAutoSetup gets only the root and the bone names, so the joints are added before this
    // call.
    root.Add<RagdollController>({.ragdollData = RagdollAutoSetup(root, bones), .fxEletric = root.AddChild("Sparks")});
    auto& clips = root.Add<CharacterAnimCollection>({.Idles = Pair("idle"),
                                                     .Runs = {Clip("run")},
                                                     .Jump = Clip("jump"),
                                                     .Fall = Clip("fall"),
                                                     .TugRight = Clip("tugR"),
                                                     .TugLeft = Clip("tugL"),
                                                     .Dances = {Clip("dance")},
                                                     .JumpNoDelay = Clip("hop"),
                                                     .Poses = {Clip("pose")},
                                                     .Landing = Clip("land"),
                                                     .Walk = Clip("walk"),
                                                     .WalkLeanLeft = Clip("leanL"),
                                                     .WalkLeanRight = Clip("leanR"),
                                                     .shooting = Pair("gunFire"),
                                                     .idleShooting = Pair("gunIdle"),
                                                     .runShooting = Pair("gunRun"),
                                                     .throwKnife = Pair("knifeFire"),
                                                     .idleKnife = Pair("knifeIdle"),
                                                     .runKnife = Pair("knifeRun"),
                                                     .stAttackBrainRot = Pair("stFire"),
                                                     .stIdleBrainRot = Pair("stIdle"),
                                                     .stRunBrainRot = Pair("stRun"),
                                                     .kniAttackBrainRot = Pair("kniFire"),
                                                     .kniIdleBrainRot = Pair("kniIdle"),
                                                     .kniRunBrainRot = Pair("kniRun")});
    return root.Add<CharacterAnimController>({.anim = root.Add<ClipPlayer>(), .animCollection = clips});
}

// Member order matters here: `root` is read from `model`, and `count` is bound to `root`, so the
// model has to be built first.
class CharacterAnimControllerTest : public AppTest {
protected:
    const std::string& Playing() const { return model.Anim().Current()->Clip()->Name(); }

    CharacterAnimController& model = Instantiate(BuildDummy, Scenes::Active());
    Entity& root = model.GetEntity();
    int calls = 0;
    Action count{root, [this] { ++calls; }};
};

TEST_F(CharacterAnimControllerTest, EachStatePlaysItsClipAndIsNotEnteredTwice) {
    const std::pair<CharacterAnimState, const char*> cases[] = {{JUMP, "jump"},
                                                                {RUN, "run"},
                                                                {DANCE, "dance"},
                                                                {FALL, "fall"},
                                                                {TUG_RIGHT, "tugR"},
                                                                {TUG_LEFT, "tugL"},
                                                                {JUMP_NO_DELAY, "hop"},
                                                                {MAKE_POSE, "pose"},
                                                                {LANDING, "land"},
                                                                {WALK_LEAN_LEFT, "leanL"},
                                                                {WALK_LEAN_RIGHT, "leanR"},
                                                                {WALK, "walk"}};
    // WALK has to stay the last case, because the checks after the loop need it as the state
    // already entered.
    for (const auto& [state, clip] : cases) {
        model.TransitionCharacterState(state);
        EXPECT_EQ(Playing(), clip);
    }
    model.ForceJumpNoDelay();
    // WALK repeats the state the loop ended in, so the request is ignored and the forced "hop"
    // goes on. With false as the third argument the same request is carried out.
    model.TransitionCharacterState(WALK);
    EXPECT_EQ(Playing(), "hop");
    model.TransitionCharacterState(WALK, 0, false);
    EXPECT_EQ(Playing(), "walk");
}

TEST_F(CharacterAnimControllerTest, IdlesChainFavouringTheFirstUntilAnotherStateComes) {
    int first = 0;
    // Each step outlasts a 0.5 s clip, so successive samples see different picks. An 80 percent
    // preference for the first idle gives 400 of 500, with a standard deviation of about 9, so the
    // tolerance of 35 leaves room for chance.
    for (int i = 0; i < 500; ++i) {
        RunSeconds(0.52);
        first += Playing() == "idle0" ? 1 : 0;
    }
    EXPECT_NEAR(first, 400, 35);

    model.TransitionCharacterState(RUN);
    // Two seconds cover several idle lengths, so an idle pick left over from the chain would show
    // up here in place of "run".
    RunSeconds(2);
    EXPECT_EQ(Playing(), "run");
    root.SetActive(false);
    root.SetActive(true);
    // Switching the entity off and on drops RUN and returns to idling. The pick is random, so only
    // the start of the name is compared.
    EXPECT_TRUE(Playing().starts_with("idle"));
}

TEST_F(CharacterAnimControllerTest, WeaponClipsFollowModeWeaponAndIndex) {
    const std::tuple<BotMode, bool, std::string> cases[] = {{BotMode::Range, true, "gun"},
                                                            {BotMode::Range, false, "knife"},
                                                            {BotMode::Melee, true, "st"},
                                                            {BotMode::Melee, false, "kni"}};
    for (const auto& [mode, shooting, set] : cases) {
        // The index changes from 1 to 0 and back to 1, so a call that ignored it would fail. For
        // Melee with shooting set, the three names are "stFire1", "stIdle0" and "stRun1".
        model.AnimActionAttack(1, shooting, {}, mode);
        EXPECT_EQ(Playing(), set + "Fire1");
        model.AnimIdleShootingAndKnife(0, shooting, mode);
        EXPECT_EQ(Playing(), set + "Idle0");
        model.AnimRunShootingAndKnife(1, shooting, mode);
        EXPECT_EQ(Playing(), set + "Run1");
    }
}

TEST_F(CharacterAnimControllerTest, AnAttackCallsBackAtItsEndUnlessItIsCutShort) {
    model.AnimActionAttack(0, true, count, BotMode::Range);
    RunSeconds(0.4);
    // Restarting at 0.4 s drops the first attack's callback. It would have come at 0.5 s, yet the
    // count is still 0 at 0.8 s; the second attack ends at about 0.9 s and brings the single call.
    model.AnimActionAttack(0, true, count, BotMode::Range);
    RunSeconds(0.4);
    EXPECT_EQ(calls, 0);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);

    model.AnimActionAttack(0, true, count, BotMode::Range);
    // The run clip replaces the attack before its end, so the count stays at 1 even after a full
    // second.
    model.AnimRunShootingAndKnife(0, true, BotMode::Range);
    RunSeconds(1);
    EXPECT_EQ(calls, 1);

    model.AnimIdleShootingAndKnife(0, true, BotMode::Range, count);
    // No time passes before the check, so exactly one of these two requests has called back at
    // once, taking the count from 1 to 2.
    model.AnimIdleShootingAndKnife(0, true, BotMode::Range, count);
    EXPECT_EQ(calls, 2);
}

TEST_F(CharacterAnimControllerTest, DyingDropsAJointedRagdollThatBack2LifeRestores) {
    const Entity& hips = *root.FindChild("Hips");
    const Entity& head = *root.FindChild("Head");
    const Entity& sparks = *root.FindChild("Sparks");
    // This wait is longer than the time the sparks last after death. They are still on one second
    // after DIE, so their time runs from the death and not from the creation of the model.
    RunSeconds(6);
    model.TransitionCharacterState(DIE);
    // The sideways push would part two loose bodies. The joint is what keeps Head at its built
    // distance of 1 from Hips, within 0.05.
    head.Get<Rigidbody>().AddImpulse({5, 0, 0});
    RunSeconds(1);
    // The test adds no floor, so the hips fall from height 1 to below -1 within the second.
    EXPECT_LT(hips.Position().y, -1);
    EXPECT_NEAR(Distance(hips.Position(), head.Position()), 1, 0.05f);
    EXPECT_TRUE(sparks.IsActive());
    // Together with the second above this makes 5.1 s since the death, by which time the sparks
    // are off.
    RunSeconds(4.1);
    EXPECT_FALSE(sparks.IsActive());

    // An ordinary transition does not revive a dead character: the clip player stays disabled
    // until Back2Life is called.
    model.TransitionCharacterState(RUN);
    EXPECT_FALSE(model.Anim().IsEnabled());
    model.Back2Life(IDLE);
    // Full weight straight away means that the first clip after the revival is not blended in.
    EXPECT_EQ(model.Anim().Current()->Weight(), 1);
    RunSeconds(1);
    // Head is back at 1 + 1 = 2 above the origin, so the fall and the sideways push have both been
    // undone.
    EXPECT_TRUE(Near(head.Position(), {0, 2, 0}));
    EXPECT_FALSE(head.Get<Collider>().IsEnabled());
    EXPECT_TRUE(model.Anim().IsEnabled());
}

TEST_F(CharacterAnimControllerTest, TheSkinDisplayKeepsOnlyTheLastModel) {
    Entity& stand = Spawn();
    auto& display = stand.Add<SkinRenderer>();
    display.ShowSkin(BuildDummy, IDLE);
    display.ShowSkin(BuildDummy, DANCE);
    // Frames run before the children are counted, so that the removal of the first model has taken
    // effect.
    RunFrames();
    ASSERT_EQ(stand.Children().size(), 1U);
    EXPECT_EQ(stand.Child(0).Get<CharacterAnimController>().CurrentState(), DANCE);
    // Forward one unit lands at -25 on z, as for a model at the stand's origin that is turned half
    // round and scaled by 25.
    EXPECT_TRUE(Near(stand.Child(0).LocalToWorld(kForward), {0, 0, -25}));
}

}
