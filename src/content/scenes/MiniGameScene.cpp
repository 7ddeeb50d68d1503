#include "content/scenes/MiniGameScene.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "foundation/ui/UIManager.h"

void BuildMiniGameScene(Entity& root) {
    root.AddChild("Camera").Add<Camera>();
    Entity& screens = root.AddChild("Screens");
    screens.Add<Canvas>();
    screens.Add<UIManager>();
}
