/*
 * Puts together the game of walking a beam across a canyon: scenery, finish line, screens, walker,
 * cameras and the controller that runs the round. BuildGame makes the walker before the cameras
 * and the controller, which need a reference to it. During play Wobble reads the balance from
 * PlayerController, leans the model by it and, once the ragdoll takes over, throws the limbs off
 * the beam.
 */
#include "content/games/balance/Game.h"

#include "content/games/balance/Screens.h"
#include "content/games/balance/Stage.h"
#include "content/round/RoundKit.h"
#include "foundation/characters/RagdollController.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/cameras/CameraFollow.h"
#include "minigames/balance/BalanceController.h"
#include "minigames/balance/PlayerController.h"

namespace MiniGame::Balance {
namespace {

constexpr Vec3 kStart{0, 0, 1.3f};
constexpr RoundKit::View kView{.from = {0, 4.3f, -5.5f}, .at = {0, 0, 2.3f}, .fieldOfView = 64};
constexpr RoundKit::View kPosterView{.from = {-1.15f, 2.5f, 17.6f}, .at = {0, 0.45f, 14.6f}, .fieldOfView = 54};
/// A loss is seen from high above, down to the splash.
constexpr RoundKit::CloseUp kCloseUp{.win = {.pitch = 14, .width = 4.6f}, .loss = {.pitch = 68, .width = 6.5f}};
constexpr float kFullTilt = 20;
/// The speed of a fall sideways and up, and for each unit from the middle of the canyon, away from its walls.
constexpr Vec3 kTopple{1.7f, 1.8f, 0.27f};

/// Tilts the walker with its balance, and tips it off that side of the beam when it falls.
class Wobble final : public Component {
    void OnStart() override {
        // Looked up here and not on construction, because AddWalker adds Wobble before the
        // PlayerController.
        _walker = GetEntity().Get<PlayerController>();
        _walker->Anim().RagdollController().onSwitched.Subscribe(this, &Wobble::Topple);
    }

    void OnFrame() override {
        if (_walker->IsWalking()) {
            Entity& model = _walker->Anim().GetEntity();
            // A balance of 0.5 aims for -10 degrees about z. The model covers a share of the
            // remaining way in each frame, about a fifth at 60 frames a second, so it eases
            // towards the lean.
            model.SetLocalRotation(
                Slerp(model.LocalRotation(), Euler(0, 0, -_walker->Balance() * kFullTilt), 12 * Time::RealDelta()));
        }
    }

    // The event reports the switch in both directions; only going limp is a fall.
    void Topple(bool limp) {
        if (!limp) {
            return;
        }
        SoundManager::PlayAudio(SoundType::SFX_Fall_Balance);
        // Positive in the near half and negative in the far one, so the push is towards the middle
        // from either side. At 4 units short of it, the limbs get 4 * 0.27 = 1.08 along z.
        const float toMiddle = kCanyonWidth / 2 - GetEntity().Position().z;
        for (const Ref<Rigidbody>& limb : _walker->Anim().GetEntity().FindAllInChildren<Rigidbody>()) {
            limb->SetVelocity(kTopple * Vec3{std::copysign(1.0f, _walker->Balance()), 1, toMiddle});
        }
    }

    Ref<PlayerController> _walker;
};

PlayerBase& AddWalker(Entity& root) {
    Entity& human = RoundKit::AddHuman(root, {.position = kStart}, 1, {.scale = 0.8f, .ring = false}).entity;
    // Physics can't push the walker sideways off the narrow beam; a fall comes from the balance
    // alone.
    human.Get<Rigidbody>().SetFrozenPosition({.x = true});
    human.Add<Wobble>();
    return human.Add<PlayerController>(PlayerController::Setup{});
}

void AddFinishLine(Entity& root) {
    Entity& line = root.AddChild("finish line", {.position = {0, 0, kCanyonWidth}});
    line.SetTag(TagHelper::FINISH_LINE);
    // Reaches from 0.4 to 1.4 past the far rim, so the walker has to be off the canyon before it
    // counts.
    line.Add<BoxCollider>({.size = {3, 3, 1}, .center = {0, 1.5f, 0.9f}, .trigger = true});
}

}

MiniGameController& BuildGame(Entity& root) {
    AddStage(root);
    AddFinishLine(root);
    AddScreens(root);
    PlayerBase& walker = AddWalker(root);
    RoundKit::AddCamera(root, kView).GetEntity().Add<CameraFollow>({.target = walker.GetEntity()});
    RoundKit::AddCloseUp(root, walker.GetEntity(), kCloseUp);
    RoundKit::AddPosterCamera(root, kPosterView);
    return root.Add<BalanceController>({.player = walker, .playersAlive = {walker}});
}

}
