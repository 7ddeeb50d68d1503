/*
 * Builds the meshes of an ice cube and swaps them as the cube's events fire. Six pairs of a sound
 * and a cracked mesh are made on first use and shared by the whole floor, so a cube adds little
 * more than a renderer, a tint and a tween. AddCubeModel hangs the look on a child of the cube and
 * subscribes it to three events: the warning shows the cracks, the drop stops the throb, and
 * becoming walkable resets the look, with a bounce if the cube had cracked.
 */
#include "content/games/breaking_ice/CubeModel.h"

#include "content/games/breaking_ice/Floe.h"
#include "engine/core/Random.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "minigames/breaking_ice/IceCube.h"

namespace MiniGame::BreakingIce {
namespace {

// Narrower than the grid's step of 1.12, so a seam of 0.04 shows between neighbours.
constexpr float kWidth = kCubeSize - 0.04f;
constexpr float kBevel = 0.11f;
// Marks lie just above the top at height 0; in the same plane the two would flicker through each
// other.
constexpr float kMarkLift = 0.008f;
constexpr int kVariants = 6;

constexpr Color kIceTop = Color::Hex(0xB4EAFF), kIceSide = Color::Hex(0x4DBDF4), kIceDeep = Color::Hex(0x1668C9);
constexpr Color kDarkerTone{0.85f, 0.95f, 1};
constexpr Color kHotTop = Color::Hex(0xFF9A45), kHotSide = Color::Hex(0xF2603A), kHotDeep = Color::Hex(0xA82F35);
constexpr Color kCrack = Color::Hex(0x7D1D2B);
constexpr Color kThrob = Color::Hex(0xFF3B2E, 0.5f);
constexpr float kThrobTime = 0.2f;
constexpr float kBobHeight = 0.25f;

/// Its top is at the origin.
MeshBuilder Block(Color top, Color side, Color deep) {
    MeshBuilder mesh;
    mesh.RoundedBox(Vec3{kWidth}, kBevel, Glow(kWhite, 0.45f), {.position = {0, -kWidth / 2, 0}});
    // Points above -0.055, half the bevel, take the flat top colour. Below that the side colour
    // darkens with depth and reaches `deep` at the bottom, -1.08.
    mesh.Recolor(
        [&](Vec3 at, Color) { return at.y > -kBevel / 2 ? top : Lerp(side, deep, InverseLerp(0, -kWidth, at.y)); });
    return mesh;
}

/// A flat line on the top, whose width goes from `widths.x` to `widths.y`.
void AddStroke(MeshBuilder& mesh, Vec2 from, Vec2 to, Vec2 widths, Color color) {
    // `side` is half of the unit normal, so a width of 0.09 reaches 0.045 to either side. The two
    // ends must differ, or there is no direction to normalise.
    const Vec2 way = Normalized(to - from), side = Vec2{way.y, -way.x} / 2.0f;
    mesh.Polygon({from + side * widths.x, to + side * widths.y, to - side * widths.y, from - side * widths.x},
                 Glow(color), {.position = kUp * kMarkLift});
}

MeshPtr SoundCube(RandomStream& chance) {
    MeshBuilder mesh = Block(kIceTop, kIceSide, kIceDeep);
    const Vec2 glint = Vec2{-0.18f, 0.18f} + chance.InsideUnitCircle() * 0.08f;
    AddStroke(mesh, glint - 0.2f, glint + 0.2f, Vec2{0.11f}, kWhite);
    AddStroke(mesh, glint + Vec2{0.02f, -0.24f}, glint + Vec2{0.24f, -0.02f}, Vec2{0.05f}, kWhite);
    for (int i = 0; i < 2; ++i) {
        const Vec2 bubble = Vec2{0.25f, -0.25f} + chance.InsideUnitCircle() * 0.2f;
        mesh.Sides(6).Disc(chance.Range(0.035f, 0.07f), Glow(Lerp(kIceTop, kWhite, 0.7f)),
                           {.position = OnGround(bubble) + kUp * kMarkLift});
    }
    return mesh.Build();
}

MeshPtr CrackedCube(RandomStream& chance) {
    constexpr int kCracks = 4;
    constexpr float kReach = kWidth / 2 - kBevel / 2;
    MeshBuilder mesh = Block(kHotTop, kHotSide, kHotDeep);
    const Vec2 heart = chance.InsideUnitCircle() * 0.24f;
    const float turn = chance.Range(0.0f, kTau);
    for (int i = 0; i < kCracks; ++i) {
        // A crack strays by at most a fifth of its quarter turn, 18 degrees, so neighbours stay at
        // least 54 degrees apart.
        const float angle = turn + kTau * (i + chance.Range(-0.2f, 0.2f)) / kCracks;
        const Vec2 way{std::cos(angle), std::sin(angle)}, across{way.y, -way.x};
        // Scaling the larger part to kReach puts the end on the border of a square, not on a
        // circle: at 30 degrees (0.87, 0.5) becomes (0.485, 0.28).
        const Vec2 edge = way * (kReach / std::max(std::abs(way.x), std::abs(way.y)));
        const float kink = chance.Chance(0.5f) ? 0.09f : -0.09f;
        const Vec2 zig = Lerp(heart, edge, 0.48f) + across * kink, zag = Lerp(heart, edge, 0.6f) - across * kink;
        AddStroke(mesh, heart, zig, {0.09f, 0.08f}, kCrack);
        AddStroke(mesh, zig, zag, {0.08f, 0.07f}, kCrack);
        AddStroke(mesh, zag, edge, {0.07f, 0.05f}, kCrack);
        // The side branch leaves on the side that `kink` chose, away from the turn to `zag`.
        AddStroke(mesh, zig, zig + way * 0.16f + across * (kink * 2.6f), {0.06f, 0.01f}, kCrack);
    }
    return mesh.Build();
}

struct Meshes {
    MeshPtr sound, cracked;
};

const std::array<Meshes, kVariants>& Variants() {
    static const auto kMeshes = [] {
        RandomStream chance;
        std::array<Meshes, kVariants> meshes;
        std::ranges::generate(meshes, [&] { return Meshes{SoundCube(chance), CrackedCube(chance)}; });
        return meshes;
    }();
    return kMeshes;
}

class CubeModel final : public Component {
public:
    CubeModel(Ref<MeshRenderer> renderer, Meshes meshes, Color tone)
        : _renderer(renderer), _meshes(std::move(meshes)), _tone(tone) {}

    void Crack() {
        // Cool leaves this set, so that Surface can still tell that the cube had cracked.
        _broken = true;
        _renderer->SetMesh(_meshes.cracked);
        // The default material drops the tone, so both tones of the floor crack in the same
        // colours.
        _renderer->SetMaterial({});
        _throb = Tween::Value(_renderer, kThrob.WithAlpha(0), kThrob, kThrobTime, [renderer = _renderer](Color flash) {
                     renderer->GetMaterial().flash = flash;
                 }).SetLoops(Tween::kForever, LoopType::Yoyo);
    }

    void Cool() {
        // Killed first, for a running throb would go on writing its flash into the fresh material.
        _throb.Kill();
        _renderer->SetMesh(_meshes.sound);
        _renderer->SetMaterial({.tint = _tone});
    }

    void Surface() {
        Cool();
        // The exchange clears the flag, so one crack gives one bounce. Only the model child moves;
        // the cube's collider stays where it is.
        if (std::exchange(_broken, false)) {
            Tween::Sequence(this)
                .Append(Tween::LocalMoveY(GetEntity(), kBobHeight, 0.1f))
                .Append(Tween::LocalMoveY(GetEntity(), 0, 0.35f).SetEase(Ease::OutBack));
        }
    }

private:
    Ref<MeshRenderer> _renderer;
    Meshes _meshes;
    Color _tone;
    Tween _throb;
    bool _broken = false;
};

}

void AddCubeModel(IceCube& cube, bool pale, RandomStream& chance) {
    Entity& entity = cube.GetEntity().AddChild("model");
    // The renderer starts without a mesh, and the first event to reach the model supplies one.
    auto& model =
        entity.Add<CubeModel>(entity.Add<MeshRenderer>({}), chance.Pick(Variants()), pale ? kWhite : kDarkerTone);
    cube.onWarning.Subscribe(&model, &CubeModel::Crack);
    cube.onDrop.Subscribe(&model, &CubeModel::Cool);
    cube.onWalkable.Subscribe(&model, &CubeModel::Surface);
}

}
