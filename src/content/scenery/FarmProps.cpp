/*
 * Builds farm props as meshes in code. Each function hands `MakeProp` a footprint and a callback
 * that draws the shape, with fewer sides or less trim when its `fine` flag is false. The props
 * without parameters sit in a function-local static, so later calls return the finished one. Those
 * that take a colour or a text are built again on each call, so keep the result when placing many.
 */
#include "content/scenery/FarmProps.h"

#include "content/scenery/Shapes.h"

namespace Scenery {

using namespace Colors;

namespace {

constexpr Paint kStraw = Gradient(Color::Hex(0xE5AE42), Color::Hex(0xFFE27C));
constexpr Color kTwine = Color::Hex(0xC47A35);

// `pose` is the point under the bale. The bale is lifted by half its height of 0.8, so a pose at 0
// stands on the ground and one at 0.8 on top of another bale.
void AddBale(MeshBuilder& mesh, bool fine, Pose pose) {
    pose.position.y += kHayBaleSize.y / 2;
    mesh.At(pose, [&] {
        if (!fine) {
            mesh.Box(kHayBaleSize, kStraw);
            return;
        }
        mesh.RoundedBox(kHayBaleSize, 0.12f, kStraw).Mirrored([&] {
            // The twine is 0.02 larger than the bale in height and depth, so it stands out 0.01 on
            // each of those faces and doesn't flicker against the straw.
            mesh.Box({0.07f, kHayBaleSize.y + 0.02f, kHayBaleSize.z + 0.02f}, kTwine, {{0.4f, 0, 0}});
            mesh.Triangle({0.55f, 0.38f, 0}, {0.68f, 0.38f, 0.05f}, {0.85f, 0.58f, -0.1f}, kHay);
        });
    });
}

}

Prop HayBale() {
    static const Prop kBale = MakeProp({0.95f, 0.65f}, [](MeshBuilder& mesh, bool fine) { AddBale(mesh, fine, {}); });
    return kBale;
}

Prop HayStack() {
    static const Prop kStack = MakeProp({1.8f, 0.8f}, [](MeshBuilder& mesh, bool fine) {
        // Bales 1.6 long at -0.84 and 0.84 leave a gap of 0.08, which the small turns just about
        // use up.
        AddBale(mesh, fine, {{-0.84f, 0, 0}, {0, 5, 0}});
        AddBale(mesh, fine, {{0.84f, 0, 0}, {0, -7, 0}});
        AddBale(mesh, fine, {{0.05f, kHayBaleSize.y, 0}, {0, 12, 0}});
    });
    return kStack;
}

Prop RoundBale() {
    static const Prop kBale = MakeProp(Vec2{0.9f}, [](MeshBuilder& mesh, bool fine) {
        // The centre is at 0.76 but the radius is 0.8, so the bale sinks up to 0.04 into the
        // ground instead of touching it along a line.
        mesh.At({{0, 0.76f, 0}, kStanding}, [&] {
            if (!fine) {
                mesh.Sides(8).Cylinder(0.8f, 1.3f, kHay);
                return;
            }
            mesh.Sides(12).Lathe(
                {{0, -0.65f}, {0.7f, -0.65f}, {0.8f, -0.52f}, {0.8f, 0.52f}, {0.7f, 0.65f}, {0, 0.65f}}, kHay);
            // `Sides(12)` is still in force here, so the twine's corners match the straw's. With
            // another count its flats would cut into the bale, as it lies just 0.015 outside.
            mesh.Lathe({{0.815f, -0.05f}, {0.815f, 0.05f}}, kTwine).Sides(9);
            for (const float side : {0.0f, 180.0f}) {
                mesh.At({.euler = {side, 0, 0}}, [&] {
                    mesh.Ring(0.44f, 0.52f, kStraw.bottom, {{0, 0.66f, 0}}).Disc(0.2f, kStraw.bottom, {{0, 0.66f, 0}});
                });
            }
        });
    });
    return kBale;
}

Prop Crate(Color wood) {
    return MakeProp(Vec2{0.7f}, [&](MeshBuilder& mesh, bool fine) {
        mesh.At({{0, 0.5f, 0}}, [&] {
            mesh.Box(Vec3{1}, wood);
            // Seen from the front, the board is at 0.512, the dark panel at 0.505 and the crate's
            // own face at 0.5. Keep these gaps, or the layers flicker.
            const auto face = [&] {
                AddPanel(mesh, {0, 0, -0.505f}, Vec2{0.72f}, Gradient(wood.Shaded(0.8f), wood.Shaded(0.68f)));
                AddPanel(mesh, {0, 0, -0.512f}, {1.06f, 0.16f}, wood, 45);
            };
            if (fine) {
                // `Around` covers four sides and the quarter turn about x a fifth, so one face
                // stays plain.
                mesh.Around(4, [&](int) { face(); }).At({.euler = {90, 0, 0}}, face);
            }
        });
    });
}

Prop Barrel(Color wood) {
    return MakeProp(Vec2{0.55f}, [&](MeshBuilder& mesh, bool fine) {
        const int staves = fine ? 10 : 6;
        // The `AddStriped` profiles here run from the top down, while the `Lathe` ones run from
        // the bottom up. Keep to that when adding points.
        AddStriped(mesh, {{0.4f, 1.2f}, {0.5f, 0.85f}, {0.5f, 0.35f}, {0.4f, 0}}, staves, wood, wood.Shaded(0.9f));
        mesh.Sides(staves).Disc(0.42f, Lerp(wood, kCream, 0.25f), {{0, 1.19f, 0}});
        if (fine) {
            for (const float height : {0.3f, 0.8f}) {
                // The hoops, at 0.3 to 0.4 and 0.8 to 0.9, lie outside the belly's radius of 0.5.
                // They share its number of staves, so their corners line up with the wood.
                AddStriped(mesh, {{0.515f, height + 0.1f}, {0.515f, height}}, staves, kIron, kIron);
            }
        }
    });
}

Prop Pumpkin() {
    static const Prop kPumpkin = MakeProp(Vec2{0.5f}, [](MeshBuilder& mesh, bool fine) {
        if (!fine) {
            mesh.Sides(6).Dome({0.5f, 0.65f, 0.5f}, kOrange);
            return;
        }
        // The profile rises to 0.65 at a radius of 0.3 and drops to 0.58 near the axis: that is
        // the hollow for the stem.
        AddStriped(mesh, {{0.02f, 0.58f}, {0.3f, 0.65f}, {0.5f, 0.44f}, {0.48f, 0.16f}, {0.28f, -0.03f}}, 10, kOrange,
                   Color::Hex(0xF67A22));
        mesh.Sides(4).Taper(0.09f, 0.06f, 0.26f, kLeaf, {{0.02f, 0.7f, 0}, {0, 0, -14}});
    });
    return kPumpkin;
}

Prop SnowHen() {
    static const Prop kHen = MakeProp(Vec2{0.7f}, [](MeshBuilder& mesh, bool fine) {
        const Paint snow = Glow(kSnow, 0.2f);
        // The body reaches 0.16 below the floor, so it rests broadly instead of on a point. The
        // head starts at 0.92, well inside the body, which ends at 1.2.
        mesh.Sphere(0.68f, snow, {{0, 0.52f, 0}}).Sphere(0.46f, snow, {{0, 1.38f, 0}});
        mesh.Sides(6).Cone(0.11f, 0.34f, kOrange, {{0, 1.34f, -0.58f}, kStanding});
        mesh.Ellipsoid({0.08f, 0.2f, 0.24f}, kRed, {{0, 1.88f, 0}});
        if (fine) {
            mesh.Mirrored([&] { mesh.Sphere(0.06f, Palette::kInk, {{0.18f, 1.52f, -0.38f}}); });
            mesh.Sides(10).Cylinder(0.45f, 0.16f, kTeal, {{0, 1.08f, 0}});
        }
    });
    return kHen;
}

Prop Signpost(std::string_view text, Color board) {
    return MakeProp(Vec2{0.45f}, [&](MeshBuilder& mesh, bool fine) {
        mesh.Box({0.16f, 2.25f, 0.16f}, Palette::kWood, {{0, 1.08f, 0}});
        mesh.At({{0, 1.7f, -0.12f}, {0, 0, 5}}, [&] {
            mesh.Extrude({{-0.8f, -0.3f}, {0.65f, -0.3f}, {1, 0}, {0.65f, 0.3f}, {-0.8f, 0.3f}}, 0.08f, board);
            if (fine) {
                // The text box reaches x = 0.675, where the narrowing board still extends about
                // 0.28 up and down, so a height of 0.38 fits.
                AddLettering(mesh, text, {0, 0, -0.05f}, {1.35f, 0.38f}, Palette::kInk);
            }
        });
    });
}

}
