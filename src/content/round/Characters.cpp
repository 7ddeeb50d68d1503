#include "content/round/Characters.h"

#include "content/characters/ChickenShape.h"
#include "content/effects/Effects.h"
#include "content/ui/Palette.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/characters/RagdollController.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/players/PlayerBase.h"

namespace RoundKit {
namespace {

constexpr Vec3 kMiddle{0, kCharacterHeight / 2, 0};
/// Where the marker's tip is over a character that has no head to follow.
constexpr float kMarkerHeight = Chicken::kHeight;
constexpr float kHeadWidth = 2 * Chicken::kHeadRadii.x;
/// As a share of the marker's width, so that it bobs as much on screen however far away the camera is.
constexpr float kMarkerBob = 0.06f;
/// The marker's width as a share of the screen's, however far away the camera is, and at the least as a share of
/// a head's width, so that it still looks like the head's own in a close-up.
constexpr float kMarkerWidth = 0.125f;
constexpr float kMarkerHeadShare = 0.75f;
/// Among blended things: over dust and smoke.
constexpr int kMarkerOrder = 10;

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

/// Shows which chicken is the human's, and cheers its win. The marker stays snug over the head wherever the body
/// leans, jumps or falls, and nothing hides it: neither a chicken nearby, over which it would seem to be, nor what the
/// human falls into. The ring is there only while the human stands in play.
class Spotlight final : public Component {
public:
    struct Setup {
        Ref<Entity> ring, marker;
        float lift = 0;
        Ref<ParticleEmitter> confetti;
    };
    explicit Spotlight(const Setup& setup) : _setup(setup) {}

private:
    void OnEnable() override {
        Listen(MiniGame::EventManager::OnGameWin, [this] {
            _setup.marker->SetActive(false);
            _setup.confetti->Play();
        });
    }

    void OnLateFrame() override {
        const auto& human = GetEntity().Get<MiniGame::PlayerBase>();
        _setup.ring->SetActive(human.IsAlive && !human.Anim().RagdollController().IsRagdollActive());
        const float scale = GetEntity().Scale().x;
        Entity& marker = *_setup.marker;
        marker.SetPosition(HeadTop() + kUp * _setup.lift * scale);
        if (const Ref<Camera> camera = Camera::Main()) {
            const Vec3 place = marker.Position();
            const float pixels =
                camera->WorldToScreen(place + camera->GetEntity().Right()).x - camera->WorldToScreen(place).x;
            if (pixels > 0) {
                const float width =
                    std::max(kMarkerWidth * Screen::Size().x / pixels, kMarkerHeadShare * kHeadWidth * scale);
                marker.SetLocalScale(width / scale);
            }
        }
    }

    /// Looked for again once it is gone, as when the skin changes.
    Vec3 HeadTop() const {
        if (!_head) {
            _head = GetEntity().FindChild(Chicken::Bone::kHead);
        }
        if (const Ref<Entity>& head = _head) {
            if (const auto* look = head->Find<MeshRenderer>(); look && look->GetMesh()) {
                // Straight up from the neck, however the head tilts, so that it stays over the head as the body falls.
                return head->DrawPosition() + kUp * look->GetMesh()->GetBounds().max.y * head->Scale().y;
            }
        }
        return GetEntity().DrawPosition() + kUp * kMarkerHeight * GetEntity().Scale().y;
    }

    Setup _setup;
    mutable Ref<Entity> _head;
};

/// Light and dark bands, so that it stands out on any ground, and a ripple that spreads from them.
Entity& AddRing(Entity& human) {
    static const MeshPtr kRing = MeshBuilder()
                                     .Sides(28)
                                     .Ring(0.52f, 0.6f, kWhite)
                                     .Ring(0.6f, 0.8f, Palette::kCoin)
                                     .Ring(0.8f, 0.88f, Palette::kInk)
                                     .Build();
    static const MeshPtr kRipple = MeshBuilder().Sides(28).Ring(0.88f, 0.98f, kWhite).Build();
    constexpr Vec3 kLift{0, 0.04f, 0};
    constexpr float kRippleSpread = 0.6f, kRippleTime = 1;

    Entity& marks = human.AddChild("ring");
    marks.AddChild("band", {kLift}).Add<MeshRenderer>({.mesh = kRing, .material = {.unlit = true, .decal = true}});
    auto& ripple = marks.AddChild("ripple", {kLift})
                       .Add<MeshRenderer>(
                           {.mesh = kRipple, .material = {.blend = Blend::Transparent, .unlit = true, .decal = true}});
    Tween::Value(ripple, 0.0f, 1.0f, kRippleTime, [&ripple](float spread) {
        ripple.GetEntity().SetLocalScale(1 + kRippleSpread * spread);
        ripple.GetMaterial().tint.a = 1 - spread;
    }).SetLoops(Tween::kForever);
    return marks;
}

/// Placed each frame by `Spotlight`.
Entity& AddMarker(Entity& human, float scale) {
    Entity& marker = human.AddChild("marker");
    Entity& bob = marker.AddChild("bob");
    // The picture's lower half is empty: its tip is its centre, so it stays off the head even when seen from above.
    bob.Add<SpriteRenderer>({.sprite = Sprite::Load("sprites/you.svg"),
                             .size = Vec2{1, 1.75f} * scale,
                             .billboard = true,
                             .order = kMarkerOrder,
                             .onTop = true});
    Tween::LocalMoveY(bob, kMarkerBob * scale, 0.5f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
    return marker;
}

Character AddCharacter(Entity& parent, std::string name, std::string_view tag, const Pose& pose, float mass = 1) {
    Entity& entity = parent.AddChild(std::move(name), pose);
    entity.SetTag(tag);
    entity.SetLayer(LayerMaskHelper::CHARACTER);
    entity.Add<Rigidbody>({.mass = mass, .frozenRotation = kAllAxes});
    entity.Add<CapsuleCollider>({.radius = kCharacterRadius, .height = kCharacterHeight, .center = kMiddle});
    return {entity, Effects::AddRunDust(entity)};
}

Character Feathered(const Character& character) {
    Entity& chest = character.entity.AddChild("chest", {.position = kMiddle});
    character.entity.Add<FeathersOnFall>(Effects::AddFeatherPuff(chest));
    return character;
}

}

Character AddHuman(Entity& parent, const Pose& pose, float mass, const MarkerLook& marker) {
    const Character human = Feathered(AddCharacter(parent, "human", TagHelper::PLAYER, pose, mass));
    Entity& overhead = human.entity.AddChild("overhead", {.position = {0, kCharacterHeight, 0}});
    Entity& ring = marker.ring ? AddRing(human.entity) : human.entity.AddChild("ring");
    human.entity.Add<Spotlight>({.ring = ring,
                                 .marker = AddMarker(human.entity, marker.scale),
                                 .lift = marker.lift,
                                 .confetti = Effects::AddConfetti(overhead)});
    return human;
}

Character AddBot(Entity& parent, const Pose& pose) {
    return Feathered(AddCharacter(parent, "bot", TagHelper::OTHER_PLAYER, pose));
}

Character AddBeast(Entity& parent, const Pose& pose) {
    return AddCharacter(parent, "beast", TagHelper::OTHER_PLAYER, pose);
}

}
