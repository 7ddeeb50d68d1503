/*
 * Poses the character models by running real frames and then measures where their bones are, which
 * mood the face shows and which animation events are heard. The fixture makes one hen in the
 * active scene, and most tests steer it through its animation controller. Time must pass between a
 * change of state and the check, since the measured positions come from the animation as it runs.
 */
#include "content/characters/ChickenClips.h"
#include "content/characters/ChickenShape.h"
#include "content/characters/Face.h"
#include "content/characters/GuardModel.h"
#include "content/characters/SkinModels.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/characters/AttackEvents.h"
#include "foundation/characters/CharacterAnimController.h"
#include "foundation/characters/PointCharacter.h"
#include "foundation/core/LayerMaskHelper.h"
#include "tests/support/AppTest.h"

namespace {

using namespace Chicken;
using enum CharacterAnimState;

class ChickenTest : public AppTest {
protected:
    Vec3 Where(const char* bone) const { return root.FindChild(bone)->Position(); }
    Mood ShownMood() const { return root.FindInChildren<Face>()->Shown(); }

    // `root` is bound to the entity of `hen`, so `hen` has to be declared first.
    CharacterAnimController& hen = Instantiate(FindSkinModel("hen"), Scenes::Active());
    Entity& root = hen.GetEntity();
};

TEST_F(ChickenTest, EverySkinPlaysEveryStateInOnePiece) {
    EXPECT_FALSE(FindSkinModel("goose"));
    for (const std::string_view name : SkinModelNames()) {
        auto& model = Instantiate(FindSkinModel(name), Scenes::Active());
        for (const auto state : {JUMP, RUN, DANCE, FALL, TUG_RIGHT, TUG_LEFT, JUMP_NO_DELAY, MAKE_POSE, LANDING, WALK,
                                 WALK_LEAN_LEFT, WALK_LEAN_RIGHT, IDLE}) {
            model.TransitionCharacterState(state);
            RunSeconds(0.3);
            // This is a coarse check for a model that has come apart: the face may move with the
            // pose, but stays within 0.8 of a point 1.1 above the origin.
            EXPECT_TRUE(Near(model.GetEntity().FindChild(Bone::kFace)->Position(), {0, 1.1f, 0}, 0.8f)) << name;
        }
        model.GetEntity().Destroy();
    }
}

TEST_F(ChickenTest, LoopsJoinWithoutAJump) {
    const CharacterClips& c = Clips();
    const CharacterClips::List singles{c.Fall, c.TugRight, c.Walk, c.WalkLeanLeft};
    for (const auto* list : {&c.Idles, &c.Runs, &c.Dances, &c.Poses, &c.idleShooting, &c.runKnife, &singles}) {
        for (const ClipPtr& clip : *list) {
            // Restarting the clip on each call makes the result independent of earlier calls, so
            // the two calls compared below may be evaluated in either order. Advancing by 0
            // applies the pose without moving the time on.
            const auto holdAt = [&](float time) {
                hen.Anim().Restart(clip).SetTime(time);
                hen.Anim().Advance(0);
                return Where(Bone::kHold);
            };
            // The hand's place just before the end must match its place at time 0, or the loop
            // would show a jerk.
            EXPECT_TRUE(Near(holdAt(clip->Length() - 1e-4f), holdAt(0), 0.02f)) << clip->Name();
        }
    }
}

TEST_F(ChickenTest, EveryAttackLetsGoOnceInFrontOfTheChicken) {
    const std::tuple<BotMode, bool, std::string_view> cases[] = {{BotMode::Range, true, AttackEvents::kShoot},
                                                                 {BotMode::Range, false, AttackEvents::kThrow},
                                                                 {BotMode::Melee, true, AttackEvents::kMelee},
                                                                 {BotMode::Melee, false, AttackEvents::kMelee}};
    for (const auto& [mode, shooting, event] : cases) {
        for (int index = 0; index < 4; ++index) {
            std::string heard;
            Vec3 start;
            // It is declared after `heard` and `start`, and so destroyed before them, because the
            // handler tied to it writes to both.
            const Lifetime listening;
            hen.Anim().onEvent.Subscribe(listening, [&, shooting = shooting](std::string_view name) {
                // Names are appended rather than assigned, so an event that fires twice leaves its
                // name doubled and fails the comparison below.
                heard += name;
                start = root.Get<PointCharacter>().PointBullet(index, shooting);
            });
            hen.AnimActionAttack(index, shooting, {}, mode);
            RunSeconds(1.5);
            EXPECT_EQ(heard, event);
            // The starting point counts for shots and throws alone: it must be in front of the
            // chicken and above the ground. Melee passes on the first condition.
            EXPECT_TRUE(mode == BotMode::Melee || (start.z > 0.2f && start.y > 0.5f)) << event << index;
        }
    }
}

TEST_F(ChickenTest, FallsOverDazedAndGetsUpAgain) {
    // The box is 1 high and centred at -0.5, so its upper face lies at height 0, where the hen
    // stands.
    Spawn("Floor").Add<BoxCollider>({.size = {20, 1, 20}, .center = {0, -0.5f, 0}});
    root.SetLayer(LayerMaskHelper::CHARACTER);
    root.Add<Rigidbody>({.kinematic = true});
    root.Add<CapsuleCollider>({.center = kUp});
    hen.TransitionCharacterState(RUN);
    RunSeconds(0.5);
    hen.TransitionCharacterState(DIE);
    RunSeconds(4);
    EXPECT_NEAR(Where(Bone::kFace).y, 0.4f, 0.15f);
    EXPECT_LT(Length(Where(Bone::kBody)), 2);
    EXPECT_EQ(ShownMood(), Mood::Dazed);

    // The root is moved while the body lies on the floor, so the check below proves that the body
    // returns to the root and not to where it fell.
    root.SetPosition({5, 0, 0});
    hen.Back2Life(IDLE);
    RunFrames(2);
    EXPECT_TRUE(Near(Where(Bone::kBody), root.Position() + kBodyCenter, 0.05f));
    EXPECT_NE(ShownMood(), Mood::Dazed);
}

TEST_F(ChickenTest, TheGuardAimsThroughItsMuzzleAndStandsDownAfterwards) {
    const GuardModel guard = Instantiate(BuildGuardModel, Scenes::Active());
    const Entity& gun = *guard.animator->GetEntity().FindChild(Bone::kHold);
    // The angle between the way the gun points and the line from the gun to the muzzle: near 0
    // when the gun is aimed through it.
    const auto aimError = [&] { return Angle(gun.Forward(), guard.muzzle->Position() - gun.Position()); };
    guard.animator->SetBool("Shooting", true);
    RunFrames(2);
    EXPECT_LT(aimError(), 10);
    guard.animator->SetBool("Shooting", false);
    RunSeconds(1.5);
    EXPECT_GT(aimError(), 30);
}

}
