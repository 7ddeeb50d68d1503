/*
 * Registers a builder for each scene under its name, installs the desktop platform, runs the
 * start-up hooks and then asks for the entry scene. Registration comes first, so that the hooks
 * and the load can already refer to any of the four scenes.
 */
#include "content/Launch.h"

#include "content/scenes/EntryScene.h"
#include "content/scenes/HomeScene.h"
#include "content/scenes/LoadingScene.h"
#include "content/scenes/MiniGameScene.h"
#include "content/services/ServicesObject.h"
#include "content/services/StandInLooks.h"
#include "content/tables/GameTables.h"
#include "engine/scene/Scenes.h"
#include "foundation/flow/AutoLoadScene.h"
#include "platform/desktop/Desktop.h"
#include "services/Bootstrapper3rd.h"

namespace {

void RunStartUpHooks() {
    Nimbo::AutoLoadScence::AutoLoadScene::RuntimeEditorInitialize();
    Bootstrapper3rd::Execute(LoadServicesObject());
}

}

void LaunchGame() {
    Scenes::Register(SceneNames::kLoading, BuildLoadingScene);
    Scenes::Register(SceneNames::kHome, BuildHomeScene);
    Scenes::Register(SceneNames::kMiniGame, BuildMiniGameScene);
    // Read here and not by the scene, where an error would be logged and the game would go on.
    const GameTables tables = GameTables::Load();
    // The builder keeps its own copy of the tables, because the local one is gone once this
    // function returns.
    Scenes::Register(SceneNames::kEntry, [tables](Entity& root) { BuildEntryScene(root, tables); });

    Desktop::Install(StandInLooks());
    RunStartUpHooks();
    Scenes::LoadAsync(SceneNames::kEntry);
    Scenes::RunRequests();
}
