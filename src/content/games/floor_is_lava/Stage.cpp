/*
 * Builds the scenery around the course: sky, crater rims, back wall, guard posts and the festive
 * goal area. The builders add their shapes and props to one Stage and draw from its random stream,
 * so an extra draw or a new order changes the look of what comes later. Positions derive from the
 * layout's constants and follow when the course gets longer.
 */
#include "content/games/floor_is_lava/Stage.h"

#include "content/games/floor_is_lava/Layout.h"
#include "content/round/Guards.h"
#include "content/scenery/Scenery.h"
#include "engine/render/Sky.h"

namespace MiniGame::TheFloorIsLava {
namespace {

using namespace Scenery;

/// The lake lies between the rims, and ends at the far bank.
constexpr float kRimX = 7.7f, kRimHeight = 0.7f;
// The bank starts where the goal plaza ends, at 78.8 + 8.8 = 87.6.
constexpr float kNearZ = -18, kBankZ = kGoalZ + kGoalDepth;
constexpr float kLandReach = 40;
constexpr Color kBasalt = Color::Hex(0x6B5680), kAsh = Color::Hex(0x584668);
constexpr Paint kCliff = Glow(Gradient(Color::Hex(0xE8541E), Color::Hex(0x45305A)), 0.5f);

/// A six-sided pillar that rises from the lava to `top`.
void AddColumn(MeshBuilder& mesh, Vec2 at, float radius, float top, Color color, float yaw = 0) {
    mesh.At({.position = OnGround(at), .euler = {0, yaw, 0}}, [&] {
        mesh.Sides(6).Faceted();
        // The side stops 0.12 below the top, where the bevelled cap takes over. `top` therefore
        // has to be above kLavaHeight + 0.12 = -0.78; the lowest one used is -0.4.
        mesh.Lathe({{radius, kLavaHeight}, {radius, top - 0.12f}}, kCliff);
        mesh.Lathe({{radius, top - 0.12f}, {radius - 0.12f, top}, {0, top}}, color);
    });
}

void AddRim(Stage& stage, float side) {
    RandomStream& chance = stage.Chance();
    constexpr float kSpacing = 1.5f;
    // Steps go on to less than one spacing past the bank, here 72 of them from z -18 to 88.5, so
    // the rim has no gap at its far end.
    for (int step = 0; kNearZ + step * kSpacing < kBankZ + kSpacing; ++step) {
        for (int rank = 0; rank < 2; ++rank) {
            // The back rank stands 1.3 further out and half a step further on, behind the joints
            // of the front rank.
            const Vec2 at{side * (kRimX + 1.3f * rank + chance.Range(-0.25f, 0.25f)),
                          kNearZ + (step + 0.5f * rank) * kSpacing};
            // The front rank varies around floor height. The back rank ends between 0.75 and 1.2,
            // above the land at kRimHeight, and so hides the land's straight edge.
            const float top = rank == 0 ? chance.Range(-0.4f, 0.4f) : kRimHeight + chance.Range(0.05f, 0.5f);
            AddColumn(stage.Shapes(), at, chance.Range(0.9f, 1.1f), top, kBasalt.Shaded(chance.Range(0.85f, 1.2f)),
                      chance.Range(0.0f, 60.0f));
        }
    }
    // The land covers 9 to 49 on its side, with its top at kRimHeight. The lake reaches 12 to each
    // side, so its border stays underneath even while the surface drifts by 0.35.
    const float x = side * (kRimX + 1.3f + kLandReach / 2);
    stage.Shapes().Box({kLandReach, 2, kBankZ - kNearZ}, kAsh,
                       {.position = {x, kRimHeight - 1, (kNearZ + kBankZ) / 2}});
}

/// Closes the crater behind the start.
void AddBackWall(Stage& stage) {
    constexpr int kColumns = 15;
    RandomStream& chance = stage.Chance();
    // Integer division makes this run from -7 to 7, which is 15 columns. They are 2 apart with a
    // radius of 1.4, so they overlap into a closed wall.
    for (int column = -kColumns / 2; column <= kColumns / 2; ++column) {
        AddColumn(stage.Shapes(), {column * 2.0f, kNearZ + chance.Range(-0.6f, 0.6f)}, 1.4f, chance.Range(1.2f, 3.0f),
                  kBasalt, chance.Range(0.0f, 60.0f));
    }
}

/// Hot crystals that grow from the ash.
Prop Crystals() {
    return MakeProp({0.6f, 0.6f}, [](MeshBuilder& mesh, bool) {
        const Paint hot = Glow(Gradient(Colors::kRed, Colors::kYellow), 0.7f);
        mesh.Sides(4).Faceted().Cone(0.35f, 1.5f, hot, {.position = {0, 0.7f, 0}});
        mesh.Around(3, [&](int) { mesh.Cone(0.25f, 0.9f, hot, {.position = {0, 0.35f, 0.4f}, .euler = {30, 0, 0}}); });
    });
}

void DressRim(Stage& stage, float side) {
    // At 10.7 from the middle the row stands on the land, which begins at 9, and kRimHeight puts
    // it on the land's surface.
    const float x = side * (kRimX + 3);
    AddRow(stage, {.props = {Crystals(), Rock(kBasalt), Spectator(), Spectator(Colors::kHay), Rock(kBasalt)},
                   .from = {x, kRimHeight, 4},
                   .to = {x, kRimHeight, kBankZ - 2},
                   .spacing = 2.2f,
                   .scale = 1.2f,
                   .yaw = side * 60});
    AddBunting(stage, {.from = {side * (kRimX + 1.2f), kRimHeight, -6},
                       .to = {side * (kRimX + 1.2f), kRimHeight, kBankZ - 1},
                       .height = 2.6f,
                       .spans = 13});
    AddRow(stage, {.props = {Rock(kBasalt)},
                   .from = {x + side * 3.5f, kRimHeight, 10},
                   .to = {x + side * 3.5f, kRimHeight, kBankZ - 3},
                   .spacing = 5,
                   .scale = 3,
                   .jitter = 1});
}

/// Each stands on a pillar of the rim, beside a lane of pistons.
std::vector<Pose> AddGuardPosts(Stage& stage) {
    // A post at 6.6 with a radius of 0.95 begins at 5.65, just outside the pistons' landing
    // islands, which end at 5.6.
    constexpr float kPostX = kRimX - 1.1f, kPostHeight = 0.8f;
    std::vector<Pose> posts;
    for (int leg = 0; leg < kLegs; ++leg) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec2 at{side * kPostX, LegStart(leg) + (side < 0 ? 12.5f : 9.0f)};
            AddColumn(stage.Shapes(), at, 0.95f, kPostHeight, kBasalt.Shaded(1.3f));
            // The yaw is 145 on the left and 215 on the right, so the guards look back towards the
            // start and inwards across the lanes. Their height equals the pillar's top.
            posts.push_back({.position = {at.x, kPostHeight, at.y}, .euler = {0, 180 + side * 35, 0}});
        }
    }
    return posts;
}

void AddGoal(Stage& stage) {
    AddFinishLine(stage, {.center = {0, 0.01f, kFinishZ}, .width = kPlazaWidth - 0.2f});
    AddBannerArch(stage, {.spot = {.position = {0, 0, kFinishZ + 4.6f}}, .width = kPlazaWidth - 1.6f, .height = 3});
    // The ground behind the goal has its top at 0, level with the course, and starts exactly at
    // the bank.
    stage.Shapes().Box({2 * kLandReach, 1, kLandReach}, Gradient(kAsh, Palette::kGrass),
                       {.position = {0, -0.5f, kBankZ + kLandReach / 2}});
    AddFence(stage, {.from = {-kRimX, 0, kBankZ + 0.4f}, .to = {kRimX, 0, kBankZ + 0.4f}});
    AddGrandstand(stage, {.spot = {.position = {0, 0, kBankZ + 3.5f}}});
    for (const float side : {-1.0f, 1.0f}) {
        AddBalloons(stage, {.position = {side * 5.6f, 0, kBankZ + 2}});
        stage.Place(Tent(side < 0 ? Colors::kRed : Colors::kBlue), {.position = {side * 9, 0, kBankZ + 9}});
    }
    AddRow(stage, {.props = {Tree(), Tree(Foliage::Blossom), Tree(Foliage::Lime)},
                   .from = {-18, 0, kBankZ + 16},
                   .to = {18, 0, kBankZ + 16}});
}

}

void AddStage(Entity& root) {
    root.Add<Sky>({.top = Color::Hex(0x6B3A7A),
                   .horizon = Color::Hex(0xFFA45C),
                   .fogStart = 26,
                   .fogEnd = 90,
                   .shade = {0.78f, 0.62f, 0.7f}});
    Stage stage(root);
    for (const float side : {-1.0f, 1.0f}) {
        AddRim(stage, side);
        DressRim(stage, side);
    }
    AddBackWall(stage);
    // AddGuardPosts also adds the pillars to the stage, so this has to come before Finish.
    RoundKit::AddGuards(root, AddGuardPosts(stage));
    AddGoal(stage);
    // Finish comes last, after everything has been added to the stage.
    stage.Finish();
}

}
