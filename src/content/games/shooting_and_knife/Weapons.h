#pragma once

#include "engine/render/Mesh.h"

#include <array>
#include <string_view>

namespace MiniGame::ShootingAndKnife {

/// A toy gun or a thing to throw. Its figures are for the human's wing; enemies have their own.
struct WeaponKind {
    std::string_view name;
    /// Its file in pictures/weapons, without the extension.
    std::string_view picture;
    /// Modelled for `Chicken::Bone::kHold`.
    MeshPtr mesh;
    float damage;
    /// Multiplies the projectile's speed.
    float speed;
    /// Seconds.
    float cooldown;
};

/// By weapon index. The first is the free one.
using WeaponSet = std::array<WeaponKind, 4>;

const WeaponSet& Guns();
const WeaponSet& Throwables();

}
