#include "minigame/panels/PanelNavigate.h"

#include "engine/ui/Image.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/data/MiniGameInfo.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/UIMove.h"
#include "minigame/panels/PanelPause.h"
#include "minigame/panels/PanelRevive.h"
#include "minigame/round/GamePlayManager.h"
#include "services/ads/AdsManager.h"

namespace MiniGame {
namespace {

constexpr float kSkipOfferedAfter = 5;

void Skip() {
    // A countdown belongs to the round that is left.
    UIManager::Instance->Hide<PanelRevive>();
    SoundManager::StopAllAudio();
    // The round may have been won in the moment before the video opened.
    if (!RunningGame()->IsGameWon()) {
        EventManager::OnGameWin();
    }
    GamePlayManager::Instance->StartNextGame();
}

}

void PanelNavigate::OnEnable() {
    Listen(EventManager::OnGameStart, &PanelNavigate::OnGameStart);
}

void PanelNavigate::OnGameStart() {
    if (const MiniGameInfo* next = GamePlayManager::Instance->NextGame()) {
        _nextGameImg->SetSprite(next->GamePreviewSprite());
        CallLater("ShowBtNextGame", kSkipOfferedAfter, &PanelNavigate::ShowBtNextGame);
    }
}

void PanelNavigate::ShowBtNextGame() {
    _btNextGame->Show();
}

void PanelNavigate::HideBtNextGame() {
    CancelCalls();
    _btNextGame->HideImmediately();
}

void PanelNavigate::OnClickPause() {
    UIHelper::SingleInteractUIWithEffect([] { UIManager::Instance->Show<PanelPause>(); });
}

void PanelNavigate::OnClickNextGame() {
    // The reward belongs to the round, so that it can never skip a later one.
    UIHelper::SingleInteractUIWithEffect([] {
        AdsManager::Instance->ShowRewarded({RunningGame(), Skip}, "Skip_game");
    });
}

}
