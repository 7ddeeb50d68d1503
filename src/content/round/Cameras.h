#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Entity.h"

namespace RoundKit {

struct View {
    /// In the parent's space.
    Vec3 from, at;
    float fieldOfView = 55;
};

/// An empty child that stands and looks as the view's camera would.
Entity& AddViewpoint(Entity& parent, std::string name, const View& view);
/// The round's main camera. What it shows from side to side at 9:16 stays in sight on narrower screens.
Camera& AddCamera(Entity& parent, const View& view);
/// The same, for a game whose rules fit it to the screen.
Camera& AddUnfittedCamera(Entity& parent, const View& view);

/// The view for the game's square picture in the catalogue. It never draws the screen.
void AddPosterCamera(Entity& parent, const View& view);

}
