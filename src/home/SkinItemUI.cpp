/*
 * Keeps a shop tile's marks in step with its skin. Buying takes the coins and then unlocks, while
 * the rewarded path unlocks directly.
 */
#include "home/SkinItemUI.h"

#include "engine/scene/Template.h"
#include "foundation/characters/CharacterAnimController.h"
#include "foundation/data/DataManager.h"

namespace Home {

void SkinItemUI::SetupUI(const ::SkinInfo& info) {
    _skinInfo = &info;
    // Each call makes another model, so a tile is set up once.
    _skinInstance =
        Instantiate(info.SkinPrefab(), *_setup.chickenPos, {.euler = {0, 180, 0}, .scale = Vec3{kModelScale}});
    UpdateStatus();
    // Tiles start unmarked; the shop then marks the selected one.
    UnequipSkin();
}

void SkinItemUI::UpdateStatus() {
    _setup.lock->SetActive(!_skinInfo->IsUnlocked());
}

void SkinItemUI::UnlockSkin() {
    _skinInfo->SetUnlocked(true);
    UpdateStatus();
}

// The owned check stands first in the condition, so an owned skin is not charged again.
bool SkinItemUI::PurchaseSkin() {
    // The buy button outlasts a purchase by a moment.
    if (_skinInfo->IsUnlocked() || !DataManager::Instance->CurrencyData().UpdateCoin(-_skinInfo->Price())) {
        return false;
    }
    UnlockSkin();
    return true;
}

void SkinItemUI::MarkEquipped(bool isEquipped) {
    _setup.unequip->SetActive(!isEquipped);
    _setup.equiped->SetActive(isEquipped);
}

}
