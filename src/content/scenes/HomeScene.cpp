#include "content/scenes/HomeScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/UIManager.h"

void BuildHomeScene(Entity& root) {
    root.AddChild("Camera").Add<Camera>();
    Entity& screens = root.AddChild("Screens");
    screens.Add<Canvas>();
    screens.Add<UIManager>();
}
