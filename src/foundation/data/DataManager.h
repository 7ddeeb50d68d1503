#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/data/CurrencyData.h"
#include "foundation/data/MiniGameContainerSO.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SkinInfoSO.h"

/// Owns the two catalogues and the two records for the whole run, so pointers to their entries stay good.
class DataManager final : public Singleton<DataManager> {
public:
    struct Setup {
        ::MiniGameContainerSO miniGames;
        ::SkinInfoSO skins;
    };
    explicit DataManager(Setup setup);

    const ::MiniGameContainerSO& MiniGameContainerSO() const { return _miniGameContainerSO; }
    const ::SkinInfoSO& SkinInfoSO() const { return _skinInfoSO; }
    ::CurrencyData& CurrencyData() { return _currencyData; }
    ::PlayerData& PlayerData() { return _playerData; }

    void SaveAllCustomData() const;

private:
    void OnAwake() override;

    ::MiniGameContainerSO _miniGameContainerSO;
    ::SkinInfoSO _skinInfoSO;
    ::CurrencyData _currencyData;
    ::PlayerData _playerData;
};
