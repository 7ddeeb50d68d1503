/*
 * Sets up what surrounds the candy: sky, cameras, the laid table, three onlookers and the
 * confetti. The table is laid out flat, with y up and z away from the viewer, and then turned as a
 * whole to face the camera. While onlookers and effects are added, their references gather in one
 * `Audience::Setup`, which is moved into the `Audience` component at the very end.
 */
#include "content/games/sugar_honeycomb/Stage.h"

#include "content/characters/SkinModels.h"
#include "content/effects/Effects.h"
#include "content/games/sugar_honeycomb/Audience.h"
#include "content/games/sugar_honeycomb/Candy.h"
#include "content/games/sugar_honeycomb/TableProps.h"
#include "content/round/Cameras.h"
#include "content/scenery/Colors.h"
#include "content/scenery/Shapes.h"
#include "content/scenery/Stage.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sky.h"
#include "foundation/characters/CharacterAnimController.h"
#include "foundation/data/DataManager.h"

namespace MiniGame::SugarHoneycomb {

namespace {

using namespace Scenery;

constexpr RoundKit::View kView{.from = {0, -7.1f, -14}, .at = {0, 0.85f, 0}, .fieldOfView = 43};
constexpr RoundKit::View kPosterView{.from = {0, -7.4f, -9.6f}, .at = {0, 1.35f, 0}, .fieldOfView = 33};
constexpr Vec3 kBreakingOffset{0.72f, -2.6f, -4};
constexpr Vec3 kSun{-0.3f, -0.35f, -0.89f};

// Counted from the tin, the cloth has 31 columns and 44 rows. It reaches further back than
// forward, because the camera looks across it from the near side.
constexpr float kCheck = 0.85f;
constexpr int kChecksAcross = 15, kChecksNear = 15, kChecksFar = 28;
constexpr Color kGingham = Color::Hex(0x4FC3FF);
/// The cloth dims between these distances from the tin.
constexpr float kBrightRadius = 3.5f, kDimRadius = 12;

constexpr Spot kHumanSpot{.position = {0, 0, 3.75f}, .scale = 1.5f};
constexpr Spot kChefSpot{.position = {-2.15f, 0, 3.3f}, .yaw = -20, .scale = 1.15f};
constexpr Spot kChickSpot{.position = {2.15f, 0, 3.25f}, .yaw = 20, .scale = 1.1f};
/// They lean back, so that their faces show from above.
constexpr float kLean = -33;

MeshPtr ClothMesh() {
    MeshBuilder mesh;
    for (int row = -kChecksNear; row <= kChecksFar; ++row) {
        for (int column = -kChecksAcross; column <= kChecksAcross; ++column) {
            // Gingham: a check is white where both indices are even, half blue where one is odd,
            // and fully blue where both are. `& 1` also gives 1 for negative odd numbers such as
            // -15, where `% 1`-style remainders would turn negative.
            const auto threads = static_cast<float>((row & 1) + (column & 1));
            mesh.Quad(Vec2{kCheck}, Lerp(kWhite, kGingham, threads / 2), {.position = Vec3{column, 0, row} * kCheck});
        }
    }
    return mesh
        .Recolor([](Vec3 position, Color color) {
            // The tint grows with the distance from the origin, where the tin stands. Halfway, at
            // 7.75, a check has half of it.
            return color * Lerp(kWhite, Color::Hex(0xCFE0FA), InverseLerp(kBrightRadius, kDimRadius, Length(position)));
        })
        .Build();
}

// Meshes and spots are made once and reused by later stages. The tin keeps the default spot at the
// origin, and the others are arranged around it in the table's own coordinates.
void LayTable(Stage& stage) {
    static const MeshPtr kCloth = ClothMesh();
    static const std::vector<std::pair<Prop, Spot>> kProps{
        {Tin(), {}},
        {TinLid(), {.position = {-2.6f, 0, -4.9f}, .scale = 0.62f}},
        {Spoon(), {.position = {2.3f, 0, -3.5f}, .yaw = -32, .scale = 0.8f}},
        {SugarCubes(), {.position = {1.9f, 0, -4.8f}, .yaw = 35, .scale = 0.8f}},
        {Teacup(), {.position = {2.4f, 0, -7.4f}, .yaw = 30}},
        {HoneyPot(), {.position = {-3.3f, 0, 7}}},
        {Teacup(), {.position = {3.7f, 0, 7.6f}, .yaw = 150}},
        {SugarCubes(), {.position = {4.1f, 0, 3.9f}, .yaw = 20}},
        {SugarCubes(), {.position = {-4.9f, 0, 0.8f}, .yaw = -30}},
        {Lollipop(Colors::kPurple), {.position = {0.4f, 0, 9.6f}, .yaw = 20}},
        {Lollipop(Colors::kRed), {.position = {5.3f, 0, -0.6f}, .yaw = 100}},
        {HoneyPot(), {.position = {4.6f, 0, 13}}},
        {Sweet(Colors::kPink), {.position = {-2.8f, 0, -2.4f}, .yaw = 40, .scale = 0.8f}},
        {Sweet(Colors::kLeaf), {.position = {0.05f, 0, -4.3f}, .yaw = -20, .scale = 0.8f}},
        {Sweet(Colors::kOrange), {.position = {-4.2f, 0, 4.1f}, .yaw = -50}},
        {Sweet(Colors::kRed), {.position = {-2.6f, 0, 12}, .yaw = 25}},
        {Daisy(), {.position = {1.3f, 0, 7.3f}}},
        {Daisy(), {.position = {0.1f, 0, -5.7f}, .yaw = 70}},
        {Daisy(), {.position = {-5, 0, 10.5f}, .yaw = 140}},
    };
    // Unlit, because its shading is already in the colours of its vertices.
    stage.Root().AddChild("cloth").Add<MeshRenderer>({.mesh = kCloth, .material = {.unlit = true}});
    for (const auto& [prop, spot] : kProps) {
        stage.Place(prop, spot);
    }
}

// Adds one onlooker, turned by 180 degrees to look back over the tin at the viewer. `chickens` and
// `groans` grow together, so the same index means the same onlooker in both.
void AddOnlooker(Stage& stage, const Spot& spot, const Template<CharacterAnimController>& skin,
                 Audience::Setup& audience) {
    Entity& stand = stage.Root().AddChild(
        "onlooker", {.position = spot.position, .euler = {kLean, 180 + spot.yaw, 0}, .scale = Vec3{spot.scale}});
    audience.chickens.emplace_back(Instantiate(skin, stand));
    audience.groans.emplace_back(Effects::AddFeatherPuff(stand, {.position = kUp, .scale = 0.6f}));
    // The shadow goes to the stage and not under the stand, which leans, so it stays flat on the
    // cloth.
    stage.AddShadow({.position = spot.position + kForward * 0.3f, .scale = spot.scale}, Vec2{0.65f});
}

}

void AddStage(Entity& root) {
    root.Add<Sky>({.sunDirection = kSun});
    // The round's camera hangs from the dolly, which the audience receives together with
    // `kBreakingOffset`. The poster camera hangs from the root and is untouched by the dolly's
    // moves.
    Entity& dolly = root.AddChild("dolly");
    RoundKit::AddCamera(dolly, kView);
    RoundKit::AddPosterCamera(root, kPosterView);

    // Pushes the table back so that the tin's floor ends up at z = `kCandyThickness`. A candy
    // lying on it then has its face at z = 0.
    Stage stage(root.AddChild("table", {.position = {0, 0, kCandyThickness + kTinFloor}, .euler = kStanding}));
    LayTable(stage);
    Audience::Setup audience{.dolly = dolly, .breakingOffset = kBreakingOffset};
    // Reads the player's skin, so `DataManager::Instance` must be set before a stage is built.
    AddOnlooker(stage, kHumanSpot, DataManager::Instance->SkinInfoSO().GetPlayerSkin().SkinPrefab(), audience);
    AddOnlooker(stage, kChefSpot, FindSkinModel("chef"), audience);
    AddOnlooker(stage, kChickSpot, FindSkinModel("hatchling"), audience);
    // By now the stage has received the props and the onlookers' shadows.
    stage.Finish();

    // One burst at each side of the table.
    for (const float x : {-2.8f, 2.8f}) {
        audience.cheers.emplace_back(Effects::AddConfetti(root, {.position = {x, -2.5f, -2}, .scale = 1.05f}));
    }
    root.Add<Audience>(std::move(audience));
}

}
