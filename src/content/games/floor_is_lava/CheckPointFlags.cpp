/*
 * Decorates a checkpoint and makes it respond to the first pass of the human. The poles, flags and
 * stripe are separate meshes, because the flags have to move and change colour, the stripe just
 * changes colour, and the poles do neither. FlagHoist sits on the checkpoint entity itself, whose
 * trigger collider has to be there for the contact to be reported.
 */
#include "content/games/floor_is_lava/CheckPointFlags.h"

#include "content/effects/Effects.h"
#include "content/games/floor_is_lava/Layout.h"
#include "content/scenery/Colors.h"
#include "content/scenery/Shapes.h"
#include "engine/physics/ContactListener.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "foundation/core/TagHelper.h"
#include "foundation/sound/SoundManager.h"

namespace MiniGame::TheFloorIsLava {
namespace {

using namespace Scenery::Colors;

constexpr float kPoleX = kPlazaWidth / 2 - 0.25f, kPoleHeight = 3;
// The flags' mesh spans heights 0.2 to 1.15, so the hoist brings them to 1.9 to 2.85, just under
// the top of the pole at 3.
constexpr float kHoist = 1.7f, kHoistTime = 0.5f;

class FlagHoist final : public Component, public ContactListener {
public:
    struct Setup {
        Ref<MeshRenderer> flags, stripe;
        Ref<ParticleEmitter> stars;
    };
    explicit FlagHoist(const Setup& setup) : _parts(setup) {}

private:
    void OnTriggerEnter(Collider& other) override {
        // The order of the two tests matters: the flag is set only once the tag has matched, so a
        // bot that runs through first doesn't use up the human's hoist. The exchange sets it and
        // tells its old value at once, so later passes do nothing.
        if (!other.GetEntity().HasTag(TagHelper::PLAYER) || std::exchange(_hoisted, true)) {
            return;
        }
        _parts.flags->GetMaterial().tint = _parts.stripe->GetMaterial().tint = Palette::kGo;
        Tween::LocalMoveY(_parts.flags->GetEntity(), kHoist, kHoistTime).SetEase(Ease::OutBack);
        // The burst goes off where the human crossed, one unit above its position, and not at the
        // middle of the stripe.
        _parts.stars->GetEntity().SetPosition(other.GetEntity().Position() + kUp);
        _parts.stars->Play();
        SoundManager::PlayAudio(SoundType::SFX_Coin);
    }

    Setup _parts;
    bool _hoisted = false;
};

MeshPtr PolesMesh() {
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        mesh.Rod({kPoleX, 0, 0}, {kPoleX, kPoleHeight, 0}, 0.06f, kCream)
            .Sphere(0.14f, kYellow, {.position = {kPoleX, kPoleHeight, 0}})
            .Taper(0.22f, 0.12f, 0.2f, kIron, {.position = {kPoleX, 0.1f, 0}});
    });
    return mesh.Build();
}

MeshPtr FlagsMesh() {
    MeshBuilder mesh;
    mesh.Mirrored([&] {
        // White, like the stripe, so that the material's tint gives the whole colour and can be
        // changed at run time. The pennants point inwards from the poles.
        mesh.Triangle({kPoleX, 0.2f, 0}, {kPoleX, 1.15f, 0}, {kPoleX - 1.2f, 0.7f, 0}, Glow(kWhite));
    });
    return mesh.Build();
}

MeshPtr StripeMesh() {
    MeshBuilder mesh;
    mesh.Ring(0.78f, 0.95f, kWhite).Polygon(Scenery::StarOutline(5, 0.62f, 0.28f), kWhite);
    mesh.Mirrored([&] {
        for (int dash = 0; dash < 4; ++dash) {
            // The dashes are 0.6 long and 0.9 apart, which leaves gaps of 0.3. The first begins at
            // 1.25, the same 0.3 away from the ring's rim at 0.95.
            mesh.Quad({0.6f, 0.24f}, kWhite, {.position = {1.55f + 0.9f * dash, 0, 0}});
        }
    });
    return mesh.Build();
}

}

void AddCheckPointFlags(Entity& checkPoint) {
    // Built on the first call and shared by all checkpoints. Colour is kept in each renderer's
    // material, so one checkpoint can turn without the others.
    static const MeshPtr kPoles = PolesMesh(), kFlags = FlagsMesh(), kStripe = StripeMesh();
    checkPoint.Add<MeshRenderer>({.mesh = kPoles});
    checkPoint.Add<FlagHoist>({
        .flags = checkPoint.AddChild("flags").Add<MeshRenderer>({.mesh = kFlags, .material = {.tint = kBlue}}),
        .stripe = checkPoint.AddChild("stripe", {.position = {0, 0.015f, 0}})
                      .Add<MeshRenderer>({.mesh = kStripe, .material = {.tint = kBlue}}),
        .stars = Effects::AddStars(checkPoint),
    });
}

}
