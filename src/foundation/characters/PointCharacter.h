#pragma once

#include "engine/scene/Entity.h"

/// Where an arena model's projectiles start, by weapon index.
class PointCharacter final : public Component {
public:
    struct Setup {
        std::vector<Ref<Entity>> arrayPointBullet, arrayPointThrow;
    };
    explicit PointCharacter(Setup setup) : _points(std::move(setup)) {}

    /// In world space: the gun's muzzle, or the hand that throws. Throws for an index that has no point.
    Vec3 PointBullet(int index, bool isModeShooting) const {
        const auto& points = isModeShooting ? _points.arrayPointBullet : _points.arrayPointThrow;
        return points.at(static_cast<std::size_t>(index))->Position();
    }

private:
    Setup _points;
};
