#include "content/games/green_light_red_light/Game.h"

#include "content/games/green_light_red_light/Screens.h"
#include "content/games/green_light_red_light/Stage.h"
#include "content/round/RoundKit.h"
#include "engine/animation/Animator.h"
#include "minigame/players/Universal3rdPersonPlayerController.h"
#include "minigames/green_light_red_light/BotBehavior.h"
#include "minigames/green_light_red_light/CheckPoint.h"
#include "minigames/green_light_red_light/DollBehavior.h"
#include "minigames/green_light_red_light/FinishLine.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"
#include "minigames/green_light_red_light/MapManager.h"
#include "minigames/green_light_red_light/Trap.h"

namespace MiniGame::GreenLightRedLight {
namespace {

constexpr float kHumanSpeed = 2.8f;
constexpr Vec3 kHumanStart{0, 0, -8.5f};
constexpr RoundKit::View kView{.from = {0, 2.4f, -8}};
constexpr int kBotColumns = 7, kBotRows = 3;
constexpr float kBotSpacing = 1.7f;
constexpr int kCheckPoints = 6, kPointsAcross = 4;

PlayerBase& AddHuman(Entity& root) {
    const RoundKit::Character human = RoundKit::AddHuman(root, {.position = kHumanStart});
    RoundKit::AddCamera(human.entity.AddChild("orbit", {.position = {0, 2.4f, 0}}), kView);
    Entity& heading = human.entity.AddChild("camera direction");
    return human.entity.Add<Universal3rdPersonPlayerController>({.cameraDirection = heading,
                                                                 .directionPointer = heading.AddChild("pointer"),
                                                                 .moveSpeed = kHumanSpeed,
                                                                 .smokeRunFX = human.dust});
}

std::vector<Ref<PlayerBase>> AddBots(Entity& root) {
    std::vector<Ref<PlayerBase>> bots;
    for (int row = 1; row <= kBotRows; ++row) {
        for (int column = -kBotColumns / 2; column <= kBotColumns / 2; ++column) {
            const RoundKit::Character bot = RoundKit::AddBot(root, {.position = Vec3{column, 0, -row} * kBotSpacing});
            bots.emplace_back(bot.entity.Add<BotBehavior>(bot.dust));
        }
    }
    return bots;
}

MapManager& AddTrack(Entity& root) {
    Entity& track = root.AddChild("track");
    std::vector<Ref<CheckPoint>> checkPoints;
    for (int i = 1; i <= kCheckPoints; ++i) {
        Entity& row = track.AddChild("checkpoint", {.position = {0, 0, kFinishZ * i / kCheckPoints}});
        std::vector<Ref<Entity>> points;
        for (int j = 0; j < kPointsAcross; ++j) {
            points.emplace_back(
                row.AddChild("point", {.position = {kLaneWidth * ((j + 0.5f) / kPointsAcross - 0.5f), 0, 0}}));
        }
        checkPoints.emplace_back(row.Add<CheckPoint>(std::move(points)));
    }
    const auto trap = [](Entity& entity) -> Trap& { return entity.Add<Trap>(); };
    return track.Add<MapManager>({.checkPointList = std::move(checkPoints), .trapsPrefab = {trap}});
}

FinishLine& AddFinishLine(Entity& root) {
    Entity& line = root.AddChild("finish line", {.position = {0, 0, kFinishZ}});
    line.SetTag(TagHelper::FINISH_LINE);
    line.Add<BoxCollider>({.size = {4 * kLaneWidth, 4, 1}, .center = {0, 2, 1.5f}, .trigger = true});
    return line.Add<FinishLine>();
}

DollBehavior& AddDoll(Entity& root) {
    Entity& doll = root.AddChild("doll", {.position = {0, 0, kFinishZ + 8}});
    const ClipPtr still = AnimationClip("Still", 1).Build();
    return doll.Add<DollBehavior>({.anim = doll.Add<Animator>({.states = {{"Doll", still}, {"DollBack", still}}})});
}

}

MiniGameController& BuildGame(Entity& root) {
    AddStage(root);
    RoundKit::AddGuards(root, {{.position = {-5, 0, kFinishZ + 5}, .euler = {0, 180, 0}},
                               {.position = {5, 0, kFinishZ + 5}, .euler = {0, 180, 0}}});
    AddScreens(root);

    PlayerBase& human = AddHuman(root);
    std::vector<Ref<PlayerBase>> runners = AddBots(root);
    runners.insert(runners.begin(), human);
    return root.Add<GreenLightRedLightController>({.round = {.player = human, .playersAlive = runners},
                                                   .finishLine = AddFinishLine(root),
                                                   .doll = AddDoll(root),
                                                   .mapManager = AddTrack(root)});
}

}
