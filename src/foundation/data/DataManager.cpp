/*
 * Brings up the catalogues and the saved records in the order that their dependencies need.
 */
#include "foundation/data/DataManager.h"

#include "engine/storage/SaveStore.h"

DataManager::DataManager(Setup setup)
    : Singleton(ServiceScope::Kept), _miniGameContainerSO(std::move(setup.miniGames)),
      _skinInfoSO(std::move(setup.skins)) {}

void DataManager::SaveAllCustomData() const {
    const SaveStore::Batch both;
    _currencyData.Save();
    _playerData.Save();
}

void DataManager::OnAwake() {
    // Comes before the records load, as `PlayerData::Load` picks its default skin from the list
    // built here.
    _skinInfoSO.ValidateSkins();
    // A first launch stores both records, or neither.
    const SaveStore::Batch both;
    _currencyData.TryLoadData();
    _playerData.TryLoadData();
}
