/*
 * Makes the pool templates for what the fighters shoot or throw and for the bursts that follow. A
 * template is a key and a builder that fills an empty root and returns the component the pool
 * handles: a BulletController for things in flight, an FxPool for effects. Pellets and thrown
 * things differ in looks and sound, and both end in AddFlight, which adds the collider, trail and
 * body. A flight also carries the templates of its own wall hit and stars.
 */
#include "content/games/shooting_and_knife/Projectiles.h"

#include "content/effects/Effects.h"
#include "content/games/shooting_and_knife/Weapons.h"
#include "content/scenery/Motion.h"
#include "engine/physics/Collider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/shooting_and_knife/BulletController.h"
#include "minigames/shooting_and_knife/FxPool.h"

#include <fmt/core.h>

namespace MiniGame::ShootingAndKnife {

namespace {

// Less than half the radius at which a pellet is drawn, about 0.25, so a shot whose rim merely
// brushes something does not touch it.
constexpr float kHitRadius = 0.12f;
constexpr float kPelletRadius = 0.17f;
constexpr float kWhirl = 1000;
/// From a thrown thing's grip to its middle.
constexpr float kBalancePoint = 0.36f;

Color ColorOf(Side side) {
    return Color::Hex(side == Side::Human ? 0x1FB4FF : 0xFF2E2E);
}

// The side belongs in the key because colour and trail are fixed when the object is built; under
// one shared key a human could be handed an enemy's red pellet.
std::string KeyOf(Side side, std::string_view name) {
    return fmt::format("{} {}", side == Side::Human ? "human" : "enemy", name);
}

PoolTemplate Effect(std::string key, float seconds, std::function<void(Entity&)> add) {
    // The builder runs after Effect has returned, so it owns both the seconds and the function.
    return {std::move(key), [seconds, add = std::move(add)](Entity& root) -> PoolObject& {
                add(root);
                return root.Add<FxPool>(seconds);
            }};
}

PoolTemplate WallHit() {
    return Effect("wall hit", 0.55f, [](Entity& root) {
        Effects::AddSparks(root, {.scale = 0.8f, .play = true});
        Effects::AddDustPuff(root, {.scale = 0.45f, .play = true});
    });
}

PoolTemplate Stars() {
    return Effect("stars", 0.7f, [](Entity& root) { Effects::AddStars(root, {.scale = 0.9f, .play = true}); });
}

/// `sound` is for a hit on a character.
PoolObject& AddFlight(Entity& root, Side side, SoundType sound) {
    const Color color = ColorOf(side);
    root.SetName("projectile");
    root.Add<SphereCollider>({.radius = kHitRadius, .trigger = true});
    root.Add<BlobShadow>({.radius = 0.3f, .groundHeight = 0});
    // An enemy's trail lasts nearly twice as long as the human's, which makes incoming shots
    // easier to see. It fades to a paler tint of the same colour.
    auto& trail = root.Add<TrailRenderer>({.seconds = side == Side::Human ? 0.14f : 0.26f,
                                           .width = 0.34f,
                                           .color = color.WithAlpha(0.85f),
                                           .endColor = Lerp(color, kWhite, 0.6f).WithAlpha(0)});
    // Without gravity a shot doesn't sink on its way. The body and the trail must be on the root
    // before the controller that refers to them.
    return root.Add<BulletController>({.rb = root.Add<Rigidbody>({.gravity = false}),
                                       .trails = {trail},
                                       .fxHitWall = WallHit(),
                                       .isShowFxEnd = true,
                                       .fxEnd = Stars(),
                                       .soundEnd = sound});
}

}

PoolTemplate Pellet(Side side) {
    return {KeyOf(side, "pellet"), [side](Entity& root) -> PoolObject& {
                const auto addDot = [&](Color color, float radius, int order) {
                    root.Add<SpriteRenderer>({.sprite = Sprite::Dot(),
                                              .size = Vec2{2 * radius},
                                              .color = color,
                                              .billboard = true,
                                              .order = order});
                };
                // Three dots share one spot, so their order decides what shows: a dark rim of
                // radius 0.25, the side's colour at 0.20 and a pale core of 0.11.
                addDot(ColorOf(side).Shaded(0.55f), kPelletRadius * 1.45f, 1);
                addDot(ColorOf(side), kPelletRadius * 1.2f, 2);
                addDot(Lerp(ColorOf(side), kWhite, 0.85f), kPelletRadius * 0.65f, 3);
                return AddFlight(root, side, SoundType::SFX_FallShooting);
            }};
}

std::vector<PoolTemplate> ThrownThings(Side side) {
    std::vector<PoolTemplate> things;
    for (const WeaponKind& kind : Throwables()) {
        // The builder takes its own hold on the mesh, as it outlives the loop's reference to the
        // kind. The picture's name is what tells the keys of one side apart.
        things.push_back({KeyOf(side, kind.picture), [side, mesh = kind.mesh](Entity& root) -> PoolObject& {
                              // The spin is on a child, so the root keeps its heading while the
                              // thing whirls.
                              Entity& whirl = root.AddChild("whirl", {.scale = Vec3{1.15f}});
                              whirl.Add<Scenery::Motion>({.spin = {0, kWhirl, 0}});
                              // Laid flat, and drawn back by the distance from grip to middle, so
                              // that it turns about its middle; without the shift it would swing
                              // round its grip.
                              whirl.AddChild("thing", {.position = -kForward * kBalancePoint, .euler = {90, 0, 0}})
                                  .Add<MeshRenderer>({.mesh = mesh});
                              root.Add<SpriteRenderer>({.sprite = Sprite::SoftDot(),
                                                        .size = Vec2{1.3f},
                                                        .color = ColorOf(side).WithAlpha(0.5f),
                                                        .billboard = true});
                              return AddFlight(root, side, SoundType::SFX_Melee);
                          }});
    }
    return things;
}

PoolTemplate FeatherBurst() {
    return Effect("feathers", 1.5f,
                  [](Entity& root) { Effects::AddFeatherPuff(root, {.scale = 0.75f, .play = true}); });
}

PoolTemplate ChipBurst(std::string_view name, Color color) {
    // The key is built from the name alone, so chips of different colours need different names.
    // The text is copied into the key, so the name need not outlive the call.
    return Effect(fmt::format("{} chips", name), 1.2f,
                  [color](Entity& root) { Effects::AddShards(root, color, {.scale = 0.6f, .play = true}); });
}

}
