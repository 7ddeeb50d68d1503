/*
 * Runs the popup after a won round: it pays the reward, sweeps a cursor over the lucky bar, and
 * sells larger payouts for videos. `_coinReward` is read once on opening, and every later payout
 * is worked out from it. The bar and the wiggling icon are endless tweens, so they run until they
 * are killed by entity, on closing or when an offer is used up. The ways on lead to the next game,
 * directly or through the skin offer.
 */
#include "minigame/results/PanelWin.h"

#include "engine/scene/Entity.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/results/CoinEffect.h"
#include "minigame/round/GamePlayManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Advertising.h"
#include "services/rating/RateManager.h"

namespace MiniGame {
namespace {

constexpr float kRewardAnnouncedAfter = 1.5f;
constexpr float kLuckyAnnouncedAfter = 0.5f;
// Longer than the 1.96 s that a default burst of 15 coins needs at normal game speed, so the panel
// moves on after the last has landed.
constexpr float kLuckyMovesOnAfter = 2.3f;
constexpr float kSweepTime = 1;
constexpr float kWiggleAngle = 9;
constexpr float kWiggleTime = 0.3f;

void Pay(int coins, float announcedAfter) {
    DataManager::Instance->CurrencyData().UpdateCoin(coins, announcedAfter);
}

}

int PanelWin::LuckyMultiplier(float x) {
    // Counts the bands that hold the cursor, edges included. At x = -316 none does, giving 2; at
    // 100 the bands of 270 and 164 do, giving 4; at 60 or nearer the middle all three do, giving
    // 5.
    return 2 +
           static_cast<int>(std::ranges::count_if(kLuckyBandEdges, [x](float edge) { return std::abs(x) <= edge; }));
}

void PanelWin::Show(Action callback) {
    GlobalObject::Instance->Advertising()->ShowBanner(true);
    UIPanelBase::Show(std::move(callback));
}

void PanelWin::OnEnable() {
    _setup.btnContinue->SetActive(true);
    _setup.btnGet->SetInteractable(true);
    StartLuckyBar();
    _coinReward = GameManager::Instance->MiniGameInfo()->GetReward();
    StartRoutine(IE_PayReward());
    _setup.coinRewardTxt->SetText(std::to_string(_coinReward));
    _setup.coinRewardX3Txt->SetText(std::to_string(_coinReward * 3));
    OfferX3(true);
    SoundManager::PlayAudio(SoundType::SFX_Popup_Win);
    GlobalObject::Instance->RateManager()->Show();
    AdsManager::Instance->SetLocation(AdLocation::Win);
    _setup.content1Obj->SetActive(true);
    _setup.content2Obj->SetActive(false);
}

void PanelWin::OnDisable() {
    Tween::KillAll(*_setup.dotBar);
    OfferX3(false);
    // Or the next opening would show the offer for an instant, which counts as a step of its progress.
    _setup.content2Obj->SetActive(false);
}

Routine PanelWin::IE_PayReward() {
    co_await EndOfFrame();
    Pay(_coinReward, kRewardAnnouncedAfter);
}

void PanelWin::StartLuckyBar() {
    const auto place = [panel = Ref(this), cursor = _setup.dotBar](float x) {
        cursor->SetLocalPosition({x, cursor->LocalPosition().y, cursor->LocalPosition().z});
        panel->CheckCoinClaim();
    };
    // Puts the cursor at its start at once, since the last opening may have left it anywhere along
    // the bar.
    place(-kLuckyBarReach);
    Tween::Value(_setup.dotBar, -kLuckyBarReach, _setup.pointEndArrow->LocalPosition().x, kSweepTime, place)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever, LoopType::Yoyo)
        .OnRealTime();
}

int PanelWin::CheckCoinClaim() {
    const int multiplier = LuckyMultiplier(_setup.dotBar->LocalPosition().x);
    _setup.coinRewardX3Txt->SetText(std::to_string(_coinReward * multiplier));
    return multiplier;
}

void PanelWin::OfferX3(bool offered) {
    _setup.btX3Reward->SetInteractable(offered);
    // Stops the old wiggle before the angle is set. An offered icon starts at -9 degrees and
    // swings to 9 and back, while a withdrawn one stands upright.
    Tween::KillAll(*_setup.x3Icon);
    _setup.x3Icon->SetLocalRotation(Euler(0, 0, offered ? -kWiggleAngle : 0));
    if (offered) {
        Tween::LocalRotate(_setup.x3Icon, Euler(0, 0, kWiggleAngle), kWiggleTime)
            .SetEase(Ease::InOutSine)
            .SetLoops(Tween::kForever, LoopType::Yoyo);
    }
}

// Each answer belongs to the won round, so that a late one cannot act on its successor.

void PanelWin::OnClickX3Reward() {
    const auto pay = [this] {
        // The single reward was paid on opening, so twice as much again makes the triple: 10
        // coins, then 20, is 30.
        Pay(_coinReward * 2, 0);
        OfferX3(false);
    };
    UIHelper::SingleInteractUIWithEffect([&] {
        AdsManager::Instance->ShowRewarded({RunningGame(), pay}, "Panel_win_x3_level_coin");
    });
}

void PanelWin::OnClickedBtnGetBarLucky() {
    UIHelper::SingleInteractUIWithEffect([this] {
        AdsManager::Instance->ShowRewarded({RunningGame(), [this] { PayLuckyBonus(); }}, "Panel_win_x_coin");
    });
}

void PanelWin::PayLuckyBonus() {
    _setup.btnContinue->SetActive(false);
    _setup.btnGet->SetInteractable(false);
    // Freezes the cursor, so that the bar and its label go on showing the multiplier that is paid.
    Tween::KillAll(*_setup.dotBar);
    // This comes on top of the reward paid on opening: with 10 coins and a multiplier of 4 it adds
    // 40, for 50 in all.
    Pay(_coinReward * CheckCoinClaim(), kLuckyAnnouncedAfter);
    OfferX3(false);
    // Keeps other buttons from being pressed while the coins fly. The delayed call below lifts the
    // block, and runs on real time so that a slowed or paused game cannot hold it up.
    Global::EventManager::BlockUIRaycast(true);
    Tween::After(this, kLuckyMovesOnAfter, [this] {
        // First, since the step may set a block of its own.
        Global::EventManager::BlockUIRaycast(false);
        OnNextActionPressNoThanks();
    }).OnRealTime();
    _setup.coinEffect->AnimCoins(_setup.coinEffect->GetEntity(), *_setup.coinBoardIcon);
}

void PanelWin::OnClickContinue() {
    UIHelper::SingleInteractUIWithEffect([this] {
        AdsManager::Instance->ShowInterstitial({RunningGame(), [this] { GoOnToNextGame(); }}, "Panel_win_continue");
    });
}

void PanelWin::OnClickedBtnNothanksGetLuckyBar() {
    UIHelper::SingleInteractUIWithEffect([this] {
        const Action next{RunningGame(), [this] { OnNextActionPressNoThanks(); }};
        AdsManager::Instance->ShowInterstitial(next, "ClickNothanksPanelWin");
    });
}

void PanelWin::OnNextActionPressNoThanks() {
    // With an empty list there is no skin to offer, so the second page is skipped.
    if (DataManager::Instance->SkinInfoSO().GetAllSkin(false).empty()) {
        GoOnToNextGame();
        return;
    }
    _setup.content1Obj->SetActive(false);
    _setup.content2Obj->SetActive(true);
    GlobalObject::Instance->Advertising()->ShowBannerMRec(true);
}

}
