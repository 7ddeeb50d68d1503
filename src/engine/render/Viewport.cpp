/*
 * Fits the game's screen into a window, centred on whole pixels.
 */
#include "engine/render/Viewport.h"

namespace {

constexpr float kWidestAspect = 3.0f / 4;
constexpr float kNarrowestAspect = 2.0f / 5;

}

Rect ViewportIn(Vec2 window) {
    // A 1000 x 1000 window gives 750 x 1000, with its corner at (125, 0).
    const Vec2 screen = glm::min(window, glm::round(Vec2{window.y * kWidestAspect, window.x / kNarrowestAspect}));
    const Vec2 corner = glm::floor((window - screen) / 2.0f);
    return {corner, corner + screen};
}
