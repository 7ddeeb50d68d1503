/*
 * Builds the farmyard maps: a walled sand floor with cover on it and a farm round about, by night
 * when the enemies are beasts and by day otherwise. Farmyards joins three fixed layouts with a
 * variant, and BuildFarmyard turns one layout into a map. The steps share one Stage, which gathers
 * their shapes and props until Finish. The walls go in before the farm because they also mark the
 * ground that is to stay clear.
 */
#include "content/games/shooting_and_knife/Farmyard.h"

#include "content/effects/Effects.h"
#include "content/games/shooting_and_knife/Arena.h"
#include "content/scenery/Scenery.h"
#include "engine/render/MeshRenderer.h"

namespace MiniGame::ShootingAndKnife {

namespace {

using namespace Scenery;
using namespace Scenery::Colors;

constexpr float kWallThickness = 0.6f, kWallHeight = 1.15f, kStoneLength = 1.2f;
constexpr Color kNightGrass = Color::Hex(0x2E7A62);
constexpr int kStraws = 70, kPebbles = 26;

Prop Well() {
    return MakeProp({1.1f, 1.1f}, [](MeshBuilder& mesh, bool) {
        mesh.Cylinder(0.9f, 1.2f, kStone.Shaded(0.8f), {.position = kUp * 0.6f})
            .Disc(0.75f, Glow(kBlue, 0.5f), {.position = kUp * 1.22f})
            .Ring(0.3f, 0.36f, Glow(kWhite, 0.5f), {.position = kUp * 1.23f});
        // The 8 stones are 45 degrees apart, so a turn of 22.5 per course sets each joint over the
        // middle of a stone below. The courses are centred at 0.24, 0.71 and 1.18, which puts the
        // top at 1.405, in step with the height of 1.4 in Layouts.
        for (int course = 0; course < 3; ++course) {
            mesh.At({.position = kUp * (0.24f + 0.47f * static_cast<float>(course)),
                     .euler = {0, 22.5f * static_cast<float>(course), 0}},
                    [&] {
                        mesh.Around(8, [&](int i) {
                            // No two neighbours in a course share a tone, not even stones 7 and 0,
                            // where the ring closes.
                            mesh.RoundedBox({0.72f, 0.45f, 0.34f}, 0.08f,
                                            Lerp(kStone, kCream, 0.2f * static_cast<float>((i + course) % 3)),
                                            {.position = kForward * 0.85f});
                        });
                    });
        }
    });
}

std::array<Layout, 3> Layouts() {
    const Cover crate{Crate(), Vec3{1.45f}, false, 1.45f};
    const Cover blueCrate{Crate(Lerp(kBlue, kCream, 0.25f)), Vec3{1.45f}, false, 1.45f};
    // Deeper than they look, or the longest gun would reach through them.
    const Cover bales{HayStack(), {3.2f, 1.6f, 1.3f}};
    const Cover barrel{Barrel(), {1.25f, 1.5f, 0}, true, 1.25f};
    const Cover redBarrel{Barrel(kRed), {1.25f, 1.5f, 0}, true, 1.25f};
    const Cover well{Well(), {2, 1.4f, 0}, true};
    const Cover pumpkin{Pumpkin(), {0.9f, 0.5f, 0}, true, 0.9f};
    // Keep cover off the enemies' posts in Fighters.cpp: their back rank stands at depths 7.3 and
    // 8.2, and the deepest cover here is at 5.4. A third value in an entry turns the piece, in
    // degrees.
    return {{
        {{{well, {0, 3.3f}},
          {crate, {-4.7f, -1.2f}},
          {blueCrate, {4.7f, -1.2f}},
          {barrel, {-3.4f, 5.4f}},
          {redBarrel, {3.4f, 5.4f}},
          {pumpkin, {-2.9f, -4.2f}},
          {pumpkin, {3.2f, -7}, 40}},
         {{{-3.2f, 2.6f}, {3.2f, 2.6f}}}},
        {{{bales, {-3.8f, -0.2f}},
          {bales, {3.8f, 3.2f}},
          {crate, {-3, 4.8f}, 20},
          {redBarrel, {2.8f, -0.4f}},
          {pumpkin, {2.9f, -4.4f}},
          {pumpkin, {-3.4f, -6.6f}, 70}},
         {{{-3.4f, 2.2f}, {4, 5.4f}}}},
        {{{crate, {-2.3f, 0.6f}, 45},
          {blueCrate, {2.3f, 0.6f}, 45},
          {bales, {0, 3.7f}},
          {barrel, {-4.8f, 3.6f}},
          {redBarrel, {4.8f, 3.6f}},
          {pumpkin, {-3.3f, -4.8f}},
          {pumpkin, {3.3f, -4.8f}, 100}},
         {{{-3.2f, 3}, {3.2f, 3}}}},
    }};
}

MeshPtr YardFloor(bool night) {
    const float glow = night ? 1 : 0;
    // This adds half a wall's thickness on either side, so the floor ends beneath the middle of
    // the walls.
    const Vec2 size = kField.Size() + kWallThickness;
    MeshBuilder mesh;
    mesh.Checker(size, 8, 14, Glow(Palette::kSand, glow), Glow(Palette::kSand.Shaded(0.955f), glow));
    // The fixed seed gives the same floor each time. No draw depends on `night`, so straws and
    // pebbles lie alike by day and by night.
    RandomStream chance(7);
    const auto anywhere = [&] {
        return Pose{
            .position = {chance.Range(kField.min.x, kField.max.x), 0.012f, chance.Range(kField.min.y, kField.max.y)},
            .euler = {0, chance.Range(0.0f, 180.0f), 0}};
    };
    for (int i = 0; i < kStraws; ++i) {
        mesh.Quad({0.06f, 0.42f}, Glow(i % 2 == 0 ? Color::Hex(0xE5B04A) : Color::Hex(0xFFF0B8), glow), anywhere());
    }
    // These draws follow those of the straws, so a change to kStraws also moves the pebbles.
    for (int i = 0; i < kPebbles; ++i) {
        mesh.Dome({0.13f, 0.06f, 0.09f}, Glow(Color::Hex(0xD6AF7C), glow), anywhere());
    }
    // Recolouring comes last so that it reaches the straws and pebbles too.
    if (night) {
        mesh.Recolor(Lamplit);
    }
    return mesh.Build();
}

/// Whitewashed stone under a coping of red tiles.
void AddWall(Stage& stage, Vec3 from, Vec3 to) {
    // The wall gets a whole number of stones, whose length is then refitted to fill it exactly.
    // `from` and `to` must differ, or there would be no heading to turn the stones to.
    const int count = StepsBetween(from, to, kStoneLength);
    const float length = Distance(from, to) / static_cast<float>(count);
    const Vec3 turn = EulerAngles(LookRotation(to - from));
    MeshBuilder& mesh = stage.Shapes();
    for (int i = 0; i < count; ++i) {
        // Stones are placed by their middles: 4 of them would stand at 1/8, 3/8, 5/8 and 7/8 of
        // the way.
        mesh.At({Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count)), turn}, [&] {
            const float tone = stage.Chance().Range(0.9f, 1.0f);
            mesh.RoundedBox({kWallThickness, kWallHeight, length}, 0.08f, Gradient(kStone, kCream.Shaded(tone)),
                            {.position = kUp * kWallHeight / 2.0f})
                .RoundedBox({kWallThickness + 0.16f, 0.2f, length}, 0.07f, Color::Hex(0xE8744F).Shaded(tone),
                            {.position = kUp * kWallHeight});
        });
    }
}

// Only the corner beyond kField.max is worked out. The others are its mirror images, which fits as
// long as the field is centred on the origin.
void AddWalls(Stage& stage) {
    const Vec3 corner = OnGround(kField.max + kWallThickness / 2);
    const std::array<Vec3, 4> corners{
        {{corner.x, 0, corner.z}, {-corner.x, 0, corner.z}, -corner, {corner.x, 0, -corner.z}}};
    // The remainder joins the last corner to the first. The pillars are wider than the walls and
    // cover the ends that meet there.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        AddWall(stage, corners.at(i), corners.at((i + 1) % corners.size()));
        stage.Shapes()
            .RoundedBox({0.95f, 1.55f, 0.95f}, 0.1f, Gradient(kStone, kCream),
                        {.position = corners.at(i) + kUp * 0.77f})
            .Sphere(0.34f, kYellow, {.position = corners.at(i) + kUp * 1.8f});
    }
    // The coping reaches 0.68 beyond the field and the pillars 0.775, so a margin of 0.8 takes in
    // both.
    stage.KeepClear(Grown(kField, kWallThickness + 0.2f));
}

void AddFarm(Stage& stage, bool night) {
    AddMeadow(stage, {.color = night ? kNightGrass : Palette::kGrass, .patchRadius = 30});
    stage.Place(Barn(), {.position = {0, 0, 14.8f}, .scale = 0.8f});
    stage.Place(Silo(), {.position = {6.2f, 0, 15}, .scale = 0.75f});
    stage.Place(Coop(), {.position = {-5.6f, 0, 12.6f}, .yaw = -15});
    stage.Place(RoundBale(), {.position = {4.4f, 0, 11.6f}, .yaw = 20});
    stage.Place(HayBale(), {.position = {-3.4f, 0, -11.3f}, .yaw = 12});
    stage.Place(Barrel(), {.position = {3.8f, 0, -11.4f}});
    // Going outwards come the garland at 6.4, the flowers at 7.3 and the trees at 10.2. The
    // garlands end at a depth of 10.4, where the one across the back is hung, so the three meet at
    // its corners.
    for (const float side : {-1.0f, 1.0f}) {
        const Garland garland{.from = {side * 6.4f, 0, -9}, .to = {side * 6.4f, 0, 10.4f}, .height = 3, .spans = 4};
        (night ? AddLanterns : AddBunting)(stage, garland);
        AddRow(stage, {.props = {Sunflower(), Bush(), Sunflower()},
                       .from = {side * 7.3f, 0, -10},
                       .to = {side * 7.3f, 0, 10},
                       .spacing = 2.2f});
        AddRow(stage, {.props = {Tree(Foliage::Apples), Tree(Foliage::Lime), Tree(Foliage::Blossom)},
                       .from = {side * 10.2f, 0, -3},
                       .to = {side * 10.2f, 0, 22},
                       .spacing = 5,
                       .scale = 0.85f});
    }
    (night ? AddStringLights
           : AddBunting)(stage, {.from = {-6.4f, 0, 10.4f}, .to = {6.4f, 0, 10.4f}, .height = 3, .spans = 2});
    // This strip lies on the camera's side of the yard, so what is scattered here is low and
    // leaves the view open.
    const Rect foreground{{-8, -16}, {8, -10.4f}};
    AddScatter(stage, {.props = {Bush(), Pumpkin(), Pumpkin()}, .area = foreground, .count = 8});
    AddScatter(stage,
               {.props = {Flowers(), Flowers(kPink), Flowers(kYellow), GrassTuft()}, .area = foreground, .count = 22});
    AddScatter(stage, {.props = {Tree(), Tree(Foliage::Autumn)}, .area = {{-14, 19}, {14, 32}}, .count = 10});
}

MapController& BuildFarmyard(Entity& root, const Layout& layout, Variant variant) {
    // Both floors are made on the first call, whichever is needed, and later maps reuse them.
    static const std::array kFloors{YardFloor(false), YardFloor(true)};
    const bool night = variant.beasts;
    Stage stage(root, {.lampsLit = night, .coarseFrom = 32});
    stage.Root().Add<MeshRenderer>({.mesh = kFloors.at(night ? 1 : 0)});
    MapController& map = BuildArena(root, stage, layout, variant);
    AddWalls(stage);
    AddFarm(stage, night);
    if (night) {
        AddMoonlight(root);
        Effects::AddFireflies(root, {.center = {0, 2, 0}, .size = {18, 3, 28}});
    }
    stage.Finish();
    return map;
}

}

// The layouts are static, so they outlive this call and are worked out just once for all variants.
std::vector<Template<MapController>> Farmyards(Variant variant) {
    static const std::array kLayouts = Layouts();
    return MapTemplates(kLayouts, variant, BuildFarmyard);
}

}
