/*
 * Presents a skin by setting up the ad layout, the dancing model and the sound, then opens the
 * panel and signals the skin. Its close button depends on the active scene.
 */
#include "home/PanelUnlockSkin.h"

#include "engine/scene/Scenes.h"
#include "foundation/characters/SkinRenderer.h"
#include "foundation/data/SkinInfo.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/flow/SceneContainerSO.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/GoHome.h"
#include "home/PanelSetting.h"
#include "services/ads/Advertising.h"

void PanelUnlockSkin::Show(const SkinInfo& skinInfo) {
    GlobalObject::Instance->Advertising()->ShowBannerMRec(true);
    GlobalObject::Instance->SkinRenderer()->ShowSkin(skinInfo.SkinPrefab(), CharacterAnimState::DANCE);
    SoundManager::PlayAudio(SoundType::SFX_Unlock_New_Skin);
    Show();
    // Comes after Show, because subscribers count on an active panel.
    onSkinShown(skinInfo);
}

void PanelUnlockSkin::OnClickSetting() {
    UIHelper::SingleInteractUIWithEffect([] { UIManager::Instance->Show<PanelSetting>(); });
}

void PanelUnlockSkin::OnClickClose() {
    // Any scene but home counts as a game, and leaving it goes by way of an interstitial.
    if (Scenes::ActiveName() == SceneNames::kHome) {
        UIPanelBase::OnClickClose();
    } else {
        UIHelper::SingleInteractUIWithEffect(GoHomeFromGame);
    }
}
