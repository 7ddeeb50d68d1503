/*
 * Runs the reveal as one timed routine: block touches, build the tiles, slide to the current game,
 * enlarge its tile, then load the mini-game scene. The tiles repeat the catalogue so that the reel
 * has a long way to travel.
 */
#include "home/ChallengeUI.h"

#include "engine/tween/Tween.h"
#include "engine/ui/SnapList.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/flow/LoadSceneManager.h"
#include "home/PreviewGameItem.h"
#include "services/ads/Advertising.h"

namespace Home {

namespace {

/// Whole runs through the catalogue before the one that it lands in.
constexpr std::size_t kPassesBeforeLanding = 3;
/// So that the last game has neighbours too.
constexpr std::size_t kSpareTiles = 5;
constexpr int kStartingTile = 1;
constexpr float kLandedScale = 1.3f;
constexpr float kGrowSeconds = 0.3f;
constexpr float kHoldSeconds = 1;

void LoadMiniGame() {
    const Ref<LoadSceneManager> loader = GlobalObject::Instance->LoadSceneManager();
    // The callback that lifts the block is bound to the loader, not to this reel.
    loader->LoadSceneAsync(SceneEnum::MINI_GAME, Action{loader, [] { Global::EventManager::BlockUIRaycast(false); }});
}

}

void ChallengeUI::Show() {
    GetEntity().SetActive(true);
    GlobalObject::Instance->Advertising()->ShowBannerMRec(true);
    StartRoutine(IE_Reveal());
}

Routine ChallengeUI::IE_Reveal() {
    Global::EventManager::BlockUIRaycast(true);
    const Ref<SnapList> scroll = _setup.scroll;
    const int target = CreateTiles();
    scroll->SetStartingPanel(kStartingTile);
    scroll->SetUp();
    // Tile positions are read only after this frame has ended, once the list has been set up.
    co_await EndOfFrame();

    scroll->SetEnabled(false);
    // The content moves left by the distance between the two tiles, so the target stops where the
    // starting tile stood. With tiles at 200 and 6800, it moves by 6600.
    const float travel = scroll->Panel(target).Position().x - scroll->Panel(kStartingTile).Position().x;
    Tween::MoveX(scroll->Content(), scroll->Content().Position().x - travel, _setup.moveTime).SetEase(_setup.curve);
    co_await Seconds(_setup.moveTime);

    Tween::Scale(scroll->Panel(target), kLandedScale, kGrowSeconds);
    onLanded();
    // The growth of 0.3 seconds runs inside this one-second hold.
    co_await Seconds(kHoldSeconds);
    LoadMiniGame();
}

int ChallengeUI::CreateTiles() {
    const std::vector<MiniGameInfo>& games = DataManager::Instance->MiniGameContainerSO().MiniGamesInfo();
    const std::size_t count = games.size();
    // With 10 games this makes 45 tiles. Game 4 lands on tile 34, and game 9 on tile 39, with five
    // tiles still after it.
    for (std::size_t k = 0; k < (kPassesBeforeLanding + 1) * count + kSpareTiles; ++k) {
        Instantiate(_setup.previewItemPrefab, _setup.scroll->Content()).Init(games[k % count]);
    }
    std::size_t drawn = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // Compares addresses, so the current game must be an element of this very vector; a copy
        // would not match and the reel would land on the first game.
        if (&games[i] == GameManager::Instance->MiniGameInfo()) {
            drawn = i;
        }
    }
    return static_cast<int>(kPassesBeforeLanding * count + drawn);
}

}
