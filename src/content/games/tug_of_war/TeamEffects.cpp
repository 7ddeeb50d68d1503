#include "content/games/tug_of_war/TeamEffects.h"

#include "content/effects/Effects.h"
#include "engine/core/Random.h"
#include "engine/tween/Tween.h"
#include "minigames/tug_of_war/CharacterBehavior.h"
#include "minigames/tug_of_war/GroupPlayer.h"
#include "minigames/tug_of_war/TugOfWarController.h"

namespace MiniGame::TugOfWar {
namespace {

constexpr float kHeaveLean = -13, kHeaveTime = 0.17f;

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

void AddTeamEffects(TugOfWarController& controller) {
    for (const Ref<CharacterBehavior> member : controller.PlayerGroup().Members()) {
        member->GetEntity().Add<Effort>(controller);
    }
}

}
