/*
 * Models the weapons in code and lists them with their figures in two sets, guns and things to
 * throw. `Gun` builds the grip and guard that the guns share and lets a callback add the rest,
 * while each throwable builds its whole mesh itself. Each set is made at the first call of its
 * getter and kept until the program ends, so references to it stay valid.
 */
#include "content/games/shooting_and_knife/Weapons.h"

#include "content/characters/WeaponMotions.h"
#include "content/scenery/Colors.h"
#include "engine/render/MeshBuilder.h"

namespace MiniGame::ShootingAndKnife {

namespace {

using namespace Scenery::Colors;

constexpr Color kSteel = Color::Hex(0xDCE6F5);
constexpr Color kCarrot = Color::Hex(0xFF8324);
// Turns y to +z, the way the gun points. It also turns -z to up, so a part that a barrel function
// puts at z = -0.2 sits 0.2 above the barrel's axis.
constexpr Vec3 kAlongBarrel{90, 0, 0};
constexpr float kDetail = 1.5f;

/// Adds a grip and a trigger guard, then has `barrel` model the rest upright: along y, up to `length`.
MeshPtr Gun(std::size_t index, Color grip, const std::function<void(MeshBuilder& mesh, float length)>& barrel) {
    // The muzzle's height and reach place the barrel, so that the model ends where the gun style
    // has its muzzle.
    const Vec3 muzzle = Chicken::kGunStyles.at(index).muzzle;
    MeshBuilder mesh(kDetail);
    mesh.RoundedBox({0.13f, 0.3f, 0.15f}, 0.05f, grip, {.position = {0, -0.05f, -0.02f}, .euler = {18, 0, 0}})
        .Torus(0.075f, 0.018f, kYellow, {.position = {0, -0.02f, 0.11f}, .euler = {0, 0, 90}})
        .At({.position = {0, muzzle.y, 0}, .euler = kAlongBarrel}, [&] { barrel(mesh, muzzle.z); });
    return mesh.Build();
}

void CorkPopper(MeshBuilder& mesh, float length) {
    mesh.Capsule(0.125f, 0.44f, kBlue, {.position = kUp * 0.08f})
        .Torus(0.12f, 0.03f, kCream, {.position = kUp * 0.1f})
        .Taper(0.085f, 0.13f, 0.2f, kYellow, {.position = kUp * (length - 0.19f)})
        .Taper(0.08f, 0.1f, 0.12f, kPlank, {.position = kUp * (length - 0.04f)})
        .Sphere(0.05f, kRed, {.position = {0, -0.06f, -0.12f}});
}

void CarrotCannon(MeshBuilder& mesh, float length) {
    // The profile runs from the axis back to the axis, which closes the body. Its points rise in
    // order only while `length` is above 0.3.
    mesh.Lathe({{0, -0.14f}, {0.13f, -0.11f}, {0.175f, 0}, {0.15f, 0.25f}, {0.07f, length - 0.05f}, {0, length}},
               kCarrot)
        .Torus(0.16f, 0.022f, kCarrot.Shaded(0.8f), {.position = kUp * 0.12f})
        .Torus(0.125f, 0.02f, kCarrot.Shaded(0.8f), {.position = kUp * 0.32f})
        .Torus(0.075f, 0.035f, kCream, {.position = kUp * (length - 0.06f)})
        .Around(3, [&](int) {
            mesh.Ellipsoid({0.06f, 0.15f, 0.06f}, kLeaf, {.position = {0, -0.23f, -0.07f}, .euler = {28, 0, 0}});
        });
}

void Boomer(MeshBuilder& mesh, float length) {
    // The bell's profile ends with a flat lip from radius 0.24 to 0.2; a dark cone sinks 0.14 from
    // there, so the mouth looks hollow. `length` must exceed 0.57 to keep the profile rising.
    mesh.RoundedBox({0.16f, 0.5f, 0.2f}, 0.06f, kRed, {.position = {0, -0.02f, 0.02f}})
        .Lathe({{0.08f, 0.1f}, {0.085f, 0.45f}, {0.13f, length - 0.12f}, {0.24f, length}, {0.2f, length}}, kYellow)
        .Lathe({{0.2f, length}, {0, length - 0.14f}}, kBark)
        .Torus(0.1f, 0.03f, kCream, {.position = kUp * 0.36f})
        .Ellipsoid({0.11f, 0.14f, 0.11f}, kCream, {.position = {0, 0.04f, -0.16f}});
}

void Sprinkler(MeshBuilder& mesh, float length) {
    mesh.Capsule(0.12f, 0.62f, kTeal, {.position = kUp * 0.12f})
        .Capsule(0.115f, 0.4f, kPink, {.position = {0, 0.08f, -0.2f}})
        .Torus(0.115f, 0.025f, kCream, {.position = {0, 0.08f, -0.2f}})
        .Cylinder(0.055f, 0.3f, kCream, {.position = kUp * 0.5f})
        .Taper(0.06f, 0.19f, 0.15f, kPurple, {.position = kUp * (length - 0.08f)})
        .Around(6, [&](int) {
            // Modelled once, 0.115 off the axis; the six copies stand 60 degrees apart around the
            // nozzle's mouth.
            mesh.Sphere(0.035f, kYellow, {.position = {0.115f, length, 0}});
        });
}

MeshPtr Knife() {
    // The grip is centred on the origin. The glowing strip along the cutting edge is 0.05 thick
    // against the blade's 0.04, so it stands proud of the blade instead of sharing its faces.
    return MeshBuilder(kDetail)
        .RoundedBox({0.13f, 0.34f, 0.1f}, 0.04f, kRed)
        .RoundedBox({0.22f, 0.06f, 0.12f}, 0.025f, kYellow, {.position = {0.02f, 0.18f, 0}})
        .Extrude({{-0.06f, 0.2f}, {0.16f, 0.2f}, {0.17f, 0.45f}, {0.1f, 0.66f}, {-0.06f, 0.82f}}, 0.04f, kSteel)
        .Extrude({{0.11f, 0.2f},
                  {0.165f, 0.2f},
                  {0.175f, 0.45f},
                  {0.105f, 0.66f},
                  {-0.06f, 0.825f},
                  {0.06f, 0.63f},
                  {0.12f, 0.44f}},
                 0.05f, Glow(kWhite))
        .Build();
}

MeshPtr Fork() {
    MeshBuilder mesh(kDetail);
    mesh.Capsule(0.07f, 0.44f, kTeal, {.position = kUp * 0.04f})
        .Rod(kUp * 0.2f, kUp * 0.44f, 0.04f, kSteel)
        .RoundedBox({0.32f, 0.13f, 0.07f}, 0.03f, kSteel, {.position = kUp * 0.46f});
    for (const float x : {-0.12f, 0.0f, 0.12f}) {
        // Each prong starts at y = 0.5, slightly inside the crossbar, whose top is at 0.525, so no
        // gap shows.
        mesh.Taper(0.042f, 0.015f, 0.32f, kSteel, {.position = {x, 0.66f, 0}});
    }
    return mesh.Build();
}

MeshPtr RollingPin() {
    // The red capsule runs right through the roller and shows only as a handle at each end.
    return MeshBuilder(kDetail)
        .Capsule(0.055f, 1.04f, kRed, {.position = kUp * 0.38f})
        .Cylinder(0.14f, 0.58f, kPlank, {.position = kUp * 0.38f})
        .Cylinder(0.145f, 0.05f, kCream, {.position = kUp * 0.17f})
        .Cylinder(0.145f, 0.05f, kCream, {.position = kUp * 0.59f})
        .Build();
}

MeshPtr FryingPan() {
    MeshBuilder mesh(kDetail);
    mesh.Capsule(0.06f, 0.44f, kOrange, {.position = kUp * 0.06f})
        .At({.position = kUp * 0.53f, .euler = {-90, 0, 0}}, [&] {
            // The profile follows the outside up to the rim and returns along the inside, giving
            // the pan a floor 0.04 thick with the egg resting on it at height 0.
            mesh.Lathe({{0, -0.04f}, {0.25f, -0.04f}, {0.32f, 0.06f}, {0.28f, 0.06f}, {0.23f, 0}, {0, 0}}, kIron)
                .Dome({0.19f, 0.03f, 0.17f}, kWhite)
                .Dome({0.08f, 0.08f, 0.08f}, Glow(kYellow, 0.5f));
        });
    return mesh.Build();
}

}

const WeaponSet& Guns() {
    // The number given to `Gun` picks the gun style and must equal the entry's place here. The
    // last three figures are damage, speed and cooldown: the first gun deals 20 / 0.55, about 36
    // damage a second, the last 15 / 0.22, about 68.
    static const WeaponSet guns{{
        {"Cork Popper", "cork_popper", Gun(0, kRed, CorkPopper), 20, 1.7f, 0.55f},
        {"Carrot Cannon", "carrot_cannon", Gun(1, kBark, CarrotCannon), 36, 2.2f, 0.7f},
        {"Big Boomer", "big_boomer", Gun(2, kBark, Boomer), 75, 1.5f, 1.15f},
        {"Sprinkler", "sprinkler", Gun(3, kPurple, Sprinkler), 15, 2.5f, 0.22f},
    }};
    return guns;
}

const WeaponSet& Throwables() {
    // The highest damage here, as among the guns, is 75, which `kFullDamage` in Screens.cpp counts
    // as a full gauge; a stronger weapon calls for raising that too.
    static const WeaponSet things{{
        {"Knife", "knife", Knife(), 24, 1.5f, 0.62f},
        {"Fork", "fork", Fork(), 21, 2.0f, 0.38f},
        {"Rolling Pin", "rolling_pin", RollingPin(), 75, 1.3f, 1.1f},
        {"Frying Pan", "frying_pan", FryingPan(), 48, 1.7f, 0.7f},
    }};
    return things;
}

}
