/*
 * Adds the show around the tug of war without touching its rules. Effort makes the human's team
 * react to the controller's pulls and drinks, Showmanship turns members between the audience and
 * the rope on the round's events, and SpreadFalls pushes those who fall apart. The first two both
 * turn the member's model, so each stops the tweens that could clash with its own.
 */
#include "content/games/tug_of_war/TeamEffects.h"

#include "content/effects/Effects.h"
#include "content/games/tug_of_war/Measures.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigames/tug_of_war/CharacterBehavior.h"
#include "minigames/tug_of_war/GroupPlayer.h"
#include "minigames/tug_of_war/TugOfWarController.h"

#include <array>

namespace MiniGame::TugOfWar {
namespace {

constexpr float kHeaveLean = -10, kHeaveTime = 0.17f;
constexpr float kCameraYaw = -135, kTurnTime = 0.3f;

/// On a member's entity. Whenever it is not pulling, it looks out at the audience.
class Showmanship final : public Component {
    void OnStart() override { FaceCamera(); }

    // A revive counts as a new start: game over has turned the members to the camera, and they
    // must face the rope again.
    void OnEnable() override {
        Listen(EventManager::OnGameStart, &Showmanship::FaceRope);
        Listen(EventManager::OnPlayerRevive, &Showmanship::FaceRope);
        Listen(EventManager::OnGameOver, &Showmanship::FaceCamera);
    }

    // The fallen are left as they lie. The yaw is the same for both teams, which stand facing each
    // other, so that all look the same way.
    void FaceCamera() {
        if (GetEntity().Get<PlayerBase>().IsAlive) {
            Tween::KillAll(Model());
            Tween::Rotate(Model(), Euler(0, kCameraYaw, 0), kTurnTime);
        }
    }

    // Snaps at once. A turn still under way has to be stopped first, or it would carry on and
    // overwrite this.
    void FaceRope() {
        Tween::KillAll(Model());
        Model().SetLocalRotation({});
    }

    // The model is turned instead of the member's entity, which holds the Rigidbody.
    Entity& Model() const { return GetEntity().Get<PlayerBase>().Anim().GetEntity(); }
};

// Impulses along x, by the member's place in its group; negative goes towards the camera. A group
// larger than kTeamSize would make at() throw.
constexpr std::array<float, kTeamSize> kSideways{3.6f, -0.6f, 2.2f, 0.8f, -2.4f};

/// Sends each member to a side as it falls, so that they do not land in one heap, and the last nearest to the camera.
void SpreadFalls(const GroupPlayer& team) {
    for (std::size_t i = 0; i < team.Members().size(); ++i) {
        PlayerBase& member = *team.Members()[i];
        const auto shove = [&member, i] { member.GetEntity().Get<Rigidbody>().AddImpulse(kRight * kSideways.at(i)); };
        // The event tells of any player's elimination, so each member listens for itself and
        // compares. `shove` is captured by value because it runs after this handler has returned.
        EventManager::OnPlayerEliminate.Subscribe(member.GetEntity(), [&member, shove](PlayerBase& fallen) {
            if (&fallen == &member) {
                // It is held to the line of the rope until the elimination is through.
                Tween::After(member.GetEntity(), 0, shove);
            }
        });
    }
}

/// On a member's entity.
class Effort final : public Component {
public:
    explicit Effort(Ref<TugOfWarController> controller) : _controller(controller) {}

private:
    void OnAttach() override {
        _dust = Effects::AddDustPuff(GetEntity(), {.scale = 0.5f});
        _stars = Effects::AddStars(GetEntity(), {.position = kUp});
    }

    void OnEnable() override {
        Listen(_controller->onPull, &Effort::Heave);
        Listen(_controller->onEnergyDrink, [this] {
            if (Member().IsAlive) {
                _stars->Play();
            }
        });
    }

    // Throws the model back at once and lets it ease upright. A pull that comes before the 0.17
    // seconds are over ends the old tween and starts again from the full lean, so fast tapping
    // shows as repeated jerks. Dust comes at random, on a part of the pulls.
    void Heave() {
        if (!Member().IsAlive || _controller->GamePaused()) {
            return;
        }
        Entity& model = Member().Anim().GetEntity();
        _heave.Kill();
        model.SetLocalRotation(Euler(kHeaveLean, 0, 0));
        _heave = Tween::LocalRotate(model, {}, kHeaveTime);
        if (Random::Range(0, 3) == 0) {
            _dust->Play();
        }
    }

    PlayerBase& Member() const { return GetEntity().Get<PlayerBase>(); }

    Ref<TugOfWarController> _controller;
    Ref<ParticleEmitter> _dust, _stars;
    Tween _heave;
};

}

// Call this once the teams are filled: the members are walked here and now, and one that joins
// later gets no effects. Effort goes to the human's group alone.
void AddTeamEffects(TugOfWarController& controller) {
    for (const Ref<CharacterBehavior> member : controller.PlayerGroup().Members()) {
        member->GetEntity().Add<Effort>(controller);
    }
    for (const Ref<PlayerBase> member : controller.PlayersAlive()) {
        member->GetEntity().Add<Showmanship>();
    }
    SpreadFalls(controller.PlayerGroup());
    SpreadFalls(controller.EnemyGroup());
}

}
