#include "content/scenes/LoadingScene.h"

#include "content/services/LoadingScreens.h"

void BuildLoadingScene(Entity& root) {
    AddFirstLaunchScreen(root.AddChild("LoadingOpenGame"));
}
