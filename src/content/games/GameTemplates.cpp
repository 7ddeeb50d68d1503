/*
 * Maps the names of the mini-games to the functions that build them, so that a game can be chosen
 * by a string. The table is made at the first call and then only read. A new game needs its header
 * here and an entry in the table.
 */
#include "content/games/GameTemplates.h"

#include "content/games/balance/Game.h"
#include "content/games/breaking_ice/Game.h"
#include "content/games/ddakji/Game.h"
#include "content/games/floor_is_lava/Game.h"
#include "content/games/green_light_red_light/Game.h"
#include "content/games/hopscotch/Game.h"
#include "content/games/shooting_and_knife/Game.h"
#include "content/games/sugar_honeycomb/Game.h"
#include "content/games/tug_of_war/Game.h"

#include <map>

Template<MiniGame::MiniGameController> FindGameTemplate(std::string_view name) {
    using namespace MiniGame;
    // The keys only view their text, so they must be string literals or something else that lives
    // as long as the table.
    static const std::map<std::string_view, Template<MiniGameController>> kTemplates{
        {"balance", Balance::BuildGame},
        {"green_light_red_light", GreenLightRedLight::BuildGame},
        {"breaking_ice", BreakingIce::BuildGame},
        {"ddakji", DdakjiOnePaper::BuildGame},
        {"hopscotch", Hopscotch::BuildGame},
        {"sugar_honeycomb", SugarHoneycomb::BuildGame},
        {"tug_of_war", TugOfWar::BuildGame},
        {"barnyard_blasters", ShootingAndKnife::BuildBarnyardBlasters},
        {"kitchen_knives", ShootingAndKnife::BuildKitchenKnives},
        {"beast_blasters", ShootingAndKnife::BuildBeastBlasters},
        {"beast_knives", ShootingAndKnife::BuildBeastKnives},
        {"floor_is_lava", TheFloorIsLava::BuildGame},
    };
    // Uses find because the [] operator would insert an entry for an unknown name, and can't be
    // used on a const map.
    const auto found = kTemplates.find(name);
    return found != kTemplates.end() ? found->second : nullptr;
}
