/*
 * Compares the active scene's name with three fixed names and, on a match, starts an asynchronous
 * load of the entry scene.
 */
#include "foundation/flow/AutoLoadScene.h"

#include "engine/scene/Scenes.h"
#include "foundation/flow/SceneContainerSO.h"

namespace Nimbo::AutoLoadScence {

void AutoLoadScene::RuntimeEditorInitialize() {
    const std::string& first = Scenes::ActiveName();
    if (first == SceneNames::kLoading || first == SceneNames::kHome || first == SceneNames::kMiniGame) {
        Scenes::LoadAsync(SceneNames::kEntry);
    }
}

}
