/*
 * Fills in a skin entry and keeps its unlocked flag in the save store by id.
 */
#include "foundation/data/SkinInfo.h"

#include "engine/storage/SaveStore.h"

#include <fmt/core.h>

void SkinInfo::InitInfo(bool isAvailable, int id, Template<CharacterAnimController> skinPrefab, int price,
                        bool defaultUnlock, std::string name, Sprite previewSpr) {
    // Follows the field order of `Setup`, where the sprite precedes the name, unlike the
    // parameters. `spriteDie` has no parameter, so its present value is passed back in.
    _setup = {isAvailable,     id, std::move(skinPrefab), price, defaultUnlock, std::move(previewSpr), std::move(name),
              _setup.spriteDie};
}

bool SkinInfo::IsUnlocked() const {
    // Unlocking is for good, so a skin owned from the start cannot be locked.
    const bool always = _setup.defaultUnlock;
    // The check turns down just one case: a stored false for a skin that is unlocked by default.
    return SaveStore::Get(UnlockKey(), always, [always](bool unlocked) { return unlocked || !always; });
}

void SkinInfo::SetUnlocked(bool unlocked) const {
    SaveStore::Set(UnlockKey(), unlocked);
}

std::string SkinInfo::UnlockKey() const {
    return fmt::format("Skin_{}_is_unlock", _setup.id);
}
