/*
 * Builds the needle as nested entities: the needle holds a tip, and the tip carries the groove's
 * trail, the sparks and a hand with the pin and its shadow. What moves the tip moves them
 * together, while the scratch animation turns the pin alone. The meshes and the clip are made for
 * the first needle and shared by later ones. The controller is added last, since it is handed
 * references to the trail, the animator and the sparks.
 */
#include "content/games/sugar_honeycomb/Needle.h"

#include "content/games/sugar_honeycomb/Sugar.h"
#include "content/scenery/Colors.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/sugar_honeycomb/Honeycomb.h"
#include "minigames/sugar_honeycomb/NeedleController.h"

namespace MiniGame::SugarHoneycomb {

namespace {

constexpr float kLength = 2.3f;
/// From the point to the head: up from the table, and towards the player's right hand.
constexpr Vec3 kLean{0.46f, -0.76f, -0.46f};
constexpr float kGrooveWidth = 0.12f, kGrooveLift = 0.07f;
// In seconds, which is over eleven days, so that the groove does not fade during a round.
constexpr float kGrooveLifetime = 1e6f;
constexpr float kScratchPeriod = 0.16f;

// The sharp end lies on the origin, so that turning the entity swings the head and leaves the
// point in place. `kLean` has a length of about 1, which makes `kLength` the true length and puts
// the head near (1.06, -1.75, -1.06).
MeshPtr PinMesh() {
    constexpr Color kSteel = Color::Hex(0xE4EAF8);
    const Vec3 head = kLean * kLength;
    return MeshBuilder(2.2f)
        .Tube({Vec3{}, head * 0.3f}, 0.012f, 0.06f, kSteel.Shaded(0.8f))
        .Rod(head * 0.3f, head, 0.06f, kSteel)
        .Rod(head * 0.62f, head, 0.11f, Scenery::Colors::kRed)
        .Sphere(0.13f, Scenery::Colors::kCream, {.position = head * 0.62f})
        .Sphere(0.28f, Scenery::Colors::kRed, {.position = head})
        .Sphere(0.08f, Glow(kWhite), {.position = head + Vec3{-0.12f, 0, -0.2f}})
        .Build();
}

// A flat triangle from the point to below the head, where it is 0.2 wide. The head's z is dropped
// and its x and y move by 0.3, to about (1.36, -1.45).
MeshPtr PinShadowMesh() {
    const Vec3 head{kLean.x * kLength + 0.3f, kLean.y * kLength + 0.3f, 0};
    const Vec2 side = Normalized(Vec2{-head.y, head.x}) * 0.1f;
    const Color shade = kBurntSugar.WithAlpha(0.25f);
    return MeshBuilder().Extrude({{0, 0}, Vec2{head} - side, Vec2{head} + side}, 0.01f, shade).Build();
}

Animator& AddPin(Entity& tip) {
    static const MeshPtr kPin = PinMesh();
    static const MeshPtr kShadow = PinShadowMesh();
    static const ClipPtr kScratch = AnimationClip("Scratch", kScratchPeriod)
                                        .Looping()
                                        .Rotation("pin",
                                                  [](float seconds) {
                                                      // The two axes run a quarter turn apart, so the head
                                                      // circles instead of rocking. At 0 seconds the
                                                      // angles are (0, 0, 3), at 0.04 they are (2, 0, 0),
                                                      // and at 0.16 they are back at the start, so the
                                                      // loop has no jump.
                                                      const float turn = kTau * seconds / kScratchPeriod;
                                                      return Vec3{2 * std::sin(turn), 0, 3 * std::cos(turn)};
                                                  })
                                        .Build();
    // The clip finds its target by the name "pin" below the animator's entity, so the two names
    // must stay the same.
    Entity& hand = tip.AddChild("hand");
    hand.AddChild("pin").Add<MeshRenderer>({.mesh = kPin});
    hand.AddChild("shadow").Add<MeshRenderer>({.mesh = kShadow, .material = {.blend = Blend::Transparent}});
    return hand.Add<Animator>({.states = {{"Scratch", kScratch}}});
}

// They come with the distance covered, so a resting needle makes none.
Entity& AddSparks(Entity& tip) {
    Entity& sparks = tip.AddChild("sparks", {.euler = {-90, 0, 0}});
    sparks.Add<ParticleEmitter>({.loop = true,
                                 .ratePerDistance = 55,
                                 .shape = EmitShape::Cone,
                                 .spread = 80,
                                 .life = {0.25f, 0.55f},
                                 .speed = {1.5f, 4},
                                 .size = {0.2f, 0.46f},
                                 .spin = 300,
                                 .drag = 3,
                                 .colors = {kWhite, Color::Hex(0xFFF3B0)},
                                 .sizeOverLife = {{0, 1}, {1, 0.2f}},
                                 .sprite = Sprite::Load("sprites/effects/star.svg")});
    return sparks;
}

}

NeedleController& AddNeedle(Entity& candy) {
    Entity& needle = candy.AddChild("needle");
    // Takes back the needle's own height and stops `kGrooveLift` short of the candy's plane, on
    // the viewer's side, so that the trail is not buried in the surface.
    Entity& tip = needle.AddChild("tip", {.position = {0, 0, -Honeycomb::kNeedleZ - kGrooveLift}});
    auto& groove = tip.Add<TrailRenderer>({.seconds = kGrooveLifetime,
                                           .width = kGrooveWidth,
                                           .endWidth = kGrooveWidth,
                                           .color = kBurntSugar,
                                           .endColor = kBurntSugar,
                                           .spacing = 0.04f});
    return needle.Add<NeedleController>({.tipTrail = groove, .needleAnim = AddPin(tip), .sparkFX = AddSparks(tip)});
}

}
