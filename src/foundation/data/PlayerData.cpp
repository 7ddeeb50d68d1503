#include "foundation/data/PlayerData.h"

#include "foundation/data/DataManager.h"

PlayerData PlayerData::FromJson(const Json& record) {
    PlayerData data;
    data.SelectedSkinID = record["SelectedSkinID"].As<int>();
    return data;
}

void PlayerData::Load() {
    // The default comes first, so that it is what gets stored when there is no record to read.
    if (const auto owned = DataManager::Instance->SkinInfoSO().GetAllSkin(true); !owned.empty()) {
        SelectedSkinID = owned.front()->Id();
    }
    SelectedSkinID = GetData().SelectedSkinID;
}

Json PlayerData::ToJson() const {
    return Json::Object({{"SelectedSkinID", SelectedSkinID}});
}
