/*
 * Builds the surroundings of the round: a boarded deck with a round mat about the origin, a booth
 * behind it, lights, ringside props and a distant fair. The deck's surface is at about y = 0 and
 * the grass is kDeckHeight lower, so things that stand off the deck get their positions through
 * OnGrass. The helpers draw on one shared Stage, which AddStage finishes after the last of them.
 * Physics is separate from the looks, with a single flat box as the floor.
 */
#include "content/games/ddakji/Stage.h"

#include "content/effects/Effects.h"
#include "content/games/ddakji/PrizeBooth.h"
#include "content/scenery/Scenery.h"
#include "content/scenery/Shapes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Sky.h"
#include "foundation/core/TagHelper.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

using namespace Scenery;
using namespace Scenery::Colors;

constexpr Rect kDeck{{-4.2f, -3.6f}, {4.2f, 7.6f}};
constexpr float kDeckHeight = 0.2f;
constexpr float kMatRadius = 1.95f;
constexpr Vec3 kBooth{0, 0, 5.6f};

/// On the grass, which lies below the deck.
Vec3 OnGrass(float x, float z) {
    return {x, -kDeckHeight, z};
}

void AddFloorCollider(Entity& root) {
    Entity& floor = root.AddChild("floor");
    floor.SetTag(TagHelper::GROUND);
    // Off the default layer, where the aim would take it for the target.
    floor.SetLayer("Floor");
    // The box is 2 thick and centred at -0.98, so its top is at 0.02, just above the mat's layers.
    // It is thick so that a falling tile doesn't pass through it in one step.
    floor.Add<BoxCollider>({.size = {30, 2, 30}, .center = {0, -0.98f, 0}});
}

void AddDeck(Stage& stage) {
    constexpr int kBoards = 14;
    constexpr Color kBoard = Color::Hex(0xA06C62);
    const Vec2 size = kDeck.Size();
    const float board = size.x / kBoards;
    MeshBuilder& mesh = stage.Shapes();
    // The dark base ends 0.02 below zero and the boards lie at -0.005, so it shows through the
    // gaps between them as shadow.
    mesh.Box({size.x, kDeckHeight, size.y}, kBoard.Shaded(0.5f),
             {OnGround(kDeck.Center()) - kUp * (kDeckHeight / 2 + 0.02f)});
    for (int i = 0; i < kBoards; ++i) {
        const float x = kDeck.min.x + board * (static_cast<float>(i) + 0.5f);
        // Each row is cut into planks of 2 to 4 until it meets the far edge, where the last plank
        // is clipped and may be shorter. The draws are random, so the joints of neighbouring rows
        // don't line up.
        for (float from = kDeck.min.y; from < kDeck.max.y;) {
            const float to = std::min(from + stage.Chance().Range(2.0f, 4.0f), kDeck.max.y);
            // The 0.035 taken off both sides leaves the gaps: a board's share of the width is 8.4
            // / 14 = 0.6, of which 0.565 is drawn.
            mesh.Quad({board - 0.035f, to - from - 0.035f}, kBoard.Shaded(stage.Chance().Range(0.82f, 1.0f)),
                      {{x, -0.005f, (from + to) / 2}});
            from = to;
        }
    }
    stage.KeepClear(kDeck);
}

void AddMat(Stage& stage) {
    constexpr Color kFelt = Color::Hex(0xFFF1D2), kBorder = Color::Hex(0x2BB5A8);
    MeshBuilder& mesh = stage.Shapes();
    // The mat floats just above the boards, and the stars another 0.004 above the mat, so that the
    // flat layers don't flicker through each other.
    mesh.At({kUp * 0.006f}, [&] {
        mesh.Sides(48)
            .Disc(kMatRadius - 0.32f, Glow(kFelt, 0.6f))
            .Ring(kMatRadius - 0.32f, kMatRadius - 0.05f, Glow(kBorder, 0.6f))
            .Ring(kMatRadius - 0.05f, kMatRadius, Glow(kBorder.Shaded(0.6f), 0.6f));
        mesh.Polygon(StarOutline(12, 1.45f, 1.05f), Glow(Color::Hex(0xFFDFA3), 0.6f), {kUp * 0.004f});
        mesh.Around(20, [&](int) {
            // The small stars run along the middle of the teal ring, which spans radii 1.63 to 1.9
            // and so has its middle at 1.765, or kMatRadius - 0.185.
            mesh.Polygon(StarOutline(4, 0.1f, 0.045f), Glow(kFelt, 0.6f), {{0, 0.004f, kMatRadius - 0.185f}});
        });
    });
}

void AddLights(Stage& stage) {
    for (const float side : {-1.0f, 1.0f}) {
        AddLanterns(stage, {.from = {side * 2.9f, 0, 5.3f}, .to = {side * 3.2f, 0, -1}, .height = 3.3f, .sag = 0.4f});
        AddStringLights(stage, {.from = OnGrass(side * 3, 8), .to = OnGrass(side * 12, 11), .height = 4.6f});
        // These lamps sit 2 below the origin, out of sight under the deck, so they have no halo
        // and give just a pool of light.
        stage.AddLamp({.position = {side * 1.6f, -2, 3.4f}, .color = kLamplight, .halo = 0, .pool = 3}, 0);
    }
    AddLanterns(stage, {.from = OnGrass(-6, 9), .to = OnGrass(6, 9), .height = 6.3f, .sag = 0.9f});
}

void AddRingside(Stage& stage) {
    // The barrel and its pumpkin have no twin on the left, because the guard's post is there. The
    // pumpkin's height puts it on the barrel, so a change to the barrel's place or scale has to be
    // carried over to it.
    stage.Place(Barrel(), {.position = {2.6f, 0, 4.4f}, .scale = 0.8f});
    stage.Place(Pumpkin(), {.position = {2.6f, 0.96f, 4.4f}, .scale = 0.7f});
    for (const float side : {-1.0f, 1.0f}) {
        AddBalloons(stage, {.position = {side * 3.6f, 0, 6.6f}});
        stage.Place(HayBale(), {.position = {side * 3.5f, 0, 2.2f}, .yaw = 90, .scale = 0.8f});
        AddGrandstand(stage, {.spot = {OnGrass(side * 5.2f, 4), side * 70}, .width = 4, .rows = 2, .color = kPurple});
        // The rows start 1.9 from the middle on each side, which leaves the view from the camera
        // to the mat open.
        AddRow(stage, {.props = {Flowers(kPink), Pumpkin(), Flowers(kYellow), Bush()},
                       .from = OnGrass(side * 1.9f, -4.3f),
                       .to = OnGrass(side * 6, -4.3f),
                       .spacing = 1.2f,
                       .scale = 0.8f});
    }
}

void AddFair(Stage& stage) {
    stage.Place(Tent(kBlue), {.position = OnGrass(-8, 16), .yaw = -20});
    stage.Place(Tent(), {.position = OnGrass(9, 18), .yaw = 20});
    AddFerrisWheel(stage, {.position = OnGrass(3, 36), .yaw = 15, .scale = 0.9f});
}

}

void AddStage(Entity& root) {
    root.Add<Sky>(Sky::Dusk());
    AddFloorCollider(root);

    Stage stage(root, {.seed = 9, .lampsLit = true});
    AddDeck(stage);
    AddMat(stage);
    AddPrizeBooth(stage, kBooth);
    AddLights(stage);
    AddRingside(stage);
    AddFair(stage);
    // The countryside is lowered to the grass, and takes the deck as its field so that both keep
    // the same bounds.
    AddCountryside(stage, {.field = kDeck, .height = -kDeckHeight, .density = 0.6f, .clouds = Color::Hex(0xFFC4C0)});
    Effects::AddFireflies(stage.Root(), {.center = {0, 2.5f, 10}, .size = {14, 4, 6}});
    stage.Finish();
}

}
