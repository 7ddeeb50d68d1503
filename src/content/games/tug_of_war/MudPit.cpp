/*
 * Builds the pit in two parts: still shapes appended to the stage's own mesh (puddle, lip, glints,
 * splats, bubble rings), and a "mud" entity that carries the collider, the splash listener and the
 * moving bubbles. MudPoint gives the lobed outline that both parts are laid out on, so a change to
 * its waves moves the mud and its decoration together. The sizes and offsets are drawn from the
 * stage's random stream in call order, so an added or moved draw alters the ones after it.
 */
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

constexpr Color kDeepMud = Color::Hex(0x5E361E), kMud = Color::Hex(0x85502A), kWetMud = Color::Hex(0xA06636);
constexpr Color kGloss = Color::Hex(0xE2B98E);
/// Deep enough for a rope's end to get below the ground.
constexpr float kSinkDepth = 0.3f;
constexpr int kBubbles = 9, kGlints = 12, kSplats = 16;

// The contact point is brought into the mud's own space and flattened. The entity sits at
// kMudHeight, so the splash shows on the drawn surface although the collider lies deeper. Contacts
// without a PlayerBase, such as a rope's knot, make no splash.
class Splashes final : public Component, public ContactListener {
    void OnContactEnter(const Contact& contact) override {
        if (contact.OtherEntity().Find<PlayerBase>()) {
            const Vec3 surface = Flat(GetEntity().WorldToLocal(contact.point));
            Effects::AddSplash(GetEntity(), kWetMud, Effects::OnceAt(surface, 1.7f));
            SoundManager::PlayAudio(SoundType::SFX_Tug_Character_Drop);
        }
    }
};

/// A point of the mud's surface, that many turns around, and that share of the way out to its lobed shore.
Vec3 MudPoint(float around, float out) {
    const float angle = kTau * around;
    // The waves add up to at most 0.18, so the shore stays between 0.82 and 1.18 of the oval.
    // Their frequencies are whole numbers, which makes the outline close where `around` goes from
    // 1 back to 0.
    const float lobes = 1 + 0.09f * std::sin(angle * 5 + 1) + 0.06f * std::sin(angle * 3) + 0.03f * std::sin(angle * 9);
    return OnGround(Vec2{std::sin(angle), std::cos(angle)} * kPitArea.max * lobes * out) + kUp * kMudHeight;
}

/// Darkest in the middle, with a thick lip that oozes over the grass.
MeshPtr PuddleMesh() {
    constexpr int kSegments = 48;
    MeshBuilder mesh;
    mesh.Surface(kSegments, 4, MudPoint, kMud).Recolor([](Vec3 at, Color) {
        const float swirl = 0.2f * std::sin(at.x * 1.7f + at.z) * std::cos(at.z * 1.9f);
        return Lerp(kDeepMud, kMud, Clamp01(Length(Flat(at)) / kPitArea.max.x + swirl));
    });
    const auto lip = [](float around, float across) {
        const float height = 0.2f + 0.07f * std::sin(kTau * around * 11);
        // The sine is 0 at both edges, and taking kMudHeight off again puts them on the ground.
        // The inner edge, at 0.96, thus hides under the puddle's rim.
        return MudPoint(around, Lerp(0.96f, 1.15f, across)) + kUp * (std::sin(kPi * across) * height - kMudHeight);
    };
    return mesh.Surface(kSegments, 4, lip, Gradient(kMud, kWetMud)).Build();
}

void AddGlints(Stage& stage) {
    for (int i = 0; i < kGlints; ++i) {
        const float from = static_cast<float>(i) / kGlints, out = stage.Chance().Range(0.45f, 0.88f);
        const auto streak = [&](float along, float across) {
            // The sine narrows the streak to a point at both ends, and the small lift keeps it
            // from lying in the same plane as the mud.
            return MudPoint(from + along * 0.06f, out + (across - 0.5f) * 0.04f * std::sin(kPi * along)) + kUp * 0.02f;
        };
        stage.Shapes().Surface(4, 1, streak, i % 2 == 0 ? kGloss : kWetMud);
    }
}

void AddSplats(Stage& stage) {
    RandomStream& chance = stage.Chance();
    for (int i = 0; i < kSplats; ++i) {
        // Beginning at 1.24 keeps the middles of the splats outside the lip, which ends at 1.15.
        const Vec3 at = Flat(MudPoint(static_cast<float>(i) / kSplats, chance.Range(1.24f, 1.5f)));
        const float radius = chance.Range(0.14f, 0.4f);
        stage.Shapes().Sides(8).Dome({radius, 0.08f, radius * 1.4f}, kMud, {at, {0, 360.0f * i / kSplats, 0}});
    }
}

void AddBubble(Entity& mud, Vec3 position, float radius, float phase) {
    // Built once with a radius of 1 and shared; the entity's scale gives each bubble its size.
    static const MeshPtr kBubble =
        MeshBuilder()
            .Sides(8)
            .Dome(Vec3{1}, kWetMud.Shaded(1.15f))
            .Dome(Vec3{0.22f}, Glow(Colors::kCream, 0.4f), {.position = {-0.2f, 0.8f, -0.35f}})
            .Build();
    Entity& bubble = mud.AddChild("bubble", {.position = position - kUp * radius * 0.4f, .scale = Vec3{radius}});
    bubble.Add<MeshRenderer>({.mesh = kBubble});
    bubble.Add<Motion>({.bob = kUp * radius * 0.4f, .period = 2.2f, .phase = phase});
}

}

void AddMudPit(Stage& stage) {
    stage.Shapes().Append(PuddleMesh());
    AddGlints(stage);
    AddSplats(stage);

    Entity& mud = stage.Root().AddChild("mud", {.position = kUp * kMudHeight});
    mud.SetTag(TagHelper::GROUND);
    // The top of the box is kSinkDepth below the entity: -1 - 0.3 + 1 = -0.3. Whatever falls in
    // goes through the drawn mud before it comes to rest.
    mud.Add<BoxCollider>({.size = {40, 2, 40}, .center = {0, -1 - kSinkDepth, 0}, .friction = 2});
    mud.Add<Splashes>();

    RandomStream& chance = stage.Chance();
    for (int i = 0; i < kBubbles; ++i) {
        const Vec3 at = MudPoint(static_cast<float>(i) / kBubbles, i % 2 == 0 ? 0.7f : 0.38f);
        const float radius = chance.Range(0.2f, 0.38f);
        AddBubble(mud, Flat(at), radius, chance.Range(0.0f, 1.0f));
        // The ring goes into the stage's shapes and needs the full height of `at`, while the
        // bubble is a child of the mud, which is already raised, and gets the flattened point.
        stage.Shapes().Sides(12).Ring(radius * 1.3f, radius * 1.6f, kWetMud, {.position = at + kUp * 0.012f});
    }
}

}
