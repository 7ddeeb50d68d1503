/*
 * Pictures each weapon of both groups on a set of its own and saves it, outlined, under the
 * weapon's picture name.
 */
#include "tools/pictures/WeaponPictures.h"

#include "content/games/shooting_and_knife/Weapons.h"
#include "content/ui/Palette.h"
#include "engine/render/MeshRenderer.h"

namespace {

using namespace MiniGame::ShootingAndKnife;

constexpr int kOutline = 4;

/// `middle` is the point of the weapons that the picture is centred on.
void WriteSet(Studio& studio, const std::filesystem::path& directory, const WeaponSet& weapons, Vec3 turn, Vec3 middle,
              float span) {
    for (const WeaponKind& weapon : weapons) {
        Entity& stand = studio.NewSet().AddChild("Stand", {.euler = turn});
        // Moving the mesh back by `middle` puts that point on the stand's origin, so the stand's
        // turn pivots on it and the camera, aimed at zero, keeps it in the centre.
        stand.AddChild("Weapon", {.position = -middle}).Add<MeshRenderer>({.mesh = weapon.mesh});
        const Bitmap picture = studio.Take({.target = {}, .yaw = 180, .span = span});
        Outlined(picture, Palette::kInk, kOutline).SavePng(directory / (std::string(weapon.picture) + ".png"));
    }
}

}

void WriteWeaponPictures(Studio& studio, const std::filesystem::path& directory) {
    WriteSet(studio, directory, Guns(), {-12, 108, 0}, {0, 0.09f, 0.22f}, 1.2f);
    WriteSet(studio, directory, Throwables(), {0, 12, -62}, {0, 0.35f, 0}, 1.2f);
}
