/*
 * Takes a cube through shaking, falling and rising. `Warning`, `Drop` and `Revert` are called in
 * that order and only set flags and starting values; `OnFrame` does the moving. `Back2Walkable`
 * can end any phase, as it disables the cube and `OnDisable` clears the flags.
 */
#include "minigames/breaking_ice/IceCube.h"

#include "engine/core/Random.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/TagHelper.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kShakeRadius = 0.1f;
constexpr float kFallSpeed = 10;
constexpr float kTumbleSpeed = 90;
constexpr float kBottom = -15;

}

void IceCube::OnCreate() {
    // The resting pose must be stored first, because `Back2Walkable` and each later phase measure
    // from it.
    _defaultPos = GetEntity().Position();
    _defaultRotate = GetEntity().Rotation();
    Back2Walkable();
}

void IceCube::OnDisable() {
    _enableShake = _enableDrop = _enableRevert = false;
}

void IceCube::Warning() {
    _enableShake = true;
    SetEnabled(true);
    GetEntity().SetTag(TagHelper::WARNING);
    onWarning();
}

void IceCube::Drop(const Template<>& restrictZonePrefab) {
    GetEntity().SetLayer(LayerMaskHelper::NON_WALKABLE);
    _rotateEuler = Random::OnUnitSphere();
    _enableShake = false;
    _enableDrop = true;
    if (!_restrictZone) {
        // At its resting place: one last shake must not leave the zone over a neighbour's edge for good.
        Entity& map = *GetEntity().Parent();
        _restrictZone = Instantiate(restrictZonePrefab, map, {.position = map.WorldToLocal(_defaultPos)});
    }
    _restrictZone->SetActive(true);
    onDrop();
}

void IceCube::Revert(float timeRevert) {
    // A time of zero would be a divisor below, so the cube goes straight home instead.
    if (timeRevert == 0) {
        Back2Walkable();
        return;
    }
    _revertTimeCount = 0;
    _revertTime = timeRevert;
    _prevRotate = GetEntity().Rotation();
    // A cube that lies 15 units down and has 1 second to rise gets a speed of 15.
    _revertSpeed = std::abs(_defaultPos.y - GetEntity().Position().y) / timeRevert;
    _enableRevert = true;
}

void IceCube::Back2Walkable() {
    Entity& cube = GetEntity();
    cube.SetPosition(_defaultPos);
    cube.SetRotation(_defaultRotate);
    SetEnabled(false);
    cube.SetTag(TagHelper::WALKABLE);
    cube.SetLayer(LayerMaskHelper::GROUND);
    if (_restrictZone) {
        _restrictZone->SetActive(false);
    }
    onWalkable();
}

void IceCube::OnFrame() {
    if (_enableShake) {
        // A paused round stands still.
        if (Time::Delta() > 0) {
            // Each offset is taken from the resting place, not the last position, so the shaking
            // cannot carry the cube away.
            GetEntity().SetPosition(_defaultPos + OnGround(Random::InsideUnitCircle() * kShakeRadius));
        }
    } else if (_enableDrop) {
        // Falling is checked before rising, so a `Revert` that comes early waits until the fall is
        // over.
        Fall();
    } else if (_enableRevert) {
        Rise();
    }
}

void IceCube::Fall() {
    Entity& cube = GetEntity();
    cube.SetPosition(cube.Position() - kUp * (kFallSpeed * Time::Delta()));
    cube.Rotate(AngleAxis(kTumbleSpeed * Time::Delta(), _rotateEuler));
    // From a height of 0 the fall to -15 takes 1.5 seconds, which is within the map's default hang
    // time of 2.
    _enableDrop = cube.Position().y > kBottom;
}

void IceCube::Rise() {
    Entity& cube = GetEntity();
    _revertTimeCount += Time::Delta();
    cube.SetPosition(cube.Position() + kUp * (_revertSpeed * Time::Delta()));
    cube.SetRotation(Lerp(_prevRotate, _defaultRotate, _revertTimeCount / _revertTime));
    // The last step may go a little too high; the return to the stored pose corrects that.
    if (cube.Position().y >= _defaultPos.y) {
        Back2Walkable();
    }
}

}
