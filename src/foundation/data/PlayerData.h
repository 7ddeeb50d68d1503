#pragma once

#include "foundation/data/BaseData.h"

/// The skin that the player wears. Owned by the `DataManager`, and changed through `GameManager::EquipSkin`.
class PlayerData final : public BaseData<PlayerData> {
public:
    static PlayerData FromJson(const Json& record);

    int SelectedSkinID = 0;

private:
    void Load() override;
    Json ToJson() const override;
};
