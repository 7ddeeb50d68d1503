#include "content/games/tug_of_war/MudPit.h"

#include "content/effects/Effects.h"
#include "content/games/tug_of_war/Measures.h"
#include "content/scenery/Motion.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/sound/SoundManager.h"
#include "minigame/players/PlayerBase.h"

namespace MiniGame::TugOfWar {
namespace {

using namespace Scenery;

constexpr Color kMud = Color::Hex(0x7A4A2B), kWetMud = Color::Hex(0x9A6238), kBank = Color::Hex(0xB07C4A);
constexpr float kSinkDepth = 0.2f;
constexpr int kBubbles = 9;

class Splashes final : public Component, public ContactListener {
    void OnContactEnter(const Contact& contact) override {
        if (contact.OtherEntity().Find<PlayerBase>()) {
            const Vec3 surface = Flat(GetEntity().WorldToLocal(contact.point));
            Effects::AddSplash(GetEntity(), kWetMud, Effects::OnceAt(surface, 1.7f));
            SoundManager::PlayAudio(SoundType::SFX_Tug_Character_Drop);
        }
    }
};

/// A lumpy mound all round, whose crest hides the edge of the meadow.
void AddBank(MeshBuilder& mesh) {
    const auto point = [](float around, float across) {
        const float angle = kTau * around;
        const auto squared = [](float value) { return std::copysign(std::pow(std::abs(value), 0.4f), value); };
        const Vec2 outward{squared(std::sin(angle)), squared(std::cos(angle))};
        const float lump = std::sin(angle * 7) * 0.13f + std::sin(angle * 12) * 0.08f;
        const Vec2 at = outward * (kPitArea.max + Lerp(-0.55f, 1.15f, across) + lump);
        const float height = Lerp(kMudHeight, 0.0f, across) + std::sin(kPi * across) * (0.5f + lump * 0.5f) - 0.04f;
        return Vec3{at.x, height, at.y};
    };
    mesh.Surface(56, 4, point, Gradient(kWetMud, kBank));
}

void AddBubble(Entity& mud, Vec3 position, float radius, float phase) {
    static const MeshPtr kBubble =
        MeshBuilder()
            .Sides(8)
            .Dome(Vec3{1}, kWetMud.Shaded(1.15f))
            .Dome(Vec3{0.22f}, Glow(Colors::kCream, 0.4f), {.position = {0.2f, 0.8f, -0.35f}})
            .Build();
    Entity& bubble = mud.AddChild("bubble", {.position = position - kUp * radius * 0.55f, .scale = Vec3{radius}});
    bubble.Add<MeshRenderer>({.mesh = kBubble});
    bubble.Add<Motion>({.bob = kUp * radius * 0.55f, .period = 2.2f, .phase = phase});
}

}

void AddMudPit(Stage& stage) {
    AddBank(stage.Shapes());
    stage.Shapes().Quad(kPitArea.Size() + 1.0f, kMud, {.position = kUp * kMudHeight});

    Entity& mud = stage.Root().AddChild("mud", {.position = kUp * kMudHeight});
    mud.SetTag(TagHelper::GROUND);
    mud.Add<BoxCollider>({.size = {40, 2, 40}, .center = {0, -1 - kSinkDepth, 0}, .friction = 2});
    mud.Add<Splashes>();

    RandomStream& chance = stage.Chance();
    for (int i = 0; i < kBubbles; ++i) {
        const Vec3 at{Lerp(-2.5f, 2.5f, i / (kBubbles - 1.0f)), 0, (i % 3 - 1) * 1.7f + chance.Range(-0.2f, 0.2f)};
        const float radius = chance.Range(0.17f, 0.3f);
        AddBubble(mud, at, radius, chance.Range(0.0f, 1.0f));
        stage.Shapes().Sides(12).Ring(radius * 1.6f, radius * 2.1f, kWetMud,
                                      {.position = at + kUp * (kMudHeight + 0.015f)});
    }
}

}
