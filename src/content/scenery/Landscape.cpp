/*
 * Builds the distant surroundings: a ring of hills or mountains, drifting clouds, and a whole
 * countryside round a field. Peaks are modelled at unit size and scaled as they are appended to
 * the one mesh of the ring. `AddCountryside` lays the meadow, skyline and clouds, then scatters
 * plants in passes. The order of these passes matters, since each finds its room among what was
 * placed or kept clear before it.
 */
#include "content/scenery/Landscape.h"

#include "content/scenery/Ground.h"
#include "content/scenery/Layout.h"
#include "content/scenery/Motion.h"
#include "content/scenery/Plants.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshRenderer.h"

namespace Scenery {

using namespace Colors;

namespace {

constexpr int kPeaksPerRank = 16;
// Two points of the hill's profile, as radius and height. `AddHillTrees` picks its spots between
// them, so the trees follow when the shape is changed here.
constexpr Vec2 kHillFlank{0.78f, 0.42f}, kHillShoulder{0.54f, 0.76f};
// A full round takes 360 / 0.3 = 1200 seconds, or 20 minutes.
constexpr float kCloudDegreesPerSecond = 0.3f;

// Each of these is 1 in radius and 1 tall.
MeshPtr Hill(Color color) {
    return MeshBuilder{}
        .Sides(12)
        .Lathe({{1, -0.02f}, kHillFlank, kHillShoulder, {0.28f, 0.94f}, {0, 1}},
               Gradient(color, Lerp(color, kCream, 0.12f) * Color{1.12f, 1.08f, 0.9f}))
        .Build();
}

/// On the side of a hill that faces -z.
void AddHillTrees(MeshBuilder& mesh, RandomStream& chance, float radius, float height) {
    constexpr int kTrees = 5;
    for (int i = 0; i < kTrees; ++i) {
        const Vec2 slope = Lerp(kHillFlank, kHillShoulder, chance.Value());
        // Within 85 degrees of -z a tree stays on the near side. The flats of a 12-sided hill come
        // in to about 0.966 of its radius, so 0.96 keeps the foot from hanging in the air before
        // them.
        const Vec3 foot =
            Euler(0, chance.Range(-85.0f, 85.0f), 0) * Vec3{0, slope.y * height, -slope.x * radius * 0.96f};
        mesh.Append(Pine().coarse, {foot - kUp * 0.4f, {}, Vec3{chance.Range(0.5f, 0.8f)}});
    }
}

MeshPtr Mountain(Color color) {
    return MeshBuilder{}
        .Faceted()
        .Sides(7)
        .Lathe({{1, -0.02f}, {0.55f, 0.42f}, {0.28f, 0.7f}}, Gradient(color.Shaded(0.9f), color))
        .Lathe({{0.28f, 0.7f}, {0, 1}}, Glow(kSnow, 0.2f))
        .Build();
}

MeshPtr Peak(const Skyline& skyline) {
    switch (skyline.relief) {
    case Relief::Mountains: return Mountain(skyline.color.value_or(Color::Hex(0x7F93D6)));
    case Relief::Hills: break;
    }
    return Hill(skyline.color.value_or(Color::Hex(0x55BC55)));
}

MeshPtr Cloud() {
    MeshBuilder mesh;
    mesh.Sides(12).Ellipsoid({4.3f, 3.7f, 3.8f}, kWhite, {{0, 1.7f, 0}}).Sides(10);
    mesh.Ellipsoid({3.4f, 2.6f, 3}, kWhite, {{-4.2f, 0.6f, 0.3f}})
        .Ellipsoid({3.3f, 2.4f, 3}, kWhite, {{4.3f, 0.4f, -0.3f}});
    mesh.Sides(8).Ellipsoid({2.3f, 1.5f, 2}, kWhite, {{7.2f, -0.4f, 0}});
    // The clouds are drawn unlit, so their shading is put into the colours: pale blue at a height
    // of -2, white at 2.
    return mesh.Recolor([](Vec3 at, Color) { return Lerp(Color::Hex(0xD3E0FA), kWhite, InverseLerp(-2, 2, at.y)); })
        .Build();
}

}

void AddSkyline(Stage& stage, const Skyline& skyline) {
    const MeshPtr peak = Peak(skyline);
    const bool rolling = skyline.relief == Relief::Hills;
    const float girth = skyline.radius * (rolling ? 1 : 0.75f), nearHeight = rolling ? 0.5f : 0.65f;
    RandomStream& chance = stage.Chance();
    MeshBuilder mesh;
    // Even turns go to the farther rank and odd ones to the nearer, so the near peaks stand before
    // the gaps in the far rank.
    mesh.Around(2 * kPeaksPerRank, [&](int index) {
        const bool behind = index % 2 == 0;
        const float radius = girth * (behind ? 0.42f : 0.3f) * chance.Range(0.85f, 1.15f);
        const float height = skyline.height * (behind ? 1 : nearHeight) * chance.Range(0.7f, 1.2f);
        // Adding the peak's own radius puts its foot on the ring and not its centre: at 70, a hill
        // of radius 21 is centred at 91. Farther hills get a bluish tint, as if through haze.
        mesh.Append(peak,
                    {{0, 0, skyline.radius * (behind ? 1.15f : 1) + radius},
                     {0, chance.Range(0.0f, 360.0f), 0},
                     {radius, height, radius}},
                    behind && rolling ? Color{0.84f, 0.94f, 1} : kWhite);
        if (rolling && !behind) {
            // The trees share the hill's place but not its random turn, which could carry them
            // round to the side that nobody sees from the centre.
            mesh.At({{0, 0, skyline.radius + radius}}, [&] { AddHillTrees(mesh, chance, radius, height); });
        }
    });
    stage.Root().AddChild("Skyline", {skyline.center}).Add<MeshRenderer>({.mesh = mesh.Build()});
}

void AddClouds(Stage& stage, const Clouds& clouds) {
    static const MeshPtr kCloud = Cloud();
    RandomStream& chance = stage.Chance();
    MeshBuilder mesh;
    mesh.Around(clouds.count, [&](int) {
        const Vec3 position{0, chance.Range(clouds.low, clouds.high),
                            chance.Range(clouds.innerRadius, clouds.outerRadius)};
        // A cloud is longest along x, so either of these turns shows its broad side to the centre.
        const float yaw = chance.Chance(0.5f) ? 180 : 0;
        mesh.Append(kCloud, {position, {0, yaw, 0}, Vec3{clouds.scale * chance.Range(0.6f, 1.15f)}});
    });
    Entity& sky = stage.Root().AddChild("Clouds", {clouds.center});
    sky.Add<MeshRenderer>({.mesh = mesh.Build(), .material = {.tint = clouds.color, .unlit = true, .fog = false}});
    sky.Add<Motion>({.spin = {0, kCloudDegreesPerSecond, 0}});
}

void AddCountryside(Stage& stage, const Countryside& countryside) {
    constexpr float kVerge = 9, kWoods = 30;
    const Rect& field = countryside.field;
    const Vec3 center = OnGround(field.Center()) + kUp * countryside.height;
    // Half the diagonal, so that the ring clears the corners too: a field of 30 by 40 gives 25 +
    // 30 = 55.
    const float reach = Length(field.Size()) / 2 + kWoods;
    AddMeadow(stage, {.center = center, .hole = countryside.hole, .patchRadius = reach});
    AddSkyline(stage, {.center = center, .radius = reach, .height = reach * 0.27f});
    AddClouds(stage,
              {.center = center, .innerRadius = reach + 35, .outerRadius = reach + 70, .color = countryside.clouds});

    // `perHundred` is for each 100 square units between the field and `margin` beyond it.
    const auto plant = [&](std::vector<Prop> props, float margin, float perHundred) {
        const Rect area = Grown(field, margin);
        // The field itself takes no plants, so it doesn't count. For a field of 20 by 20 and a
        // margin of 9 this is 38 * 38 - 400 = 1044, and 1.6 per hundred makes 17 plants.
        const float room = area.Size().x * area.Size().y - field.Size().x * field.Size().y;
        const int count = RoundToInt(room / 100 * perHundred * countryside.density);
        AddScatter(stage, {.props = std::move(props), .area = area, .count = count, .height = countryside.height});
    };
    // The areas passed to `AddScatter` include the field, so without this the plants would grow on
    // it.
    stage.KeepClear(Grown(field, 0.5f));
    plant({Bush(), Bush(Foliage::Lime), Bush(Foliage::Apples), Rock()}, kVerge, 1.6f);
    plant({Flowers(), Flowers(kYellow), Flowers(kPink), Flowers(kPurple)}, kVerge, 4.5f);
    plant({GrassTuft()}, kVerge, 9);
    // Trees stand back, so as to hide neither the game nor what lines it.
    stage.KeepClear(Grown(field, kVerge / 2));
    // The plain tree fills two of the seven places, so it comes up about twice as often as any
    // other.
    plant({Tree(), Tree(), Tree(Foliage::Lime), Tree(Foliage::Blossom), Tree(Foliage::Apples), Tree(Foliage::Autumn),
           Pine()},
          kWoods - 4, 1.3f);
}

}
