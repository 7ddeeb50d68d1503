#pragma once

#include "engine/core/Math.h"

class Camera;

/// A way of looking at the world, for one picture.
struct View {
    /// From the world to clip space.
    Mat4 projection{1};
    Vec3 position;
    Vec3 right = kRight, up = kUp, forward = kForward;
    bool orthographic = false;
    /// Half the height of the view: anywhere if it is orthographic, else one unit in front of it.
    float halfHeight = 1;

    static View Of(const Camera& camera, float aspect);
    /// Along +z at a model in the UI. See `DrawList::AddModel`.
    static View OfModel(Vec3 center, Vec2 origin, float scale);

    float DepthOf(Vec3 point) const { return glm::dot(point - position, forward); }
    /// From how far a 60 degree view would show things at `point` as large as this one does.
    float ApparentDistance(Vec3 point) const;
};
