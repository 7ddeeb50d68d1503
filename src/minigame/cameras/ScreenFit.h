#pragma once

#include "engine/core/Math.h"

class Camera;

namespace MiniGame {

/// Widens a camera's view on a screen narrower than `minScreenRatio` (width, height), so that all that is in sight
/// from side to side at that ratio stays in sight. Wider screens keep the view. Call it once for a camera.
void FitToScreen(Camera& camera, Vec2 minScreenRatio = {9, 16});

}
