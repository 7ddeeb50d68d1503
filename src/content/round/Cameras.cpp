#include "content/round/Cameras.h"

#include "minigame/cameras/ScreenFit.h"

namespace RoundKit {

Camera& AddCamera(Entity& parent, const View& view) {
    Camera& camera = AddUnfittedCamera(parent, view);
    MiniGame::FitToScreen(camera);
    return camera;
}

Camera& AddUnfittedCamera(Entity& parent, const View& view) {
    Entity& entity = parent.AddChild("camera", {.position = view.from});
    entity.SetLocalRotation(LookRotation(view.at - view.from));
    return entity.Add<Camera>({.fieldOfView = view.fieldOfView});
}

void AddPosterCamera(Entity& parent, const View& view) {
    Camera& camera = AddUnfittedCamera(parent, view);
    camera.GetEntity().SetName("poster camera");
    camera.SetEnabled(false);
}

}
