#pragma once

#include "foundation/data/MiniGameContainerSO.h"
#include "foundation/data/SkinInfoSO.h"
#include "foundation/flow/SceneContainerSO.h"

/// The tables of assets/config that the entry scene hands to its services.
struct GameTables {
    /// Reads and checks them, and checks the sound and shape tables; the scenes must be registered by then. Throws
    /// `AssetError` or `JsonError`, with one line that names the file and the entry.
    static GameTables Load();

    SceneContainerSO scenes;
    SkinInfoSO skins;
    MiniGameContainerSO miniGames;
};
