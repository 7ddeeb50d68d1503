/*
 * Turns one Variant into a complete round on the given root. The four public builders differ just
 * in the two flags they pass to BuildGame, which adds the poster camera and the pool's own entity,
 * then joins the human, the maps and the pool in one ShootingController.
 */
#include "content/games/shooting_and_knife/Game.h"

#include "content/games/shooting_and_knife/Farmyard.h"
#include "content/games/shooting_and_knife/Kitchen.h"
#include "content/games/shooting_and_knife/Screens.h"
#include "content/round/Cameras.h"
#include "minigames/shooting_and_knife/ShootingController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

/// Of the back rank, before the fight.
constexpr RoundKit::View kPosterView{.from = {0, 3.2f, 2.7f}, .at = {0, 1.85f, 7.6f}, .fieldOfView = 58};

MiniGameController& BuildGame(Entity& root, Variant variant) {
    RoundKit::AddPosterCamera(root, kPosterView);
    Entity& pool = root.AddChild("pool");
    // AddScreens runs before AddHuman, whose joystick argument is what it returns. Guns alone pick
    // the maps' setting; beasts is passed on inside the variant.
    return root.Add<ShootingController>({.player = AddHuman(root, variant, AddScreens(root, variant)),
                                         .isModeShooting = variant.guns,
                                         .maps = variant.guns ? Farmyards(variant) : Kitchens(variant),
                                         .poolerController = pool.Add<PoolerController>(pool)});
}

}

MiniGameController& BuildBarnyardBlasters(Entity& root) {
    return BuildGame(root, {.guns = true, .beasts = false});
}

MiniGameController& BuildKitchenKnives(Entity& root) {
    return BuildGame(root, {.guns = false, .beasts = false});
}

MiniGameController& BuildBeastBlasters(Entity& root) {
    return BuildGame(root, {.guns = true, .beasts = true});
}

MiniGameController& BuildBeastKnives(Entity& root) {
    return BuildGame(root, {.guns = false, .beasts = true});
}

}
