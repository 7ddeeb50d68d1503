/*
 * Runs the popup after a lost round: a timed revive offer first, then the buttons for trying again
 * or moving on. Opening the panel starts a routine that waits for the rating prompt to go before
 * it drains the ring. The button handlers pass their follow-up to an ad call as an action tied to
 * the running game.
 */
#include "minigame/results/PanelLose.h"

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIHelper.h"
#include "home/GoHome.h"
#include "minigame/round/GamePlayManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Advertising.h"
#include "services/rating/RateManager.h"

namespace MiniGame {
namespace {

constexpr float kRatingPromptGrace = 0.2f;
constexpr float kReviveOfferTime = 5;

}

void PanelLose::OnCreate() {
    _setup.btRevive->onClick.Subscribe(this, &PanelLose::OnClickRevive);
    _setup.btTryAgain->onClick.Subscribe(this, &PanelLose::OnClickRestart);
    _setup.btNext->onClick.Subscribe(this, &PanelLose::OnClickNext);
}

void PanelLose::OnEnable() {
    GlobalObject::Instance->Advertising()->ShowBannerMRec(true);
    SoundManager::PlayAudio(SoundType::SFX_Popup_Lose);
    GlobalObject::Instance->RateManager()->Show();
    AdsManager::Instance->SetLocation(AdLocation::Lose);
    _setup.iconDie->SetSprite(DataManager::Instance->SkinInfoSO().GetPlayerSkin().SpriteDie());
    StartRoutine(IE_ShowButtons());
}

void PanelLose::OnDisable() {
    SoundManager::StopAudio(SoundType::SFX_Popup_Lose);
}

Routine PanelLose::IE_ShowButtons() {
    ShowReviveOffer(true);
    // A drain left from an earlier opening would go on pulling down the ring that is refilled
    // here.
    Tween::KillAll(*_setup.reviveFill);
    _setup.reviveFill->SetFillAmount(1);
    co_await EndOfFrame();
    // The pause comes before the check, so that a prompt which takes a moment to appear is not
    // mistaken for one that is already gone.
    co_await Seconds(kRatingPromptGrace);
    co_await Until([] { return !GlobalObject::Instance->RateManager()->IsActiveAndEnabled(); });

    Tween::To(_setup.reviveFill, &Image::FillAmount, &Image::SetFillAmount, 0.0f, kReviveOfferTime)
        .SetEase(Ease::Linear);
    // Uses the same length as the drain above, which runs alongside, so the buttons change over as
    // the ring empties.
    co_await Seconds(kReviveOfferTime);
    ShowReviveOffer(false);
}

void PanelLose::ShowReviveOffer(bool shown) {
    // The two sets exclude each other: while the revive is on offer, neither way on can be
    // clicked.
    _setup.btRevive->GetEntity().SetActive(shown);
    _setup.btTryAgain->GetEntity().SetActive(!shown);
    _setup.btNext->GetEntity().SetActive(!shown);
}

// Each answer belongs to the lost round, so that a late one cannot act on its successor.

void PanelLose::OnClickRevive() {
    const auto revive = [this] {
        GlobalObject::Instance->Advertising()->ShowCollapBannerNoReset(true);
        RunningGame()->RevivePlayer();
        Hide();
    };
    UIHelper::SingleInteractUIWithEffect([&] {
        AdsManager::Instance->ShowRewarded({RunningGame(), revive}, "Revive");
    });
}

void PanelLose::OnClickRestart() {
    const auto restart = [this] {
        // The new round is asked for first, and the panel then hides over it, on real time.
        GamePlayManager::Instance->RestartGame();
        HideOverNewRound(TimeBase::Real);
    };
    UIHelper::SingleInteractUIWithEffect([&] {
        LogGameEvent("_try_again");
        AdsManager::Instance->ShowInterstitial({RunningGame(), restart}, "Panel_lose_restart", false);
    });
}

void PanelLose::OnClickNext() {
    UIHelper::SingleInteractUIWithEffect([this] {
        AdsManager::Instance->ShowRewarded({RunningGame(), [this] { GoOnToNextGame(); }}, "Panel_lose_next_level");
    });
}

}
