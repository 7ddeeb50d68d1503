/*
 * Builds the kitchen-table maps, three fixed layouts of cover that the day and night games share.
 * Kitchens pairs the layouts with BuildKitchen, which lays the cloth, has BuildArena set up the
 * fight, and then dresses the surroundings through one Stage. Night changes no positions: it swaps
 * the cloth, lights the lamps, adds moonlight and multiplies the colours by a shade that is plain
 * white by day.
 */
#include "content/games/shooting_and_knife/Kitchen.h"

#include "content/games/shooting_and_knife/Arena.h"
#include "content/games/shooting_and_knife/KitchenProps.h"
#include "content/scenery/Colors.h"
#include "content/scenery/Layout.h"
#include "content/scenery/Shapes.h"
#include "engine/render/MeshRenderer.h"

namespace MiniGame::ShootingAndKnife {

namespace {

using namespace Scenery;
using namespace Scenery::Colors;

constexpr Rect kTable{{-18, -22}, {18, 15}};
constexpr float kPlankWidth = 2;
constexpr Color kCloth = Color::Hex(0xFFFBF0), kClothStripe = Color::Hex(0x8FD3F4);
// Both odd, so the pattern is symmetrical and all four corners are plain cloth.
constexpr int kClothColumns = 11, kClothRows = 19;
constexpr Color kNightShade{0.48f, 0.46f, 0.72f};
/// The walls are stacks of two books of this scale.
constexpr float kBookScale = 0.9f;
// Comes to 2.7 wide, 0.495 thick and 1.8 deep; the walls, their candles and the cleared margin are
// all measured from it.
constexpr Vec3 kBookSize = Vec3{3, 0.55f, 2} * kBookScale;

// A size is width, height and depth, and the round things leave the depth at 0. Sizes repeat those
// of the props by hand, so a change to a prop's shape needs one here too. They may stop short of a
// decoration: the cake counts as 1.5 tall, though its cherry ends at 1.87.
std::array<Layout, 3> Layouts() {
    const auto mug = [](Color glaze) { return Cover{Mug(glaze), {1.5f, 1.5f, 0}, true}; };
    const auto jar = [](Color jam) { return Cover{JamJar(jam), {1.4f, 1.7f, 0}, true}; };
    const auto fruit = [](Color peel) { return Cover{Fruit(peel), {1.5f, 1.4f, 0}, true}; };
    const auto doughnut = [](Color icing) { return Cover{Doughnut(icing), {1.15f, 0.45f, 0}, true}; };
    const Cover cake{Cake(), {2.2f, 1.5f, 0}, true};
    const Cover cheese{Cheese(), {2.4f, 1.4f, 1.2f}};
    const Cover milk{MilkCarton(), {1.3f, 2, 1.3f}};
    return {{
        {{{cake, {0, 3.3f}},
          {mug(kTeal), {-4.6f, -0.8f}, 60},
          {mug(kOrange), {4.6f, -0.8f}, 130},
          {jar(kRed), {-3.5f, 5.6f}},
          {jar(kPurple), {3.5f, 5.6f}},
          {doughnut(kPink), {3, -4.8f}},
          {doughnut(kBark), {-3.2f, -7}}},
         {{{-3.2f, 2.6f}, {3.2f, 2.6f}}}},
        {{{cheese, {2.6f, 0.2f}, -15},
          {cheese, {-2.6f, 4.4f}, 15},
          {milk, {-4.7f, -0.6f}},
          {fruit(kRed), {3, 5.2f}},
          {doughnut(kPurple), {-2.8f, -4.4f}},
          {doughnut(kPink), {3.4f, -6.8f}}},
         {{{-3.6f, 2.2f}, {3.6f, 2.8f}}}},
        {{{fruit(Color::Hex(0x8FD43C)), {-2.4f, 0.2f}},
          {mug(kRed), {2.4f, 0.2f}, 20},
          {jar(kOrange), {0, 3.4f}},
          {cheese, {-4.2f, 4.6f}},
          {milk, {4.7f, 4.6f}},
          {doughnut(kBark), {-3.3f, -4.8f}},
          {doughnut(kTeal), {3.3f, -4.8f}}},
         {{{-3.6f, 2.4f}, {3.6f, 2.4f}}}},
    }};
}

MeshPtr Gingham(bool night) {
    MeshBuilder mesh;
    const Vec2 check = kField.Size() / Vec2{kClothColumns, kClothRows};
    for (int column = 0; column < kClothColumns; ++column) {
        for (int row = 0; row < kClothRows; ++row) {
            // The two parities add up to 0, 1 or 2, which gives blends of 0, 0.36 and 0.72: plain
            // cloth, single stripes, and a darker check where two stripes cross.
            const Color color = Lerp(kCloth, kClothStripe, 0.36f * static_cast<float>(column % 2 + row % 2));
            mesh.Quad(check, Glow(color, night ? 1 : 0),
                      {.position = OnGround(kField.min + check * (Vec2{column, row} + 0.5f))});
        }
    }
    // Comes after the loop because it recolours what the mesh already holds. The lamplight is thus
    // baked into the night cloth, which takes no shade.
    if (night) {
        mesh.Recolor(Lamplit);
    }
    return mesh.Build();
}

/// The table, and the tiled wall that it stands against.
void AddRoom(Stage& stage, Color shade) {
    MeshBuilder& mesh = stage.Shapes();
    const int planks = RoundToInt(kTable.Size().x / kPlankWidth);
    for (int i = 0; i < planks; ++i) {
        // Sunk by 0.02 so that the planks don't flicker through the cloth on the ground. A table
        // 36 wide gets 18 planks, with centres from -17 to 17.
        const Vec3 center{kTable.min.x + (static_cast<float>(i) + 0.5f) * kPlankWidth, -0.02f, kTable.Center().y};
        // A plank is 1.92 wide and its dark seam 0.08, centred on the plank's right edge. The seam
        // spans 0.96 to 1.04 from the plank's centre, just where the next plank begins, so the two
        // never overlap.
        mesh.Quad({kPlankWidth - 0.08f, kTable.Size().y}, kPlank.Shaded(stage.Chance().Range(0.86f, 0.98f)) * shade,
                  {.position = center})
            .Quad({0.08f, kTable.Size().y}, kBark * shade, {.position = center + kRight * (kPlankWidth / 2)});
    }
    // 18 by 8 tiles over 36 by 16 makes them 2 units square. Half of 16 less 0.02 puts the wall's
    // foot level with the planks.
    mesh.Checker({kTable.Size().x, 16}, 18, 8, Color::Hex(0xBDF0DF) * shade, kCream * shade,
                 {.position = {0, 7.98f, kTable.max.y}, .euler = kStanding})
        .Box({kTable.Size().x, 0.6f, 0.3f}, kTeal * shade, {.position = {0, 0.3f, kTable.max.y}});
}

/// Spines towards the field. `from` and `to` are on its edge, clockwise as seen from above.
void AddBookWall(Stage& stage, Vec3 from, Vec3 to, Color shade) {
    static const std::array kBooks{Book(kRed),    Book(kTeal), Book(kYellow), Book(kPurple),
                                   Book(kOrange), Book(kBlue), Book(kPink)};
    // A quarter turn to the left of the way the wall runs. The far wall runs towards +x, so its
    // outside is +z; with the ends swapped the books would stand inside the field.
    const Vec3 out = Euler(0, -90, 0) * Normalized(to - from);
    const int count = StepsBetween(from, to, kBookSize.x);
    for (int i = 0; i < count; ++i) {
        // Books are centred in equal steps: with four of them, at 1/8, 3/8, 5/8 and 7/8 of the
        // way. Half a depth outwards keeps the lower spines on the field's edge.
        const Vec3 foot =
            Lerp(from, to, (static_cast<float>(i) + 0.5f) / static_cast<float>(count)) + out * (kBookSize.z / 2);
        const float yaw = EulerAngles(LookRotation(out)).y;
        // Each stack takes the next two of the seven books. With a count of 4 the first stack gets
        // books 1 and 2 and the second 3 and 4, so neighbours differ; adding the count lets walls
        // of different lengths start on different colours.
        const auto book = static_cast<std::size_t>(i + count) * 2;
        stage.Place(kBooks.at(book % kBooks.size()), {foot, yaw, kBookScale, shade});
        stage.Place(kBooks.at((book + 1) % kBooks.size()),
                    {foot + out * 0.06f + kUp * kBookSize.y, yaw + stage.Chance().Range(-4.0f, 4.0f),
                     kBookScale * 0.95f, shade});
    }
}

void AddWalls(Stage& stage, Color shade) {
    const Vec2 low = kField.min, high = kField.max;
    const std::array<Vec3, 4> corners{{{low.x, 0, high.y}, {high.x, 0, high.y}, {high.x, 0, low.y}, {low.x, 0, low.y}}};
    const Prop candle = Candle();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        AddBookWall(stage, corners.at(i), corners.at((i + 1) % corners.size()), shade);
        // The sign moves the candle outwards on both axes and leaves its height at 0. This needs
        // the origin to lie inside the field.
        stage.Place(candle, {.position = corners.at(i) + glm::sign(corners.at(i)) * 0.75f});
    }
    for (const float x : {low.x - 0.9f, high.x + 0.9f}) {
        for (const float z : {-2.7f, 2.7f}) {
            // Two books up, and 0.9 out from the edge, which is the middle of a wall 1.8 deep.
            stage.Place(candle, {.position = {x, 2 * kBookSize.y, z}, .scale = 0.6f});
        }
    }
    stage.KeepClear(Grown(kField, kBookSize.z));
}

void AddBreakfast(Stage& stage, Color shade) {
    stage.Place(Packet(kRed, "CORN"), {{-4.6f, 0, 13}, -10, 1, shade});
    stage.Place(Packet(kPurple, "OATS"), {{-8.2f, 0, 12.8f}, -24, 0.9f, shade});
    stage.Place(Teapot(), {{0.4f, 0, 13.1f}, 0, 1, shade});
    stage.Place(Packet(kBlue, "TEA"), {{5, 0, 13.2f}, 12, 0.9f, shade});
    stage.Place(JamJar(kRed), {{8.2f, 0, 12.8f}, 0, 1.5f, shade});
    stage.Place(BreakfastPlate(), {{-3.2f, 0, -13.8f}, 20, 1, shade});
    stage.Place(Mug(kYellow), {{3.6f, 0, -12.9f}, 20, 1.1f, shade});
    stage.Place(Doughnut(kPink), {{1.2f, 0, -14.6f}, 0, 1.3f, shade});
    for (const float side : {-1.0f, 1.0f}) {
        // The two sides are staggered, not mirrored: the left plate lies at z -2 with its mug at
        // 3.4, the right plate at 4 with its mug at -3.4.
        stage.Place(BreakfastPlate(), {{side * 10, 0, 1 + side * 3}, side * 70, 1, shade});
        stage.Place(Fruit(side > 0 ? kOrange : kRed), {{side * 8.6f, 0, 8.4f}, 0, 1.1f, shade});
        stage.Place(Mug(side > 0 ? kBlue : kPink), {{side * 8.8f, 0, -side * 3.4f}, 90, 1.2f, shade});
    }
}

MapController& BuildKitchen(Entity& root, const Layout& layout, Variant variant) {
    // Built once, day first and night second, and shared by the kitchens of both kinds.
    static const std::array kCloths{Gingham(false), Gingham(true)};
    const bool night = variant.beasts;
    const Color shade = night ? kNightShade : kWhite;
    Stage stage(root, {.lampsLit = night, .coarseFrom = 32});
    stage.Root().Add<MeshRenderer>({.mesh = kCloths.at(night ? 1 : 0)});
    MapController& map = BuildArena(root, stage, layout, variant);
    AddRoom(stage, shade);
    // The walls and the breakfast take a weaker shade than the table, so they stand out at night:
    // a red of 0.48 becomes 0.69 on the walls and 0.64 on the breakfast. By day both blends are
    // still white.
    AddWalls(stage, Lerp(shade, kWhite, 0.4f));
    AddBreakfast(stage, Lerp(shade, kWhite, 0.3f));
    if (night) {
        AddMoonlight(root);
    }
    // Comes after the last piece has been placed on the stage.
    stage.Finish();
    return map;
}

}

std::vector<Template<MapController>> Kitchens(Variant variant) {
    // Static, so the props are modelled once for both variants and outlive the templates made from
    // them.
    static const std::array kLayouts = Layouts();
    return MapTemplates(kLayouts, variant, BuildKitchen);
}

}
