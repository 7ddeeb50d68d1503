/*
 * Hangs and stands the fair's decorations: garlands, flags, balloons, the banner arch and the
 * finish line. The three garlands share AddGarland, which builds one span of cord, calls an
 * Ornament function for each thing on it, and places the result once per span. Flags and balloons
 * move, so they are entities of their own, while the other pieces go to the stage as props or
 * shapes. Random starts and speeds come from the stage's stream, so the order of calls affects
 * them.
 */
#include "content/scenery/Decorations.h"

#include "content/scenery/Flipbook.h"
#include "content/scenery/Layout.h"
#include "content/scenery/Motion.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshRenderer.h"

namespace Scenery {

using namespace Colors;

namespace {

constexpr float kFlagPoleHeight = 4.5f;
constexpr int kCordPieces = 6;

/// Hangs the ornament of that index from `point`, where the cord runs along `way`. Lamps go to `prop`.
using Ornament = void (*)(MeshBuilder& mesh, Prop& prop, Vec3 point, Vec3 way, int index);

Prop Pole(float height) {
    return MakeProp(Vec2{0.3f}, [&](MeshBuilder& mesh, bool fine) {
        mesh.Sides(fine ? 6 : 4).Lathe({{0.11f, -0.05f}, {0.08f, height + 0.1f}}, kCream);
        mesh.Sphere(0.18f, kYellow, {{0, height + 0.2f, 0}});
    });
}

void AddGarland(Stage& stage, const Garland& garland, float spacing, Ornament ornament) {
    // Every span has the same length and direction, which is what lets one mesh serve them all.
    // `spans` must be at least 1.
    const Vec3 span = (garland.to - garland.from) / static_cast<float>(garland.spans);
    // A point on the cord for t from 0 to 1, relative to the ground under the span's middle. The
    // factor 4t(1 - t) is 0 at both ends and 1 halfway, so the cord drops by exactly `sag` in the
    // middle and by three quarters of it at t = 0.25.
    const auto cord = [&](float t) {
        return span * (t - 0.5f) + kUp * (garland.height - garland.sag * 4 * t * (1 - t));
    };
    MeshBuilder mesh;
    Prop prop;
    for (int i = 0; i < kCordPieces; ++i) {
        AddStick(mesh, cord(static_cast<float>(i) / kCordPieces), cord((i + 1.0f) / kCordPieces), 0.018f, kIron);
    }
    const int count = StepsBetween({}, span, spacing);
    for (int i = 0; i < count; ++i) {
        // The half step keeps ornaments off the ends, where the poles stand: with 10 of them t
        // runs from 0.05 to 0.95.
        const float t = (i + 0.5f) / count;
        // The direction is found from a point slightly further along, so ornaments can tilt with
        // the cord.
        ornament(mesh, prop, cord(t), Normalized(cord(t + 0.01f) - cord(t)), i);
    }
    // Near and far share one mesh. The lamps that the ornaments added belong to the prop, so they
    // come with each placed span.
    prop.mesh = prop.coarse = mesh.Build();
    for (int i = 0; i < garland.spans; ++i) {
        // Placed by the middle of the span, as `cord` expects, and with no turn, since the
        // direction is already in the mesh.
        stage.Place(prop, {garland.from + span * (i + 0.5f)});
    }
    if (garland.poles) {
        // One span's length between poles puts them where the spans join.
        AddRow(stage, {{Pole(garland.height)}, garland.from, garland.to, Length(span), 1, 0});
    }
}

std::vector<MeshPtr> WavingCloth() {
    constexpr int kFrames = 24;
    std::vector<MeshPtr> frames;
    for (int frame = 0; frame < kFrames; ++frame) {
        const auto point = [&](float u, float v) {
            // The final factor u keeps the edge at the pole still and lets the wave grow towards
            // the tip. Each frame moves the wave on by 1/24 of a turn, so the frame after the last
            // would equal the first and the loop has no jump.
            const float wave = std::sin(kTau * (u * 1.1f - static_cast<float>(frame) / kFrames)) * u;
            // The cloth narrows from 1.1 at the pole to 0.25 at the tip.
            return Vec3{1.8f * u, (v - 0.5f) * Lerp(1.1f, 0.25f, u) + 0.09f * wave, 0.26f * wave};
        };
        frames.push_back(MeshBuilder{}.Surface(7, 1, point, Glow(kWhite, 0.25f)).Build());
    }
    return frames;
}

void AddBalloon(MeshBuilder& mesh, Vec3 center, Color color) {
    mesh.Sides(8).Lathe({{0, -0.52f}, {0.3f, -0.24f}, {0.41f, 0.08f}, {0.29f, 0.37f}, {0, 0.48f}},
                        Glow(Gradient(color, Lerp(color, kWhite, 0.3f)), 0.3f), {center});
}

void AddArchPost(MeshBuilder& mesh, float height, Color color) {
    const int bands = StepsBetween({}, kUp * height, 0.7f);
    mesh.Sides(8).Taper(0.55f, 0.42f, 0.5f, kYellow, {{0, 0.2f, 0}});
    for (int i = 0; i < bands; ++i) {
        // Each band ends at the height where the next begins, so they fill the post whatever their
        // number.
        mesh.Lathe({{0.3f, height * i / bands}, {0.3f, height * (i + 1) / bands}}, i % 2 == 0 ? color : kCream);
    }
    mesh.Ellipsoid({0.45f, 0.58f, 0.45f}, Glow(kYellow, 0.3f), {{0, height + 0.35f, 0}});
}

}

void AddBunting(Stage& stage, const Garland& garland) {
    AddGarland(stage, garland, 0.68f, [](MeshBuilder& mesh, Prop&, Vec3 point, Vec3 way, int index) {
        // The top edge follows the cord, but the point hangs straight down.
        mesh.Triangle(point - way * 0.28f, point + way * 0.28f, point - kUp * 0.62f, Glow(Festive(index), 0.55f));
    });
}

void AddStringLights(Stage& stage, const Garland& garland) {
    AddGarland(stage, garland, 0.85f, [](MeshBuilder& mesh, Prop& prop, Vec3 point, Vec3, int index) {
        const Color color = Lerp(Festive(index), kLamplight, 0.35f);
        const Vec3 bulb = point - kUp * 0.14f;
        mesh.Sides(6).Ellipsoid({0.12f, 0.15f, 0.11f}, Glow(Lerp(color, kWhite, 0.2f)), {bulb});
        // One bulb in five, starting with index 2, gets 3 as its lamp's last value; the others get
        // 0.
        prop.lamps.push_back({bulb, color, 0.5f, index % 5 == 2 ? 3.0f : 0});
    });
}

void AddLanterns(Stage& stage, const Garland& garland) {
    AddGarland(stage, garland, 1.7f, [](MeshBuilder& mesh, Prop& prop, Vec3 point, Vec3, int index) {
        const Color color = std::array{kRed, kYellow, kPink, kOrange}[index % 4];
        const Vec3 lantern = point - kUp * 0.4f;
        mesh.Sides(8).Ellipsoid({0.36f, 0.31f, 0.36f}, Glow(Gradient(Lerp(color, kLamplight, 0.7f), color)), {lantern});
        // The stick runs right through the lantern, which reaches from 0.09 to 0.71 below the
        // cord, so it shows at the top and the bottom.
        AddStick(mesh, point - kUp * 0.76f, point, 0.1f, kBark);
        prop.lamps.push_back({lantern, Lerp(color, kLamplight, 0.4f), 1, index % 2 == 1 ? 3.0f : 0});
    });
}

void AddFlag(Stage& stage, const Spot& spot, Color color) {
    static const Prop kPole = Pole(kFlagPoleHeight);
    // All flags share these frames. The cloth is white so that each flag's tint decides its
    // colour.
    static const std::vector<MeshPtr> kCloth = WavingCloth();
    stage.Place(kPole, spot);
    Pose pose = spot.ToPose();
    // The cloth is centred on its height, so 0.55 below the pole's height, half of 1.1, brings its
    // upper edge level with it. The offset is added to the stage position and so has to be scaled
    // by hand.
    pose.position.y += (kFlagPoleHeight - 0.55f) * spot.scale;
    // The cloth is a single sheet, seen from behind as well.
    const Material dyed{.tint = color, .twoSided = true};
    stage.Root().AddChild("Flag", pose).Add<Flipbook>({kCloth, dyed, stage.Chance().Range(0.8f, 1.1f)});
}

void AddBalloons(Stage& stage, const Spot& spot) {
    constexpr std::array<Vec3, 5> kBunch{
        {{0, 3.4f, 0}, {-0.62f, 2.85f, 0.1f}, {0.6f, 2.9f, 0.15f}, {0.05f, 2.5f, -0.5f}, {-0.05f, 2.65f, 0.65f}}};
    MeshBuilder mesh;
    // Only the start is random. Five colours in a row out of seven means no two balloons in a
    // bunch match.
    int color = stage.Chance().Range(0, static_cast<int>(kFestive.size()));
    for (const Vec3& center : kBunch) {
        AddBalloon(mesh, center, Festive(color++));
        // The strings all start at the origin, which is also what the bunch sways about, and end
        // just inside each balloon's foot.
        AddStick(mesh, {}, center - kUp * 0.5f, 0.014f, kCream);
    }
    Entity& bunch = stage.Root().AddChild("Balloons", spot.ToPose());
    bunch.Add<MeshRenderer>({.mesh = mesh.Build()});
    bunch.Add<Motion>({.sway = {2, 14, 5}, .period = 3.6f, .phase = stage.Chance().Value()});
    // The shadow belongs to the stage and not to the bunch, so it stays put while the balloons
    // sway.
    stage.AddShadow(spot, Vec2{0.7f}, 0.2f);
}

void AddBannerArch(Stage& stage, const Arch& arch) {
    constexpr float kBanner = 1.6f;
    const float half = arch.width / 2;
    const auto build = [&](MeshBuilder& mesh, bool) {
        mesh.Mirrored([&] {
            // The posts rise 0.2 above the banner's upper edge.
            mesh.At({{half, 0, 0}}, [&] { AddArchPost(mesh, arch.height + kBanner + 0.2f, arch.color); });
        });
        mesh.At({{0, arch.height + kBanner / 2, 0}}, [&] {
            mesh.Box({arch.width, kBanner, 0.2f}, Glow(kCream, 0.4f));
            // This box is lower by 0.3 but deeper, so the cream one behind shows as a strip of
            // 0.15 above and below. The letters and stars lie in front of both.
            mesh.Box({arch.width, kBanner - 0.3f, 0.26f}, Glow(arch.color, 0.4f));
            AddLettering(mesh, arch.text, {0, 0, -0.16f}, {arch.width * 0.62f, 0.95f}, Glow(kCream));
            mesh.Mirrored([&] {
                mesh.Polygon(StarOutline(5, 0.48f, 0.24f), Glow(kYellow), {{half * 0.78f, 0, -0.16f}, kStanding});
            });
        });
        const int pennants = StepsBetween({}, kRight * arch.width, 0.7f);
        // The width is shared out evenly, so the pennants touch and end exactly at the posts.
        const Vec3 step = kRight * (arch.width / pennants);
        for (int i = 0; i < pennants; ++i) {
            const Vec3 left = Vec3{-half, arch.height, 0} + step * static_cast<float>(i);
            mesh.Triangle(left, left + step, left + step / 2.0f - kUp * 0.5f, Glow(Festive(i), 0.55f));
        }
    };
    stage.Place(MakeProp({}, build), arch.spot);
    // Shadow and clearance are given to each foot and not to the whole arch, which leaves the way
    // through it open.
    for (const float x : {-half, half}) {
        const Vec3 foot = arch.spot.ToPose().Matrix() * Vec4{x, 0, 0, 1};
        stage.AddShadow({foot}, Vec2{0.7f * arch.spot.scale});
        stage.KeepClear(foot, arch.spot.scale);
    }
}

void AddFinishLine(Stage& stage, const FinishLine& line) {
    constexpr int kRows = 2;
    // The squares are as wide as a row is deep, as nearly as a whole number of columns allows.
    const int columns = StepsBetween({}, kRight * line.width, line.depth / kRows);
    // Raised by 0.012 so that it doesn't flicker against the ground it lies on.
    stage.Shapes().Checker({line.width, line.depth}, columns, kRows, Palette::kInk, kWhite,
                           {line.center + kUp * 0.012f});
}

}
