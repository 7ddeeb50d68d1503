/*
 * Places cameras and bare viewpoints from a View; both camera kinds are built on
 * AddUnfittedCamera, which gets its position and aim from AddViewpoint.
 */
#include "content/round/Cameras.h"

#include "minigame/cameras/ScreenFit.h"

namespace RoundKit {

Entity& AddViewpoint(Entity& parent, std::string name, const View& view) {
    Entity& viewpoint = parent.AddChild(std::move(name), {.position = view.from});
    // Both points are in the parent's space, hence a local rotation. They must differ, or there is
    // no direction to look in.
    viewpoint.SetLocalRotation(LookRotation(view.at - view.from));
    return viewpoint;
}

Camera& AddCamera(Entity& parent, const View& view) {
    Camera& camera = AddUnfittedCamera(parent, view);
    MiniGame::FitToScreen(camera);
    return camera;
}

Camera& AddUnfittedCamera(Entity& parent, const View& view) {
    return AddViewpoint(parent, "camera", view).Add<Camera>({.fieldOfView = view.fieldOfView});
}

void AddPosterCamera(Entity& parent, const View& view) {
    Camera& camera = AddUnfittedCamera(parent, view);
    camera.GetEntity().SetName("poster camera");
    camera.SetEnabled(false);
}

}
