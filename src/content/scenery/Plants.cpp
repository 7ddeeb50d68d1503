/*
 * Builds the scenery kit's plants and rocks from turned profiles, balls and single triangles. Most
 * go through MakeProp, which runs their callback once for a fine mesh and once for a coarse one;
 * flowers and grass fill a single builder and have no coarse mesh. Trees, pines, bushes and the
 * sunflower are built on first use and kept in local statics. Models in a caller's colour are
 * built anew on each call, so make those once and place the result many times.
 */
#include "content/scenery/Plants.h"

#include "content/scenery/Shapes.h"

namespace Scenery {

using namespace Colors;

namespace {

// Must match the number of Foliage values, since the enum value indexes the paints and both
// caches: Apples, the last, is 4. A new foliage needs a higher count here and a paint at the same
// position.
constexpr std::size_t kFoliages = 5;

Paint LeafPaint(Foliage foliage) {
    constexpr std::array<Paint, kFoliages> kPaints{
        Gradient(Color::Hex(0x35AB58), Color::Hex(0x7BE062)), Gradient(Color::Hex(0x58B53C), Color::Hex(0xB6E85A)),
        Gradient(Color::Hex(0xF57FB4), Color::Hex(0xFFD3E6)), Gradient(Color::Hex(0xEE6A2C), Color::Hex(0xFFCB45)),
        Gradient(Color::Hex(0x35A447), Color::Hex(0x8BDD55))};
    return kPaints[static_cast<std::size_t>(foliage)];
}

// Makes all kinds at once, so the first Tree or Bush call pays for five models, whichever one it
// asks for.
std::array<Prop, kFoliages> ForEachFoliage(Prop (*make)(Foliage)) {
    std::array<Prop, kFoliages> props;
    for (std::size_t i = 0; i < kFoliages; ++i) {
        props[i] = make(static_cast<Foliage>(i));
    }
    return props;
}

Prop MakeTree(Foliage foliage) {
    return MakeProp(Vec2{1.7f}, [&](MeshBuilder& mesh, bool fine) {
        const Paint leaves = LeafPaint(foliage), bark = Gradient(Palette::kWood, kBark);
        if (!fine) {
            mesh.Sides(4).Lathe({{0.4f, -0.05f}, {0.25f, 2}}, bark);
            mesh.Sides(8).Ellipsoid({1.9f, 1.7f, 1.9f}, leaves, {{0, 3.1f, 0}});
            return;
        }
        mesh.Sides(6).Lathe({{0.5f, -0.05f}, {0.3f, 0.45f}, {0.25f, 2.3f}}, bark);
        // The crown reaches 3.35 + 1.45 = 4.8, as the coarse one does with 3.1 + 1.7, so a tree
        // keeps its height when the meshes swap.
        mesh.Sides(12).Sphere(1.45f, leaves, {{0, 3.35f, 0}}).Sides(8);
        mesh.Around(3, [&](int i) {
            mesh.Sphere(1.1f - 0.08f * i, Gradient(leaves.bottom, Lerp(leaves.bottom, leaves.top, 0.7f)),
                        {{0, 2.45f + 0.12f * i, -0.95f}});
        });
        if (foliage == Foliage::Apples) {
            mesh.Sides(6).Around(6, [&](int i) {
                // Apples must sit on leaves. Odd ones lie about 1.41 from the centre of the big
                // ball, whose radius is 1.45; even ones share the turns of the three lower balls,
                // 1.04 from the centre of the first, whose radius is 1.1. Resize a ball and its
                // apples float or sink.
                mesh.Sphere(0.19f, kRed, {i % 2 == 0 ? Vec3{0.3f, 2.75f, -1.9f} : Vec3{0, 3.75f, -1.35f}});
            });
        }
    });
}

Prop MakePine(bool snowy) {
    return MakeProp(Vec2{1.45f}, [&](MeshBuilder& mesh, bool fine) {
        const Paint needles = Gradient(Color::Hex(0x1E8A5E), Color::Hex(0x55C878));
        mesh.Sides(4).Lathe({{0.35f, -0.05f}, {0.28f, 1.1f}}, kBark).Sides(fine ? 9 : 6);
        for (int tier = 0; tier < 3; ++tier) {
            const float radius = 1.7f - 0.4f * tier, height = 2.3f - 0.15f * tier;
            const Pose pose{{0, 0.9f + 1.3f * tier, 0}, {0, 20.0f * tier, 0}};
            // How far up the slope the green ends. At 1 that is the tip, and the cone is whole; at
            // 0.2 the lowest tier stops at (1.36, 0.46) and snow covers the rest.
            const float treeLine = snowy ? 0.2f : 1;
            const Vec2 rim{radius, 0}, tip{0, height}, line = Lerp(rim, tip, treeLine);
            mesh.Lathe(fine ? MeshBuilder::Outline{{0, -0.15f}, rim, line} : MeshBuilder::Outline{rim, line},
                       snowy ? Paint{needles.bottom} : needles, pose);
            if (snowy) {
                // Starts a little outside and below the green edge, so that no gap shows between
                // them.
                mesh.Lathe({line + Vec2{0.05f, -0.04f}, tip}, Glow(kSnow, 0.25f), pose);
            }
        }
    });
}

Prop MakeBush(Foliage foliage) {
    return MakeProp({1, 0.8f}, [&](MeshBuilder& mesh, bool fine) {
        const Paint leaves = LeafPaint(foliage);
        if (!fine) {
            mesh.Sides(6).Dome({1.05f, 1, 0.8f}, leaves);
            return;
        }
        mesh.Sides(8).Sphere(0.68f, leaves, {{0, 0.38f, 0}});
        mesh.Dome({0.55f, 0.7f, 0.55f}, leaves, {{0.6f, -0.03f, -0.1f}});
        mesh.Dome({0.5f, 0.6f, 0.5f}, leaves, {{-0.62f, -0.03f, -0.05f}});
        if (foliage == Foliage::Apples) {
            mesh.Sides(6).Around(4, [&](int i) { mesh.Sphere(0.12f, kRed, {{0, 0.74f + i % 2 * 0.1f, -0.52f}}); });
        }
    });
}

Prop Unshadowed(Prop prop) {
    // Stage::Place still keeps the footprint clear, but AddShadow skips a darkness of 0.
    prop.shadow = 0;
    return prop;
}

MeshBuilder::Outline PetalOutline(int petals, float radius) {
    MeshBuilder::Outline outline;
    for (int i = 0; i < 3 * petals; ++i) {
        const float angle = kTau * i / (3 * petals);
        // Every third point is pulled in to half the radius, as the notch between petals: five
        // petals make 15 points, 24 degrees apart.
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 3 == 0 ? radius * 0.5f : radius));
    }
    return outline;
}

}

Prop Tree(Foliage foliage) {
    static const auto kTrees = ForEachFoliage(MakeTree);
    return kTrees[static_cast<std::size_t>(foliage)];
}

Prop Pine() {
    static const Prop kPine = MakePine(false);
    return kPine;
}

Prop SnowyPine() {
    static const Prop kPine = MakePine(true);
    return kPine;
}

Prop Bush(Foliage foliage) {
    static const auto kBushes = ForEachFoliage(MakeBush);
    return kBushes[static_cast<std::size_t>(foliage)];
}

Prop Flowers(Color petals) {
    MeshBuilder mesh;
    mesh.Sides(5).Around(3, [&](int i) {
        const Vec3 head{0, 0.26f + 0.1f * i, 0.27f};
        mesh.Triangle({-0.05f, -0.03f, 0.1f}, {0.05f, -0.03f, 0.1f}, head, kLeaf);
        mesh.At({head, {12, 0, 0}}, [&] {
            mesh.Polygon(PetalOutline(5, 0.24f), Glow(petals, 0.2f));
            mesh.Disc(0.075f, petals == kYellow ? kOrange : kYellow, {{0, 0.015f, 0}});
        });
    });
    return Unshadowed({.mesh = mesh.Build(), .footprint = Vec2{0.4f}});
}

Prop GrassTuft(Color color) {
    MeshBuilder mesh;
    const Paint blade = Glow(Gradient(color.Shaded(0.8f), Lerp(color, kYellow, 0.15f)), 0.7f);
    mesh.Around(5, [&](int i) {
        mesh.Triangle({-0.09f, -0.03f, 0.07f}, {0.09f, -0.03f, 0.07f}, {0.04f, 0.32f + i % 3 * 0.08f, 0.25f}, blade);
    });
    return Unshadowed({.mesh = mesh.Build(), .footprint = Vec2{0.25f}});
}

Prop Sunflower() {
    static const Prop kSunflower = MakeProp(Vec2{0.4f}, [](MeshBuilder& mesh, bool fine) {
        AddStick(mesh, {0, -0.05f, 0}, {0, 1.6f, 0}, 0.055f, kLeaf);
        mesh.At({{0, 1.65f, -0.08f}, {-62, 0, 0}}, [&] {
            const auto petals = StarOutline(fine ? 11 : 6, 0.52f, 0.33f);
            // The second copy is turned over to show from behind. The outline is the same left and
            // right, so the two cover each other exactly.
            mesh.Polygon(petals, Glow(kYellow, 0.3f)).Polygon(petals, kYellow, {.euler = {0, 0, 180}});
            mesh.Sides(fine ? 8 : 5).Cone(0.24f, 0.08f, kBark.Shaded(0.8f), {{0, 0.05f, 0}});
        });
        if (fine) {
            mesh.Mirrored([&] { mesh.Triangle({0, 0.6f, 0}, {0.22f, 1, 0.1f}, {0.55f, 0.9f, -0.1f}, kLeaf); });
        }
    });
    return kSunflower;
}

Prop Rock(Color color) {
    return MakeProp({0.8f, 0.65f}, [&](MeshBuilder& mesh, bool fine) {
        const Paint stone = Gradient(color.Shaded(0.8f), Lerp(color, kWhite, 0.2f));
        mesh.Faceted().Sides(6).Ellipsoid({0.8f, 0.62f, 0.65f}, stone, {{0, 0.2f, 0}, {12, 20, 16}});
        if (fine) {
            mesh.Sides(5).Ellipsoid({0.36f, 0.3f, 0.32f}, stone, {{0.7f, 0.08f, -0.4f}, {25, 0, 30}});
        }
    });
}

}
