/*
 * Reads the JSON files under config into the containers the game runs on. Load hands each file to
 * its reader, which goes through the rows, resolves the names in them to scenes, models, templates
 * and modes, and then checks the table as a whole. Problems are reported through Fail on the JSON
 * value concerned, so that the message can point at the data to correct.
 */
#include "content/tables/GameTables.h"

#include "content/characters/SkinModels.h"
#include "content/games/GameTemplates.h"
#include "content/games/sugar_honeycomb/ShapeTable.h"
#include "content/sounds/SoundLibrary.h"
#include "content/tables/Rows.h"
#include "engine/core/Assets.h"
#include "engine/core/Json.h"
#include "engine/scene/Scenes.h"
#include "foundation/sound/SoundsStorageSO.h"

#include <fmt/core.h>

#include <set>

namespace {

using Rows::Resolve;
using Rows::UniqueId;

// Looks for the file before loading it, so that a missing picture is reported against the row that
// asks for it.
Sprite Picture(const Json& row, const std::string& file) {
    if (!Assets::Exists(file)) {
        row.Fail(fmt::format("the picture {} is missing", file));
    }
    return Sprite::Load(file);
}

SceneContainerSO ReadScenes(const Json& table) {
    const auto scene = [&rows = table["scenes"]](std::string_view id) {
        // Called for its check alone: the container stores the scene's name, not what was looked
        // up.
        Resolve(rows[id], "scene", Scenes::Exists);
        return rows[id].As<std::string>();
    };
    return SceneContainerSO({{SceneEnum::LOADING, scene("LOADING")},
                             {SceneEnum::HOME, scene("HOME")},
                             {SceneEnum::MINI_GAME, scene("MINI_GAME")}});
}

// `ids` is shared by all rows of the table, which is how a repeated id can be noticed. The model's
// name also picks the pictures: a model "hen" needs pictures/skins/hen.png and
// pictures/skins/hen_die.png. A row that leaves them out is available, free and locked.
SkinInfo ReadSkin(const Json& row, std::set<int>& ids) {
    const auto model = row["model"].As<std::string>();
    const int price = row.Get("price", 0);
    if (price < 0) {
        // The key must exist here, since the default price of 0 is not negative.
        row["price"].Fail("a price cannot be negative");
    }
    return SkinInfo({
        .isAvailable = row.Get("available", true),
        .id = UniqueId(row, ids),
        .skinPrefab = Resolve(row["model"], "model", FindSkinModel),
        .price = price,
        .defaultUnlock = row.Get("defaultUnlock", false),
        .previewSpr = Picture(row, fmt::format("pictures/skins/{}.png", model)),
        .name = row["name"].As<std::string>(),
        .spriteDie = Picture(row, fmt::format("pictures/skins/{}_die.png", model)),
    });
}

SkinInfoSO ReadSkins(const Json& table) {
    const Json& rows = table["skins"];
    std::set<int> ids;
    std::vector<SkinInfo> skins;
    for (const Json& row : rows.Items()) {
        skins.push_back(ReadSkin(row, ids));
    }
    // Checked once all rows are read, and counting available skins only: switching one off in the
    // table can be enough to fail here.
    if (std::ranges::count_if(skins, &SkinInfo::IsAvailable) < 2) {
        rows.Fail("at least two skins must be available, since bots never wear the player's");
    }
    // Both conditions must hold for the same skin; one that is unlocked but unavailable does not
    // count.
    if (std::ranges::none_of(skins, [](const SkinInfo& skin) { return skin.IsAvailable() && skin.DefaultUnlock(); })) {
        rows.Fail("no available skin is unlocked by default");
    }
    return SkinInfoSO(std::move(skins));
}

// The template's name picks the preview as well, so two games made from one template show the same
// picture. Their ids must still differ.
MiniGameInfo ReadMiniGame(const Json& row, std::set<int>& ids) {
    Template<MiniGame::MiniGameController> prefab = Resolve(row["template"], "template", FindGameTemplate);
    return MiniGameInfo({
        .id = UniqueId(row, ids),
        .gameMode = *Resolve(row["mode"], "mode", ParseMiniGameMode),
        .gameName = row["name"].As<std::string>(),
        .gamePreviewSprite = Picture(row, fmt::format("pictures/games/{}.png", row["template"].As<std::string>())),
        .gamePrefab = std::move(prefab),
    });
}

MiniGameContainerSO ReadMiniGames(const Json& table) {
    const Json& rows = table["games"];
    std::set<int> ids;
    std::vector<MiniGameInfo> games;
    for (const Json& row : rows.Items()) {
        games.push_back(ReadMiniGame(row, ids));
    }
    if (games.empty()) {
        rows.Fail("the catalogue is empty");
    }
    return MiniGameContainerSO(std::move(games));
}

}

GameTables GameTables::Load() {
    // Sounds and honeycomb shapes go to readers of their own, and nothing from them is put in the
    // returned tables. The sound reader is given FindClip to look up the clips that the file
    // names.
    SoundsStorageSO::FromJson(Json::Load("config/sounds.json"), Sounds::FindClip);
    MiniGame::SugarHoneycomb::ReadShapeTable(Json::Load(MiniGame::SugarHoneycomb::kShapeTableFile));
    GameTables tables;
    tables.scenes = ReadScenes(Json::Load("config/scenes.json"));
    tables.skins = ReadSkins(Json::Load("config/skins.json"));
    tables.miniGames = ReadMiniGames(Json::Load("config/minigames.json"));
    return tables;
}
