/*
 * Fills the purchase card and the progress card each time the group is enabled. Both choices live
 * in the save store as skin ids, and a new one is drawn when the old one no longer fits. With one
 * locked skin left there is just the progress card, and with none the group turns itself off.
 */
#include "minigame/results/UnlockSkinGroup.h"

#include "engine/core/Random.h"
#include "engine/storage/SaveStore.h"
#include "foundation/core/Static.h"
#include "foundation/data/DataManager.h"
#include "minigame/results/SkinInfoUI.h"

namespace MiniGame {
namespace {

using Skins = std::vector<const SkinInfo*>;

constexpr std::string_view kPurchaseSkinId = "Pending_purchase_skin_id";
constexpr std::string_view kUnlockSkinId = "Pending_unlock_skin_id";

const SkinInfo& StoredSkin(std::string_view key) {
    return DataManager::Instance->SkinInfoSO().GetSkin(SaveStore::Get(key, 0));
}

/// Draws one of `locked` other than `taken`, and stores it under `key`.
const SkinInfo& DrawSkin(std::string_view key, Skins locked, const SkinInfo& taken) {
    // `locked` is a copy, so the caller's list stays whole. It needs two skins or more, or nothing
    // might remain to pick.
    std::erase(locked, &taken);
    const SkinInfo& drawn = *Random::Pick(locked);
    SaveStore::Set(key, drawn.Id());
    return drawn;
}

}

void UnlockSkinGroup::OnEnable() {
    // The two skins on offer and the progress.
    const SaveStore::Batch offer;
    const Skins locked = DataManager::Instance->SkinInfoSO().GetAllSkin(false);
    if (locked.empty()) {
        GetEntity().SetActive(false);
        return;
    }
    if (locked.size() == 1) {
        _purchaseSkin->GetEntity().SetActive(false);
        SaveStore::Set(kUnlockSkinId, locked[0]->Id());
        _unlockSkin->SetupUI(*locked[0], true);
        return;
    }

    const SkinInfo* purchase = &StoredSkin(kPurchaseSkinId);
    const SkinInfo* progress = &StoredSkin(kUnlockSkinId);
    if (purchase->IsUnlocked()) {
        purchase = &DrawSkin(kPurchaseSkinId, locked, *progress);
    }
    // Runs after the purchase choice is settled, so the two cards end up with different skins. A
    // full but untaken skin can be drawn again here.
    if (Static::UnlockSkinProgress() >= SkinInfoUI::kFullProgress || progress->IsUnlocked() || progress == purchase) {
        progress = &DrawSkin(kUnlockSkinId, locked, *purchase);
    }
    _purchaseSkin->SetupUI(*purchase, false);
    _unlockSkin->SetupUI(*progress, true);
}

}
