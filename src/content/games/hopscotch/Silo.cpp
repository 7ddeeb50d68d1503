/*
 * Builds one silo mesh with its deck at height 0: banded walls down to the fields, planks over a
 * dark disc, and a rim hung with pennants. The number of sides is set on the builder before the
 * parts are added. Only the colour of the walls varies between silos.
 */
#include "content/games/hopscotch/Silo.h"

#include "content/games/hopscotch/Layout.h"
#include "content/scenery/Colors.h"
#include "engine/render/MeshBuilder.h"

namespace MiniGame::Hopscotch {
namespace {

using namespace Scenery::Colors;

constexpr int kSides = 28;
constexpr float kWallRadius = kSiloRadius - 0.35f;
constexpr int kWallBands = 12;
constexpr float kRimWidth = 0.35f, kRimHeight = 0.55f;
constexpr int kPlanks = 13;

void AddWalls(MeshBuilder& mesh, Color walls) {
    // Negative, as the fields lie below: -42 / 12 = -3.5. Band 0 spans -0.1 to -3.6, and the last
    // ends at -42.1, just under the fields, so no gap shows at the foot.
    constexpr float kBand = kFieldsHeight / kWallBands;
    for (int band = 0; band < kWallBands; ++band) {
        const float top = kBand * static_cast<float>(band) - 0.1f, bottom = top + kBand;
        mesh.Lathe({{kWallRadius, bottom}, {kWallRadius, top}}, Glow(walls, 0.5f));
        mesh.Lathe({{kWallRadius + 0.1f, bottom}, {kWallRadius + 0.1f, bottom + 0.3f}, {kWallRadius, bottom + 0.34f}},
                   Glow(walls.Shaded(0.93f), 0.5f));
    }
}

void AddDeck(MeshBuilder& mesh) {
    constexpr float kRadius = kSiloRadius - kRimWidth / 2;
    constexpr float kWidth = 2 * kRadius / kPlanks, kGap = 0.025f;
    const auto halfLength = [](float z) { return std::sqrt(kRadius * kRadius - z * z); };
    mesh.Disc(kRadius, kBark, {.position = {0, -0.04f, 0}});
    for (int plank = 0; plank < kPlanks; ++plank) {
        // Each plank is 0.65 wide less a gap on both sides, so the first runs from -4.2 to -3.6.
        // The gap also keeps the outermost edges inside the radius of 4.225, where the square root
        // is real.
        const float near = kWidth * static_cast<float>(plank) - kRadius + kGap, far = near + kWidth - 2 * kGap;
        const float middle = (near + far) / 2;
        // The extra point at the middle lets the ends of a plank follow the round edge.
        mesh.Polygon({{halfLength(near), near},
                      {halfLength(middle), middle},
                      {halfLength(far), far},
                      {-halfLength(far), far},
                      {-halfLength(middle), middle},
                      {-halfLength(near), near}},
                     Color::Hex(0xF3C885).Shaded(1 - 0.045f * static_cast<float>(plank * 2 % 3)));
    }
}

void AddRim(MeshBuilder& mesh) {
    mesh.Lathe({{kSiloRadius, -kRimHeight}, {kSiloRadius, 0.02f}, {kSiloRadius - kRimWidth, 0.02f}}, kCream);
    // One pennant for each side. They start 0.03 outside the rim, so that the two surfaces do not
    // flicker.
    mesh.Around(kSides, [&](int index) {
        mesh.Triangle({-0.46f, -0.12f, kSiloRadius + 0.03f}, {0.46f, -0.12f, kSiloRadius + 0.03f},
                      {0, -1.15f, kSiloRadius + 0.1f}, Glow(Festive(index), 0.5f));
    });
}

}

MeshPtr BuildSilo(Color walls) {
    MeshBuilder mesh;
    mesh.Sides(kSides);
    AddWalls(mesh, walls);
    AddDeck(mesh);
    AddRim(mesh);
    return mesh.Build();
}

}
