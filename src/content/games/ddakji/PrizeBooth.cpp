/*
 * Models the prize booth as a single mesh and places it on the stage. The helpers all write to one
 * MeshBuilder in the booth's own space, where the counter's front is at z = 0, the back wall at z
 * = kDepth, and viewers look from negative z. AddSign also adds lamps to the prop, so it has to
 * run before the prop is placed.
 */
#include "content/games/ddakji/PrizeBooth.h"

#include "content/scenery/Scenery.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshBuilder.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

using namespace Scenery;
using namespace Scenery::Colors;

constexpr float kWidth = 5.2f, kDepth = 1.3f, kCounter = 0.85f, kEaves = 3.15f;
// The heights of the surfaces that prizes stand on. The counter's plank is 0.12 thick and centred
// on kCounter, so its top is half of that higher, at 0.91.
constexpr std::array kShelves{kCounter + 0.06f, 1.8f};
constexpr Vec3 kSign{0, 3.95f, -0.2f};
constexpr Vec2 kSignSize{3.9f, 0.8f};
constexpr Color kPlum = Color::Hex(0x5B2F78);

void AddFrame(MeshBuilder& mesh) {
    mesh.Box({kWidth, kCounter, kDepth}, kCream, {{0, kCounter / 2, kDepth / 2}});
    // The checks stand 0.01 in front of the counter's face, as two surfaces in one plane would
    // flicker. Thirteen across 5.2 makes each 0.4 wide.
    mesh.Checker({kWidth, kCounter}, 13, 1, kPurple, kCream, {{0, kCounter / 2, -0.01f}, kStanding});
    mesh.RoundedBox({kWidth + 0.3f, 0.12f, kDepth + 0.3f}, 0.04f, kPlank, {{0, kCounter, kDepth / 2}});
    mesh.Box({kWidth, 0.08f, 0.6f}, kPlank, {{0, kShelves[1] - 0.04f, kDepth - 0.3f}});
    mesh.Box({kWidth, kEaves, 0.1f}, Glow(Gradient(Color::Hex(0xE0865A), kPlum), 0.8f), {{0, kEaves / 2, kDepth}});
    mesh.Mirrored([&] { mesh.Rod({kWidth / 2, kCounter, 0}, {kWidth / 2, kEaves, 0}, 0.09f, kCream); });
}

// The awning is 0.4 wider than the booth, so each of its 11 stripes is 5.6 / 11, about 0.51, wide.
void AddAwning(MeshBuilder& mesh) {
    constexpr int kStripes = 11;
    constexpr float kStripe = (kWidth + 0.4f) / kStripes, kOverhang = 0.45f;
    // Integer division drops the half, so i runs from -5 to 5: 11 stripes centred on the booth,
    // with cream at both ends. This needs an odd count, since 10 would also give -5 to 5 and so
    // one stripe too many.
    for (int i = -kStripes / 2; i <= kStripes / 2; ++i) {
        const Paint paint = Glow(i % 2 == 0 ? kRed : kCream, 0.35f);
        const float x = static_cast<float>(i) * kStripe;
        // The profile is drawn with x as depth and y as height. The turn of -90 degrees points its
        // x to the back of the booth and leaves the thickness of the stripe to run along the
        // width.
        mesh.Extrude({{-kOverhang, kEaves}, {kDepth + 0.2f, kEaves}, {kDepth / 2, kEaves + 0.9f}}, kStripe, paint,
                     {{x, 0, 0}, {0, -90, 0}});
        mesh.Polygon(ScallopOutline(kStripe / 2), paint, {{x, kEaves, -kOverhang}, kStanding});
    }
}

void AddSign(MeshBuilder& mesh, Prop& booth) {
    constexpr int kBulbs = 11;
    mesh.RoundedBox({kSignSize + 0.24f, 0.12f}, 0.05f, Glow(kOrange, 0.6f), {kSign});
    AddPanel(mesh, kSign - kForward * 0.07f, kSignSize, Glow(kPlum));
    AddLettering(mesh, "PAPER FLIP", kSign - kForward * 0.09f, kSignSize * Vec2{0.88f, 0.6f}, Glow(kLamplight));
    for (int i = 0; i < kBulbs; ++i) {
        for (const float side : {-0.5f, 0.5f}) {
            // Runs from -0.5 to 0.5, so the first and last bulbs sit on the corners of the sign's
            // rim. The cast keeps this from being integer division, which would put all bulbs but
            // the last at one end.
            const float along = static_cast<float>(i) / (kBulbs - 1) - 0.5f;
            const Vec3 bulb = kSign + Vec3{Vec2{along, side} * (kSignSize + 0.12f), -0.1f};
            mesh.Sides(6).Sphere(0.055f, Glow(kCream), {bulb});
            booth.lamps.push_back({bulb, kLamplight, 0.18f});
        }
    }
}

void AddPrizes(MeshBuilder& mesh) {
    for (int i = -3; i <= 3; ++i) {
        const float x = 0.7f * static_cast<float>(i);
        // The offsets of 3 here and 6 below keep the index from going negative, as i starts at -3.
        const Color plush = Lerp(Festive(i + 3), kCream, 0.2f);
        mesh.Append(Spectator(plush).mesh, {{x, kShelves[1], kDepth - 0.35f}, {0, x * 6, 0}, Vec3{0.55f}});
        if (i % 2 == 0) {
            mesh.Sides(10).Ellipsoid({0.19f, 0.26f, 0.19f}, Glow(Gradient(Festive(i + 6), kCream), 0.4f),
                                     {{x, kShelves[0] + 0.25f, 0.4f}});
        } else {
            // The last point drops back to the axis at 0.5, below the rim at 0.58, which closes
            // the cup with a sunken top.
            mesh.Sides(10).Lathe({{0.17f, 0}, {0.05f, 0.1f}, {0.05f, 0.22f}, {0.2f, 0.34f}, {0.23f, 0.58f}, {0, 0.5f}},
                                 Glow(Gradient(kOrange, kYellow), 0.5f), {{x, kShelves[0], 0.4f}});
        }
    }
}

}

void AddPrizeBooth(Stage& stage, Vec3 front) {
    Prop booth{.footprint = {kWidth / 2, 0.8f}};
    MeshBuilder mesh;
    AddFrame(mesh);
    AddAwning(mesh);
    AddSign(mesh, booth);
    AddPrizes(mesh);
    // The same mesh serves as the coarse one, so the booth looks the same at either level of
    // detail.
    booth.mesh = booth.coarse = mesh.Build();
    stage.Place(booth, {front});
}

}
