#include "foundation/data/PlayerData.h"

#include "foundation/data/DataManager.h"

#include <fmt/core.h>

PlayerData PlayerData::FromJson(const Json& record) {
    PlayerData data;
    data.SelectedSkinID = record["SelectedSkinID"].As<int>();
    return data;
}

void PlayerData::Load() {
    // The default comes first, so that it is what gets stored when there is no record to read.
    const SkinInfoSO& skins = DataManager::Instance->SkinInfoSO();
    if (const auto owned = skins.GetAllSkin(true); !owned.empty()) {
        SelectedSkinID = owned.front()->Id();
    }
    const int stored = GetData().SelectedSkinID;
    // The game only ever equips a skin that the player owns.
    if (!skins.IsOwned(stored)) {
        throw JsonError(fmt::format("{}: SelectedSkinID {} is no skin that the player owns", Key(), stored));
    }
    SelectedSkinID = stored;
}

Json PlayerData::ToJson() const {
    return Json::Object({{"SelectedSkinID", SelectedSkinID}});
}
