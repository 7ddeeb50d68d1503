#include "content/round/Characters.h"

#include "content/effects/Effects.h"
#include "content/ui/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/characters/RagdollController.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"

namespace RoundKit {
namespace {

constexpr float kMarkerHeight = 2.3f;
constexpr float kMarkerBob = 0.18f;

class FeathersOnFall final : public Component {
public:
    explicit FeathersOnFall(Ref<ParticleEmitter> feathers) : _feathers(feathers) {}

private:
    void OnStart() override {
        GetEntity().Get<MiniGame::PlayerBase>().Anim().RagdollController().onSwitched.Subscribe(
            this, [this](bool limp) {
                if (limp) {
                    _feathers->Play();
                }
            });
    }

    Ref<ParticleEmitter> _feathers;
};

/// Shows which chicken is the human's while it is in play, and cheers its win.
class Spotlight final : public Component {
public:
    struct Setup {
        Ref<Entity> marks;
        Ref<ParticleEmitter> confetti;
    };
    explicit Spotlight(const Setup& setup) : _parts(setup) {}

private:
    void OnEnable() override {
        Listen(MiniGame::EventManager::OnGameWin, [this] { _parts.confetti->Play(); });
    }

    void OnLateFrame() override {
        const auto& human = GetEntity().Get<MiniGame::PlayerBase>();
        _parts.marks->SetActive(human.IsAlive && !human.Anim().RagdollController().IsRagdollActive());
    }

    Setup _parts;
};

Entity& AddMarks(Entity& human) {
    static const MeshPtr kRing =
        MeshBuilder(1.6f).Ring(0.55f, 0.72f, Palette::kCoin).Ring(0.72f, 0.78f, kWhite).Build();
    static const MeshPtr kArrow = MeshBuilder()
                                      .Sides(4)
                                      .Faceted()
                                      .Lathe({{0, 0}, {0.24f, 0.34f}, {0, 0.48f}}, Glow(Palette::kCoin, 0.6f))
                                      .Build();

    Entity& marks = human.AddChild("marks");
    marks.AddChild("ring", {.position = {0, 0.04f, 0}})
        .Add<MeshRenderer>({.mesh = kRing, .material = {.unlit = true, .decal = true}});
    Entity& arrow = marks.AddChild("marker", {.position = {0, kMarkerHeight, 0}});
    arrow.Add<MeshRenderer>({.mesh = kArrow});
    Tween::LocalMoveY(arrow, kMarkerHeight + kMarkerBob, 0.5f)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopType::Yoyo);
    Tween::LocalRotateBy(arrow, {0, 360, 0}, 3).SetEase(Ease::Linear).SetLoops(Tween::kForever);
    return marks;
}

Character AddCharacter(Entity& parent, std::string name, std::string_view tag, const Pose& pose) {
    constexpr Vec3 kMiddle{0, kCharacterHeight / 2, 0};
    Entity& entity = parent.AddChild(std::move(name), pose);
    entity.SetTag(tag);
    entity.SetLayer(LayerMaskHelper::CHARACTER);
    entity.Add<Rigidbody>({.frozenRotation = kAllAxes});
    entity.Add<CapsuleCollider>({.radius = kCharacterRadius, .height = kCharacterHeight, .center = kMiddle});
    entity.Add<FeathersOnFall>(Effects::AddFeatherPuff(entity.AddChild("chest", {.position = kMiddle})));
    return {entity, Effects::AddRunDust(entity)};
}

}

Character AddHuman(Entity& parent, const Pose& pose) {
    const Character human = AddCharacter(parent, "human", TagHelper::PLAYER, pose);
    Entity& overhead = human.entity.AddChild("overhead", {.position = {0, kCharacterHeight, 0}});
    human.entity.Add<Spotlight>({.marks = AddMarks(human.entity), .confetti = Effects::AddConfetti(overhead)});
    return human;
}

Character AddBot(Entity& parent, const Pose& pose) {
    return AddCharacter(parent, "bot", TagHelper::OTHER_PLAYER, pose);
}

}
