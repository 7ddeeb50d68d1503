/*
 * Makes the water and what happens to those who fall into it. The surface is a translucent,
 * scrolling quad over a dark bed, with a thin trigger for Water and a deep one for the DeadZone
 * below it. A Plunge on each character compares its feet with the water level every frame; on the
 * way down it makes the splash and moves the character to the sunken layer, and on the way up it
 * restores the layer. Characters must therefore exist before AddPond is called.
 */
#include "content/games/breaking_ice/Pond.h"

#include "content/effects/Effects.h"
#include "content/scenery/Layout.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/LayerMaskHelper.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/breaking_ice/Water.h"
#include "minigames/breaking_ice/Zones.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr Color kWater = Color::Hex(0x1C7FDB, 0.8f), kRipple = Color::Hex(0x4FAEF2, 0.84f);
constexpr Color kDeep = Color::Hex(0x0B3F9E), kFoam = Color::Hex(0xCDEFFF);
/// What sinks further is out of sight.
constexpr float kVisibleDepth = 4;
constexpr float kRippleTile = 6;
// Longer than the longest life of a drop, 0.65, so the splash is not switched off while drops
// still fly.
constexpr float kSplashTime = 0.8f;
constexpr float kDeadZoneDepth = 40;
/// Of the chickens under water, which a rising cube must not bring back up.
constexpr std::string_view kSunkenLayer = "Sunken";

/// Wavy streaks of light.
TexturePtr Ripples() {
    constexpr int kSide = 128;
    Bitmap picture(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const float u = kTau * x / kSide, v = kTau * y / kSide;
            // `u` and `v` occur only in whole multiples, so each sine completes whole turns across
            // the picture and the tiles join without a seam.
            const float crest = std::sin(5 * v + 1.1f * std::sin(3 * u + v)) + 0.6f * std::sin(2 * u - 3 * v) +
                                0.3f * std::sin(u + 2 * v);
            // Only the highest crests turn light: the sum can reach 1.9, and 1.15 is halfway
            // between the two colours.
            picture.At(x, y) = Lerp(kWater, kRipple, InverseLerp(1.05f, 1.25f, crest));
        }
    }
    return Texture::Tiling(std::move(picture));
}

void AddSurface(Entity& pond) {
    static const TexturePtr kRipples = Ripples();
    static const MeshPtr kSurface = MeshBuilder().TileTexture(kRippleTile).Quad(kPond.Size(), kWhite).Build();
    // Larger than the pond, so that a slanting look through the water near a bank still meets the
    // bed.
    static const MeshPtr kBed = MeshBuilder().Quad(Scenery::Grown(kPond, 2 * kVisibleDepth).Size(), kDeep).Build();
    pond.AddChild("bed", {.position = -kUp * kVisibleDepth})
        .Add<MeshRenderer>({.mesh = kBed, .material = {.unlit = true}});
    pond.Add<MeshRenderer>({.mesh = kSurface,
                            .material = {.texture = kRipples,
                                         .blend = Blend::Transparent,
                                         .unlit = true,
                                         .uvScroll = {0.03f, 0.02f},
                                         .order = -4}});
}

/// Shows on the surface, however deep its cause, and switches itself off for the next use.
class Splash final : public Component {
    void OnEnable() override {
        // Keeps the place but replaces the height. It runs on each enabling, so a reused splash is
        // put right again.
        GetEntity().SetPosition(Flat(GetEntity().Position()) + kUp * kWaterLevel);
        CallLater("End", kSplashTime, [this] { GetEntity().SetActive(false); });
    }
};

/// A light one, for there are dozens at a time.
Entity& BuildSplash(Entity& splash) {
    splash.SetName("splash");
    splash.Add<Splash>();
    splash.Add<ParticleEmitter>({.burst = 7,
                                 .shape = EmitShape::Cone,
                                 .radius = 0.45f,
                                 .spread = 14,
                                 .life = {0.45f, 0.65f},
                                 .speed = {4, 7.5f},
                                 .size = {0.14f, 0.3f},
                                 .gravity = 20,
                                 .colors = {kFoam, kWhite, kRipple},
                                 .stretch = 0.03f});
    return splash;
}

/// A chicken falls through a hole with its collider off, so the water would not notice it.
class Plunge final : public Component {
public:
    Plunge(Ref<Water> water, Ref<ParticleEmitter> spray) : _water(water), _spray(spray) {}

private:
    void OnFrame() override {
        const Vec3 feet = GetEntity().Position();
        const bool under = feet.y < kWaterLevel;
        // Stores the new state and compares it with the old one, so the rest runs only on a
        // crossing: feet going from -0.7 to -0.8 pass the level of -0.75 once, and later frames
        // return here.
        if (std::exchange(_under, under) == under) {
            return;
        }
        GetEntity().SetLayer(under ? kSunkenLayer : LayerMaskHelper::CHARACTER);
        if (under) {
            _water->SplashWater(feet);
            // The feet are already below the surface by now, so the spray is lifted back to it.
            _spray->GetEntity().SetPosition(Flat(feet) + kUp * kWaterLevel);
            _spray->Play();
        }
    }

    Ref<Water> _water;
    Ref<ParticleEmitter> _spray;
    bool _under = false;
};

}

void AddPond(Entity& root, const std::vector<Ref<PlayerBase>>& characters) {
    const Vec3 extent = OnGround(kPond.Size());
    Entity& pond = root.AddChild("pond", {.position = OnGround(kPond.Center()) + kUp * kWaterLevel});
    AddSurface(pond);
    // Reaches from the surface to 0.2 below it, for the box is centred 0.1 under the pond's
    // origin.
    pond.Add<BoxCollider>({.size = extent + kUp * 0.2f, .center = -kUp * 0.1f, .trigger = true});
    Water& water = pond.Add<Water>(BuildSplash);

    // Half its depth down, so that the top of the zone meets the surface.
    Entity& depths = pond.AddChild("dead zone", {.position = -kUp * (kDeadZoneDepth / 2)});
    depths.Add<BoxCollider>({.size = extent * 2.0f + kUp * kDeadZoneDepth, .trigger = true});
    depths.Add<DeadZone>();

    // Makes the sunken layer work: without this rule, changing a character's layer would not keep
    // rising cubes from pushing it.
    Physics::IgnoreLayers(kSunkenLayer, LayerMaskHelper::NON_WALKABLE);
    for (const Ref<PlayerBase>& character : characters) {
        // Each character gets its own spray, so two that fall together do not move each other's.
        character->GetEntity().Add<Plunge>(water, Effects::AddSplash(pond, kFoam, {.scale = 1.5f}));
    }
}

}
