/*
 * Builds a whole round under one root entity and answers its controller. The scenery, screens and
 * guard go in first, then the tiles and the two chickens, and last the components that tie them
 * together. Acting and the controller are given the same two players, so the show and the rules
 * follow the same pair, while the tiles are split: the controller gets the paper, and Acting gets
 * the human's three tiles.
 */
#include "content/games/ddakji/Game.h"

#include "content/effects/Effects.h"
#include "content/games/ddakji/Acting.h"
#include "content/games/ddakji/Screens.h"
#include "content/games/ddakji/Stage.h"
#include "content/games/ddakji/TileSet.h"
#include "content/round/RoundKit.h"
#include "minigames/ddakji/Bot.h"
#include "minigames/ddakji/CameraManager.h"
#include "minigames/ddakji/DdakjiOnePaperController.h"
#include "minigames/ddakji/PlayerController.h"

namespace MiniGame::DdakjiOnePaper {

namespace {

// Both stand beyond the mat and face the camera's side, each turned a little towards the other:
// 165 is 15 degrees short of a straight 180, and 200 is 20 past it.
constexpr Pose kHumanPlace{{-1.05f, 0, 2.3f}, {0, 165, 0}};
constexpr Pose kRivalPlace{{1.05f, 0, 2.4f}, {0, 200, 0}};

constexpr RoundKit::View kIntroView{.from = {0, 4.2f, -11}, .at = {0, 3.6f, 6}};
constexpr RoundKit::View kPlayView{.from = {0, 4.9f, -6}, .at = {0, 1.35f, 1.6f}};
constexpr RoundKit::View kWinView{.from = {-0.7f, 3.2f, -5}, .at = {-0.2f, 1.25f, 2}};
constexpr RoundKit::View kLoseView{.from = {-1.3f, 3.4f, -5.8f}, .at = {-0.35f, 1.1f, 2.5f}};
constexpr RoundKit::View kPosterView{.from = {-0.2f, 2.5f, -3.3f}, .at = {-0.1f, 0.75f, 1.6f}, .fieldOfView = 44};

CameraManager& AddCameras(Entity& root) {
    Entity& views = root.AddChild("views");
    Camera& camera = RoundKit::AddCamera(views, kIntroView);
    RoundKit::AddPosterCamera(views, kPosterView);
    // The poster camera is left out of this setup, so the manager knows just the main camera,
    // which starts at the intro view, and three viewpoints.
    return views.Add<CameraManager>({.mainCam = camera.GetEntity(),
                                     .playPos = RoundKit::AddViewpoint(views, "play view", kPlayView),
                                     .gameLosePos = RoundKit::AddViewpoint(views, "lose view", kLoseView),
                                     .gameWinPos = RoundKit::AddViewpoint(views, "win view", kWinView)});
}

}

MiniGameController& BuildGame(Entity& root) {
    AddStage(root);
    AddScreens(root);
    RoundKit::AddGuards(root, {kGuardPost});
    const TileSet tiles = AddTileSet(root);

    Entity& hen = RoundKit::AddHuman(root, kHumanPlace).entity;
    PlayerBase& human = hen.Add<PlayerController>(Effects::AddStars(hen, {.position = kUp}));
    PlayerBase& rival = RoundKit::AddBot(root, kRivalPlace).entity.Add<Bot>();
    // A tile for another kind of throw has to join thrownTiles as well, or the held one would stay
    // in the wing beside it.
    root.Add<Acting>(
        {.human = human, .rival = rival, .heldTile = tiles.held, .thrownTiles = {tiles.slapped, tiles.missed}});

    return root.Add<DdakjiOnePaperController>(
        {.round = MiniGameController::Setup{.player = human, .playersAlive = {human, rival}},
         .paper = tiles.paper,
         .cameraManager = AddCameras(root)});
}

}
