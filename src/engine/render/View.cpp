/*
 * Works out the matrix, position and extent of a view, from a camera or from a place in the UI,
 * and measures how large things look in it.
 */
#include "engine/render/View.h"

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace {

// The tangent of 30 degrees, half of the 60 that `ApparentDistance` compares with.
constexpr float kStandardHalfHeight = 0.57735f;
/// How far a model in the UI may reach before and behind its root, in canvas units.
constexpr float kModelReach = 4000;

}

View View::Of(const Camera& camera, float aspect) {
    const Entity& entity = camera.GetEntity();
    // Its vertical scale is one over the half height: a 60 degree lens has 1.732, which gives
    // 0.577.
    const Mat4 lens = camera.ProjectionMatrix(aspect);
    return {.projection = lens * camera.ViewMatrix(),
            .position = entity.DrawPosition(),
            .right = entity.Right(),
            .up = entity.Up(),
            .forward = entity.Forward(),
            .orthographic = camera.IsOrthographic(),
            .halfHeight = 1 / lens[1][1]};
}

View View::OfModel(Vec3 center, Vec2 origin, float scale) {
    // The screen's edges in model units, seen from `origin`: with origin 200, scale 100 and a
    // screen 1000 wide, x runs from -2 to 8.
    const Vec2 min = -origin / scale, max = (Screen::Size() - origin) / scale;
    return {.projection = glm::orthoLH_NO(min.x, max.x, min.y, max.y, center.z - kModelReach, center.z + kModelReach),
            .position = center - kForward * kModelReach,
            .orthographic = true,
            .halfHeight = (max.y - min.y) / 2};
}

float View::ApparentDistance(Vec3 point) const {
    // An orthographic view of half height 5.7735 gives 10 at every point.
    return (orthographic ? 1 : Distance(point, position)) * halfHeight / kStandardHalfHeight;
}
