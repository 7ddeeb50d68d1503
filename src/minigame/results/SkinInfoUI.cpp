/*
 * Runs one offer card in either of two modes. A purchase card trades coins for its skin; a
 * progress card adds a step to the shared progress on setup, animates the cover, and then brings
 * in the ways out. Coins and a watched video both end in `UnlockSkin`. `SetupUI` has to come
 * first, because the click handlers and the end of the animation read the skin pointer that it
 * stores.
 */
#include "minigame/results/SkinInfoUI.h"

#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/characters/SkinRenderer.h"
#include "foundation/core/Static.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/GoHome.h"
#include "home/PanelUnlockSkin.h"
#include "services/ads/AdsManager.h"

#include <fmt/core.h>

namespace MiniGame {
namespace {

constexpr float kProgressStep = 20;
/// From here on a video unlocks the skin.
constexpr float kVideoUnlocksFrom = 66;
constexpr float kFillTime = 1;
constexpr float kFadeInTime = 0.5f;

// The cover is the part still missing: progress 20 gives 0.8, and 100 gives 0.
float CoverAt(float progress) {
    return 1 - progress / 100;
}

}

void SkinInfoUI::SetupUI(const SkinInfo& skinInfo, bool isUnlockSkin) {
    if (_setup.panelUnlockedBuySkin) {
        _setup.panelUnlockedBuySkin->SetActive(false);
    }
    ShowWaysOut(false);

    // Kept as a pointer, so the skin must outlive its use by this card.
    _skinInfo = &skinInfo;
    _setup.preview->SetSprite(skinInfo.PreviewSpr());
    _setup.fillProgress->SetSprite(skinInfo.PreviewSpr());
    _setup.priceTxt->SetText(std::to_string(skinInfo.Price()));
    _setup.skinNameTxt->SetText(skinInfo.Name());
    // A card can be set up again after `UnlockSkin` has disabled both buttons.
    _setup.btPurchase->SetInteractable(true);
    _setup.btUnlock->SetInteractable(true);

    _setup.btPurchase->GetEntity().SetActive(!isUnlockSkin);
    _setup.btUnlock->GetEntity().SetActive(isUnlockSkin);
    _setup.fillProgress->GetEntity().SetActive(isUnlockSkin);
    _setup.progressTxt->GetEntity().SetActive(isUnlockSkin);
    if (isUnlockSkin) {
        AddProgressUnlockSkin();
    }
}

// Works in steps of 20, so from 0 the stored values run 20, 40, 60, 80, 100. A stored 100 counts
// as used up: the next call starts from 0 and stores 20. The new value is stored before the
// animation, which therefore only displays it.
void SkinInfoUI::AddProgressUnlockSkin() {
    const float stored = Static::UnlockSkinProgress();
    const float before = stored >= kFullProgress ? 0 : stored;
    const float progress = before + kProgressStep;
    Static::SetUnlockSkinProgress(progress);

    const bool full = progress >= kFullProgress;
    _setup.progressTxt->SetText(fmt::format("{}%", full ? 100 : progress));
    // Starts from the old cover, so a step from 40 to 60 shrinks the fill from 0.6 to 0.4.
    _setup.fillProgress->SetFillAmount(CoverAt(before));
    _filling.Kill();
    _filling = Tween::To(_setup.fillProgress, &Image::FillAmount, &Image::SetFillAmount, CoverAt(progress), kFillTime)
                   .OnComplete({this, [this, full] { OnProgressShown(full); }});
}

void SkinInfoUI::OnProgressShown(bool full) {
    ShowWaysOut(true);
    // A skin that was taken meanwhile is in the skin display, and stays there.
    if (!full || UIManager::Instance->Get<PanelUnlockSkin>().IsActiveAndEnabled()) {
        return;
    }
    _setup.progressTxt->GetEntity().SetActive(false);
    if (_setup.panelUnlockedBuySkin) {
        _setup.panelUnlockedBuySkin->SetActive(true);
    }
    Show(*_skinInfo);
}

void SkinInfoUI::ShowWaysOut(bool shown) {
    // Either group may be empty, and is then skipped.
    for (const Ref<CanvasGroup>& button : {_setup.btnHome, _setup.btnNothanks}) {
        if (!button) {
            continue;
        }
        button->GetEntity().SetActive(shown);
        if (shown) {
            button->FadeTo(1, kFadeInTime);
        } else {
            button->SetAlpha(0);
        }
    }
}

void SkinInfoUI::Show(const SkinInfo& skinInfo) {
    GlobalObject::Instance->SkinRenderer()->ShowSkin(skinInfo.SkinPrefab(), CharacterAnimState::IDLE);
    SoundManager::PlayAudio(SoundType::SFX_Unlock_New_Skin);
}

void SkinInfoUI::OnClickBuy() {
    UIHelper::SingleInteractUIWithEffect([this] {
        const SaveStore::Batch purchase;
        // A negative amount takes the price off the coins; the skin is unlocked only if the update
        // answers true.
        if (DataManager::Instance->CurrencyData().UpdateCoin(-_skinInfo->Price(), 0)) {
            UnlockSkin();
            LogGameEvent("_buy");
        }
    });
}

void SkinInfoUI::OnClickGet() {
    UIHelper::SingleInteractUIWithEffect([this] {
        AdsManager::Instance->ShowRewarded({this, &SkinInfoUI::OnVideoWatched}, "Panel_win_unlock_skin");
        LogGameEvent("_free");
    });
}

void SkinInfoUI::OnVideoWatched() {
    const SaveStore::Batch reward;
    // At 20, 40 or 60 a video adds one more step, while at 80 or 100 it unlocks the skin. The
    // progress then returns to 0, so the next progress card begins at 20.
    if (Static::UnlockSkinProgress() >= kVideoUnlocksFrom) {
        Static::SetUnlockSkinProgress(0);
        UnlockSkin();
    } else {
        AddProgressUnlockSkin();
    }
}

void SkinInfoUI::UnlockSkin() {
    _skinInfo->SetUnlocked(true);
    // With both buttons off, a skin that is already taken can't be bought or claimed a second time
    // from this card.
    _setup.btPurchase->SetInteractable(false);
    _setup.btUnlock->SetInteractable(false);
    _setup.fillProgress->GetEntity().SetActive(false);
    UIManager::Instance->Get<PanelUnlockSkin>().Show(*_skinInfo);
    GameManager::Instance->EquipSkin(_skinInfo->Id());
}

}
