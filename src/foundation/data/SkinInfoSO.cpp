/*
 * Answers skin lookups from a filtered copy of the table, which `ValidateSkins` has to build
 * first. Ownership alone is judged on the whole table.
 */
#include "foundation/data/SkinInfoSO.h"

#include "engine/core/Random.h"
#include "foundation/data/DataManager.h"

void SkinInfoSO::ValidateSkins() {
    // Clearing first lets this run again without duplicates. Pointers and references that the
    // lookups gave out earlier point into this list and do not outlive the rebuild.
    _available.clear();
    std::ranges::copy_if(_skinsInfo, std::back_inserter(_available), &SkinInfo::IsAvailable);
}

std::vector<const SkinInfo*> SkinInfoSO::GetAllSkin(bool isUnlocked) const {
    std::vector<const SkinInfo*> skins;
    for (const SkinInfo& skin : _available) {
        if (skin.IsUnlocked() == isUnlocked) {
            skins.push_back(&skin);
        }
    }
    return skins;
}

const SkinInfo& SkinInfoSO::GetSkin(int id) const {
    const auto found = std::ranges::find(_available, id, &SkinInfo::Id);
    // `at` throws while the available list is empty, so there is no fallback before
    // `ValidateSkins`.
    return found != _available.end() ? *found : _available.at(0);
}

const SkinInfo& SkinInfoSO::GetPlayerSkin() const {
    return GetSkin(DataManager::Instance->PlayerData().SelectedSkinID);
}

// An owned skin that is no longer available still counts, so its id stays valid in the player's
// record, while `GetSkin` shows the first available skin in its place.
bool SkinInfoSO::IsOwned(int id) const {
    const auto found = std::ranges::find(_skinsInfo, id, &SkinInfo::Id);
    return found != _skinsInfo.end() && found->IsUnlocked();
}

const SkinInfo& SkinInfoSO::GetRandomSkin(std::optional<int> excludeSkinId) const {
    std::vector<const SkinInfo*> candidates;
    for (const SkinInfo& skin : _available) {
        // An empty optional is unequal to every id, so without an exclusion each available skin is
        // a candidate.
        if (skin.Id() != excludeSkinId) {
            candidates.push_back(&skin);
        }
    }
    return *Random::Pick(candidates);
}
