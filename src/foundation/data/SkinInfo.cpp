#include "foundation/data/SkinInfo.h"

#include "engine/storage/SaveStore.h"

#include <fmt/core.h>

void SkinInfo::InitInfo(bool isAvailable, int id, Template<CharacterAnimController> skinPrefab, int price,
                        bool defaultUnlock, std::string name, Sprite previewSpr) {
    _setup = {isAvailable,     id, std::move(skinPrefab), price, defaultUnlock, std::move(previewSpr), std::move(name),
              _setup.spriteDie};
}

bool SkinInfo::IsUnlocked() const {
    return SaveStore::Get(UnlockKey(), _setup.defaultUnlock);
}

void SkinInfo::SetUnlocked(bool unlocked) const {
    SaveStore::Set(UnlockKey(), unlocked);
}

std::string SkinInfo::UnlockKey() const {
    return fmt::format("Skin_{}_is_unlock", _setup.id);
}
