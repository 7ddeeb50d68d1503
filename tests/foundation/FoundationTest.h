/*
 * Gives the foundation tests a small, fixed set of games and skins, and a way to start the app
 * again on the same stored data. AddDataManager() has to run before Coins() or Selected(), which
 * both go through DataManager::Instance.
 */
#pragma once

#include "engine/storage/SaveStore.h"
#include "foundation/core/GlobalEventManager.h"
#include "foundation/data/DataManager.h"
#include "tests/support/AppTest.h"

/// An app with a `DataManager` on small catalogues. Skin 1 is unavailable, and skin 3 the first one owned.
class FoundationTest : public AppTest {
protected:
    static void AddDataManager() {
        Spawn().Add<DataManager>({
            .miniGames = MiniGameContainerSO({
                MiniGameInfo({.id = 4, .gameMode = MiniGameMode::HOPSCOTCH}),
                MiniGameInfo({.id = 5, .gameMode = MiniGameMode::THE_FLOOR_IS_LAVA}),
                MiniGameInfo({.id = 7, .gameMode = MiniGameMode::Balance}),
            }),
            .skins = SkinInfoSO({
                SkinInfo({.isAvailable = false, .id = 1, .defaultUnlock = true}),
                SkinInfo({.id = 2}),
                SkinInfo({.id = 3, .defaultUnlock = true}),
            }),
        });
    }

    // Relaunches first and then adds a new data manager, which reads what the previous run stored.
    void Restart() {
        Relaunch();
        AddDataManager();
    }

    static CurrencyData& Coins() { return DataManager::Instance->CurrencyData(); }
    static int Selected() { return DataManager::Instance->PlayerData().SelectedSkinID; }

    // Ties the tests' subscriptions and callbacks to the fixture, so they end with it.
    Lifetime owner;
};
