#pragma once

#include "foundation/data/SkinInfo.h"

#include <optional>
#include <vector>

/// The skin catalogue. Every lookup sees only the available skins, of which there must be at least two.
class SkinInfoSO {
public:
    SkinInfoSO() = default;
    explicit SkinInfoSO(std::vector<SkinInfo> skins) : _skinsInfo(std::move(skins)) {}

    /// Builds `SkinsInfo`, which is empty until then.
    void ValidateSkins();
    /// The available skins, in table order.
    const std::vector<SkinInfo>& SkinsInfo() const { return _available; }

    std::vector<const SkinInfo*> GetAllSkin(bool isUnlocked) const;
    /// The first skin when none has that id.
    const SkinInfo& GetSkin(int id) const;
    const SkinInfo& GetPlayerSkin() const;
    /// Whether a skin of the whole table, available or not, has that id and is unlocked.
    bool IsOwned(int id) const;
    /// Locked or not.
    const SkinInfo& GetRandomSkin(std::optional<int> excludeSkinId = std::nullopt) const;

private:
    std::vector<SkinInfo> _skinsInfo;
    std::vector<SkinInfo> _available;
};
