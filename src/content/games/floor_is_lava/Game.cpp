/*
 * Builds the whole round under one root and returns its controller. Scenery, lava, course and
 * screens come first, then the runners, then the camera, which needs the human to follow. The
 * controller is added last because it takes the human, the list of runners, and the map and start
 * checkpoint that AddCourse hands back.
 */
#include "content/games/floor_is_lava/Game.h"

#include "content/games/floor_is_lava/Course.h"
#include "content/games/floor_is_lava/Lava.h"
#include "content/games/floor_is_lava/Layout.h"
#include "content/games/floor_is_lava/Screens.h"
#include "content/games/floor_is_lava/Stage.h"
#include "content/round/RoundKit.h"
#include "minigame/cameras/CameraFollow.h"
#include "minigame/players/UniversalTopDownPlayerController.h"
#include "minigames/floor_is_lava/BotBehavior.h"
#include "minigames/floor_is_lava/CheckPoint.h"
#include "minigames/floor_is_lava/MapController.h"
#include "minigames/floor_is_lava/PlayerEliminate.h"
#include "minigames/floor_is_lava/TheFloorIsLavaController.h"

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr int kPlaces = 3;
constexpr float kHumanSpeed = 3.8f;
constexpr Vec3 kHumanStart{0, 0, PlazaZ(0)};

struct Starter {
    Vec3 position;
    /// The pistons are spaced for speeds from 2.8 to 3.5.
    float speed;
};
// Seven bots and the human make eight runners for kPlaces = 3 places. The front pair at z -3.2 is
// the quickest, and every bot starts behind the human, who stands at PlazaZ(0) = -2.2.
constexpr Starter kBots[]{
    {{-3.4f, 0, -3.2f}, 3.4f}, {{3.4f, 0, -3.2f}, 3.25f}, {{-1.8f, 0, -3.9f}, 3.1f}, {{1.8f, 0, -3.9f}, 3.05f},
    {{-3.2f, 0, -5.3f}, 3.0f}, {{3.2f, 0, -5.3f}, 2.95f}, {{0, 0, -5.4f}, 2.9f},
};

/// Relative to the human's start.
constexpr RoundKit::View kView{.from = {0, 13.2f, -12.6f}, .at = {0, 0, 1.2f}};
constexpr RoundKit::View kPosterView{.from = {2.0f, 4.2f, 8.4f}, .at = {1.7f, 1.0f, 0.8f}, .fieldOfView = 46};

PlayerBase& AddHuman(Entity& root) {
    const RoundKit::Character human = RoundKit::AddHuman(root, {.position = kHumanStart});
    auto& player = human.entity.Add<UniversalTopDownPlayerController>(
        {.moveSpeed = kHumanSpeed,
         .smokeRunFX = human.dust,
         .deadType = UniversalTopDownPlayerController::DeadType::Ragdoll});
    human.entity.Add<PlayerEliminate>();
    return player;
}

PlayerBase& AddBot(Entity& root, const Starter& starter) {
    const RoundKit::Character bot = RoundKit::AddBot(root, {.position = starter.position});
    auto& player = bot.entity.Add<BotBehavior>({.speed = starter.speed, .smokeRunFX = bot.dust});
    bot.entity.Add<PlayerEliminate>();
    return player;
}

void AddView(Entity& root, Entity& human) {
    Entity& rig = root.AddChild("camera rig", {.position = kHumanStart});
    // The rig takes 65% of the human's sideways movement, none of the height and all of the
    // forward movement: 4 to the side shifts the view by 2.6. The 0 for y also keeps the bubbles
    // and embers on the rig at the lava when the human jumps.
    rig.Add<CameraFollow>({.target = human, .share = {0.65f, 0, 1}});
    RoundKit::AddCamera(rig, kView);
    AddLavaAmbience(rig);
    RoundKit::AddCloseUp(root, human, {.loss = {.pitch = 76, .width = 6.5f}});
    RoundKit::AddPosterCamera(root, kPosterView);
}

}

MiniGameController& BuildGame(Entity& root) {
    AddStage(root);
    AddLava(root);
    const Course course = AddCourse(root);
    AddScreens(root);

    PlayerBase& human = AddHuman(root);
    // The human belongs in this list too, since the controller receives it as playersAlive.
    std::vector<Ref<PlayerBase>> runners{human};
    for (const Starter& starter : kBots) {
        runners.emplace_back(AddBot(root, starter));
    }
    AddView(root, human.GetEntity());
    return root.Add<TheFloorIsLavaController>({.round = {.player = human, .playersAlive = runners},
                                               .mapController = course.map,
                                               .limitPlayerFinishChallenge = kPlaces,
                                               .checkPoint = course.start});
}

}
