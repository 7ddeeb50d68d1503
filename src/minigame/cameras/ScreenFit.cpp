/*
 * Enlarges the perspective and the orthographic view by the factor by which the screen is too
 * narrow.
 */
#include "minigame/cameras/ScreenFit.h"

#include "engine/render/Camera.h"

namespace MiniGame {

void FitToScreen(Camera& camera, Vec2 minScreenRatio) {
    const float widening = minScreenRatio.x / (minScreenRatio.y * camera.Aspect());
    if (widening > 1) {
        // Visible width grows with the tangent of the half angle, not with the angle. At an aspect
        // of 0.45 and a ratio of 9 to 16 the factor is 1.25, and 60 degrees become about 71.6.
        camera.SetFieldOfView(2 * Degrees(std::atan(std::tan(Radians(camera.FieldOfView()) / 2) * widening)));
        camera.SetOrthographicSize(camera.OrthographicSize() * widening);
    }
}

}
