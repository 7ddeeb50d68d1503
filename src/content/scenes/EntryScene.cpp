/*
 * Builds the entry scene, with a child entity for each service. The data and game managers come
 * first, then sound, then the services that GlobalObject receives together, and SettingInit, which
 * is given the loading scene as the next one, comes last. Small helpers dress one entity at a
 * time, and some return the component that their caller wires up.
 */
#include "content/scenes/EntryScene.h"

#include "content/services/LoadingScreens.h"
#include "content/services/NoConnectionOverlay.h"
#include "content/services/RatingPanels.h"
#include "content/sounds/AddSoundManager.h"
#include "content/tables/GameTables.h"
#include "content/ui/Panels.h"
#include "engine/render/Offstage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/characters/SkinRenderer.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/DisableMultitouch.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/flow/SettingInit.h"
#include "foundation/ui/UIBlockRaycast.h"
#include "services/ads/Advertising.h"

namespace {

// Above the ad zone's canvas at 50 and below the substitute ad's at 190.
constexpr int kSceneCoverOrder = 110;

/// A canvas with one image that covers the screen and takes its touches.
Image& AddCover(Entity& entity, int sortingOrder, Color color) {
    entity.Add<Canvas>({.sortingOrder = sortingOrder});
    return entity.AddChild("Cover").Add<Image>({.color = color, .blocksTouches = true});
}

LoadSceneManager& AddSceneLoader(Entity& entity, const SceneContainerSO& scenes) {
    // Has to come first, as it adds the canvas that the next line fetches.
    Image& black = AddCover(entity, kSceneCoverOrder, kBlack);
    return entity.Add<LoadSceneManager>({.scenes = scenes, .canvas = entity.Get<Canvas>(), .black = black});
}

/// No camera sees it: a panel shows it through a `ModelView`.
SkinRenderer& AddSkinRenderer(Entity& entity) {
    entity.Add<Offstage>();
    return entity.Add<SkinRenderer>();
}

void AddGlobalObject(Entity& entity, const SceneContainerSO& scenes) {
    // Braced initialisers run in the order written, so the children are created from top to
    // bottom.
    entity.Add<GlobalObject>({
        .loadSceneManager = AddSceneLoader(entity.AddChild("LoadSceneManager"), scenes),
        .skinRenderer = AddSkinRenderer(entity.AddChild("SkinRenderer")),
        .loadingController = AddLoadingOverlay(entity.AddChild("LoadingController")),
        .rateManager = AddRatingPrompt(entity.AddChild("RateManager")),
        .panelNoInternet = AddNoConnectionOverlay(entity.AddChild("PanelNoInternet")),
        .advertising = entity.AddChild("Advertising").Add<Advertising>(),
    });
}

void AddTouchBlocker(Entity& entity) {
    Entity& cover = AddCover(entity, Kit::kTouchBlockerOrder, kClear).GetEntity();
    // Just the cover is switched off. The entity that holds UIBlockRaycast stays active, and the
    // clear image takes touches without being seen once the cover is on.
    cover.SetActive(false);
    entity.Add<UIBlockRaycast>({.blockRaycast = cover});
}

}

void BuildEntryScene(Entity& root, const GameTables& tables) {
    root.AddChild("DataManager").Add<DataManager>({.miniGames = tables.miniGames, .skins = tables.skins});
    root.AddChild("GameManager").Add<GameManager>();
    AddSoundManager(root.AddChild("SoundManager"));
    AddGlobalObject(root.AddChild("GlobalObject"), tables.scenes);
    AddTouchBlocker(root.AddChild("UIBlockRaycast"));
    root.AddChild("DisableMultitouch").Add<DisableMultitouch>();
    root.AddChild("SettingInit").Add<SettingInit>({.nextScene = SceneEnum::LOADING});
}
