/*
 * Runs the shop around the centred tile: buying, the rewarded unlock and equipping all act on it,
 * and UpdateUI redraws the buttons for it. Tile i must show skin i, because the list's panel index
 * picks the tile whose skin is used. A newly gained skin is equipped at once and handed to the
 * unlock panel, while the buttons change a little later. Closing sets a flag that the main panel
 * reads before it shows the shop's ad.
 */
#include "home/PanelShop.h"

#include "engine/storage/SaveStore.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/SnapList.h"
#include "foundation/core/Static.h"
#include "foundation/data/DataManager.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/settings/HapticManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIHelper.h"
#include "foundation/ui/UIManager.h"
#include "home/PanelMain.h"
#include "home/PanelUnlockSkin.h"
#include "home/SkinItemUI.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Advertising.h"
#include "services/analytics/AnalyticsManager.h"

#include <fmt/core.h>

namespace Home {

namespace {

constexpr float kSideScale = 0.8f;
/// A tile whose centre is this far from the list's is out of sight.
constexpr float kHiddenDistance = Canvas::kWidth / 2 + 200;
/// Real time, for the skin-unlocked panel to cover the buttons before they change.
constexpr float kRefreshDelay = 0.5f;

}

void PanelShop::OnClickClose() {
    UIHelper::SingleInteractUIWithEffect([this] {
        AdsManager::Instance->ShowInterstitial({this, &PanelShop::Close}, "Panel_shop_close", false);
    });
}

void PanelShop::OnClickBuySkin() {
    // Goes without the effect that the other buttons use, because the sound depends on whether the
    // purchase went through.
    UIHelper::SingleInteractUI([this] {
        HapticManager::Vibrate(HapticPreset::LightImpact);
        // The coins, the skin and the choice of it.
        const SaveStore::Batch purchase;
        const bool isBought = CenteredItem().PurchaseSkin();
        if (isBought) {
            PresentNewSkin();
        }
        SoundManager::PlayAudio(isBought ? SoundType::SFX_Purchase_Skin : SoundType::Button);
    });
}

void PanelShop::OnClickRewardUnlock() {
    // Runs as the ad's callback, so the centred tile is looked up at that time and not at the tap.
    const auto unlock = [this] {
        const SaveStore::Batch unlocking;
        CenteredItem().UnlockSkin();
        PresentNewSkin();
    };
    UIHelper::SingleInteractUIWithEffect([&] {
        AdsManager::Instance->ShowRewarded({this, unlock}, "Shop_unlock_skin");
    });
}

void PanelShop::OnClickEquip() {
    UIHelper::SingleInteractUIWithEffect([this] {
        EquipCurrentSkin(false);
        // EquipCurrentSkin has just made the centred tile the equipped one, so this is the new
        // skin's name.
        const std::string name = Static::ReplaceSpaceWithUnderscore(_equipedSkin->SkinInfo().Name());
        AnalyticsManager::Instance->LogEvent(fmt::format("click_char_{}_shop", name));
    });
}

void PanelShop::OnClickSwitchSkin() {
    HapticManager::Vibrate(HapticPreset::LightImpact);
    SoundManager::PlayAudio(SoundType::SFX_Tap_Switch_Skin);
}

SkinItemUI& PanelShop::CenteredItem() const {
    // An index outside the tiles throws from at, and so does a negative one, which the cast turns
    // into a huge number.
    return *_listItem.at(static_cast<std::size_t>(_setup.scrollSnap->CenteredPanel()));
}

void PanelShop::OnCreate() {
    SnapList& list = *_setup.scrollSnap;
    const std::vector<SkinInfo>& skins = DataManager::Instance->SkinInfoSO().SkinsInfo();
    int start = 0;
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Tiles placed beforehand are used up first: with 2 of them and 5 skins, passes 0 and 1
        // reuse a tile and passes 2 to 4 append one.
        if (i == _listItem.size()) {
            _listItem.emplace_back(Instantiate(_setup.skinItemPrefab, list.Content()));
        }
        _listItem[i]->SetupUI(skins[i]);
        // If no skin has the saved id, the list starts at 0 and no tile is equipped, which
        // EquipCurrentSkin allows for.
        if (skins[i].Id() == DataManager::Instance->PlayerData().SelectedSkinID) {
            _equipedSkin = _listItem[i];
            _equipedSkin->EquipSkin();
            start = static_cast<int>(i);
        }
    }
    // The handlers and the starting panel are given before SetUp, so that anything it raises finds
    // them in place.
    list.onPanelCentered.Subscribe(this, &PanelShop::OnPanelCentered);
    list.onTransitionEffect.Subscribe(this, &PanelShop::OnTransitionEffect);
    list.SetStartingPanel(start);
    list.SetUp();
}

void PanelShop::OnEnable() {
    // The panel is opened again and again, so the flag of the last close must be cleared, or the
    // main panel would withhold the ad.
    _isClosing = false;
    UpdateUI(_setup.scrollSnap->CenteredPanel());
    AdsManager::Instance->SetLocation(AdLocation::Shop);
}

void PanelShop::OnDisable() {
    AdsManager::Instance->SetLocation(AdLocation::Home);
}

void PanelShop::OnPanelCentered(int current, int /*prev*/) {
    UpdateUI(current);
}

void PanelShop::OnTransitionEffect(Entity& item, float centerDistance) {
    const float distance = std::abs(centerDistance);
    // The child is switched and scaled in place of the item, which stays as the list laid it out.
    Entity& tile = item.Child(0);
    tile.SetActive(distance < kHiddenDistance);
    if (tile.IsActive()) {
        // A tile that is still larger than the side size when it gets to the side distance or past
        // it is set to exactly 0.8. Otherwise the scale follows the distance: with a side distance
        // of 520, a tile 260 away gets 0.9.
        const bool arrivesAtSide = tile.LocalScale().x > kSideScale && distance >= _setup.sideItemDis;
        tile.SetLocalScale(arrivesAtSide ? kSideScale : Lerp(1.0f, kSideScale, distance / _setup.sideItemDis));
    }
}

// Exactly one of the three button groups is on: purchase for a locked skin, equip for an owned
// one, equipped for the owned one that is selected. Within purchase, coins equal to the price are
// enough for the live buy button.
void PanelShop::UpdateUI(int index) {
    const SkinInfo& skin = _listItem.at(static_cast<std::size_t>(index))->SkinInfo();
    const bool isOwned = skin.IsUnlocked();
    const bool isSelected = skin.Id() == DataManager::Instance->PlayerData().SelectedSkinID;
    _setup.buttonsPurchase->SetActive(!isOwned);
    _setup.buttonEquip->SetActive(isOwned && !isSelected);
    _setup.buttonEquiped->SetActive(isOwned && isSelected);
    if (!isOwned) {
        for (const Ref<Label>& price : _setup.allPriceTmp) {
            price->SetText(std::to_string(skin.Price()));
        }
        const bool isAffordable = DataManager::Instance->CurrencyData().Coin() >= skin.Price();
        _setup.buttonBuy->SetActive(isAffordable);
        _setup.buttonBuyGray->SetActive(!isAffordable);
    }
    // With 5 tiles the next arrow goes off at index 4 and the previous one at 0; with a single
    // tile both are off.
    _setup.buttonNextItem->SetActive(index + 1 != std::ssize(_listItem));
    _setup.buttonPrevItem->SetActive(index != 0);
}

void PanelShop::EquipCurrentSkin(bool isDelay) {
    // The old tile loses its mark before the new one gains it, so equipping the same tile again
    // still leaves it marked.
    if (_equipedSkin) {
        _equipedSkin->UnequipSkin();
    }
    _equipedSkin = CenteredItem();
    GameManager::Instance->EquipSkin(_equipedSkin->SkinInfo());
    _equipedSkin->EquipSkin();

    // Asks for the centred panel when it runs, so a swipe during the delay does not bring back the
    // buttons of the tile that was left.
    const auto refresh = [this] { UpdateUI(_setup.scrollSnap->CenteredPanel()); };
    if (isDelay) {
        Tween::After(this, kRefreshDelay, refresh).OnRealTime();
    } else {
        refresh();
    }
}

// The skin must be owned by now: both callers unlock it first, inside a save batch that is still
// open here.
void PanelShop::PresentNewSkin() {
    EquipCurrentSkin(true);
    UIManager::Instance->Get<PanelUnlockSkin>().Show(CenteredItem().SkinInfo());
}

void PanelShop::Close() {
    // Set before Hide, so that a shown callback arriving while the shop closes finds it and leaves
    // the ad out.
    _isClosing = true;
    GlobalObject::Instance->Advertising()->ShowCollapBanner(true);
    Hide();
    // Coins spent or a skin gained here can change whether any locked skin is affordable.
    PanelMain::OnCheckNoti();
}

}
