#include "foundation/data/DataManager.h"

DataManager::DataManager(Setup setup)
    : Singleton(ServiceScope::Kept), _miniGameContainerSO(std::move(setup.miniGames)),
      _skinInfoSO(std::move(setup.skins)) {}

void DataManager::SaveAllCustomData() const {
    _currencyData.Save();
    _playerData.Save();
}

void DataManager::OnAwake() {
    _skinInfoSO.ValidateSkins();
    _currencyData.TryLoadData();
    _playerData.TryLoadData();
}
