/*
 * Assembles the round below one root entity. The scenery, guards, poster camera and screens come
 * first, then the human and the bots, and last the controller with the finish line, the doll and
 * the track it works with. Each helper creates its own entities and returns the component that the
 * controller or the runner list needs. Distances along the lane are measured from the start line
 * at z 0, so the runners begin at negative z.
 */
#include "content/games/green_light_red_light/Game.h"

#include "content/games/green_light_red_light/Doll.h"
#include "content/games/green_light_red_light/Screens.h"
#include "content/games/green_light_red_light/Shield.h"
#include "content/games/green_light_red_light/Stage.h"
#include "content/games/green_light_red_light/Traps.h"
#include "content/round/RoundKit.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/players/Universal3rdPersonPlayerController.h"
#include "minigames/green_light_red_light/BotBehavior.h"
#include "minigames/green_light_red_light/CheckPoint.h"
#include "minigames/green_light_red_light/DollBehavior.h"
#include "minigames/green_light_red_light/FinishLine.h"
#include "minigames/green_light_red_light/GreenLightRedLightController.h"
#include "minigames/green_light_red_light/MapManager.h"

namespace MiniGame::GreenLightRedLight {
namespace {

/// Little more than the bots' average, so that the pack thins out before the human is among it.
constexpr float kHumanSpeed = 2.5f;
/// Behind the bots, so that nobody stands between it and the camera.
constexpr Vec3 kHumanStart{0, 0, -8.4f};
/// What the camera orbits, and looks at: above the human, which keeps it under the doll and clear of the joystick.
constexpr Vec3 kOrbitCenter{0, 2.3f, 0};
constexpr RoundKit::View kView{.from = {0, 3.7f, -10.8f}, .fieldOfView = 65};
constexpr RoundKit::View kPosterView{
    .from = {0, 1.5f, kFinishZ - 5.5f}, .at = {0, 4.3f, kDollPlace.z}, .fieldOfView = 50};

/// How many bots stand on either side, from the start line back and from the fence inwards.
constexpr std::array kBotsInRow{4, 3, 3};
// Measured from the middle of the lane. A row of four stands at 5.9, 4.35, 2.8 and 1.25 on either
// side, which leaves a gap of 2.5 in the middle.
constexpr float kOutermostBot = 5.9f;
constexpr Vec2 kBotSpacing{1.55f, 2};

// In the order in which the runners reach them. The last row, at 48, lies past the finish line.
constexpr std::array kCheckPointsZ{14.0f, 22.0f, 30.0f, 38.0f, kFinishZ + 2};
/// Far enough from the fences for the widest trap.
constexpr std::array kPresetPointsX{-4.9f, -1.6f, 1.6f, 4.9f};

constexpr float kGuardScale = 1.6f;

/// Twenty chickens in full detail are too many for a frame: only those nearer than the human keep it.
class OneOfTheCrowd final : public Component {
    static constexpr float kDetailReach = 0.5f;

    // Runs once and reaches the meshes the bot has by then; one added later would keep its own
    // detail reach.
    void OnStart() override {
        for (const Ref<MeshRenderer>& part : GetEntity().FindAllInChildren<MeshRenderer>()) {
            part->SetDetailReach(kDetailReach);
        }
    }
};

PlayerBase& AddHuman(Entity& root) {
    const RoundKit::Character human = RoundKit::AddHuman(root, {.position = kHumanStart});
    // The camera hangs on a child of the human and so goes along with it.
    RoundKit::AddCamera(human.entity.AddChild("orbit", {.position = kOrbitCenter}), kView);
    AddShieldBubble(human.entity);
    // The pointer is a child of the heading, so turning the heading swings the pointer with it.
    Entity& heading = human.entity.AddChild("camera direction");
    return human.entity.Add<Universal3rdPersonPlayerController>({.cameraDirection = heading,
                                                                 .directionPointer = heading.AddChild("pointer"),
                                                                 .moveSpeed = kHumanSpeed,
                                                                 .smokeRunFX = human.dust});
}

std::vector<Ref<PlayerBase>> AddBots(Entity& root) {
    std::vector<Ref<PlayerBase>> bots;
    float z = 0;
    for (const int count : kBotsInRow) {
        // Steps back before placing, so the rows stand at -2, -4 and -6 and no bot starts on the
        // line. The human follows at -8.4.
        z -= kBotSpacing.y;
        for (int column = 0; column < count; ++column) {
            for (const float side : {-1.0f, 1.0f}) {
                const Vec3 place{side * (kOutermostBot - column * kBotSpacing.x), 0, z};
                const RoundKit::Character bot = RoundKit::AddBot(root, {.position = place});
                // The dust comes with the character and is handed on to the behaviour.
                bots.emplace_back(bot.entity.Add<BotBehavior>(bot.dust));
                bot.entity.Add<OneOfTheCrowd>();
            }
        }
    }
    return bots;
}

MapManager& AddTrack(Entity& root) {
    Entity& track = root.AddChild("track");
    std::vector<Ref<CheckPoint>> checkPoints;
    for (const float z : kCheckPointsZ) {
        Entity& row = track.AddChild("checkpoint", {.position = {0, 0, z}});
        std::vector<Ref<Entity>> points;
        // The outermost points are at 4.9. The saw's rail, 4 wide, then ends at 6.9, inside the
        // lane's edge at 7.5.
        for (const float x : kPresetPointsX) {
            points.emplace_back(row.AddChild("point", {.position = {x, 0, 0}}));
        }
        checkPoints.emplace_back(row.Add<CheckPoint>(std::move(points)));
    }
    // The builders are handed over as functions, so no trap exists yet when the track is made.
    return track.Add<MapManager>(
        {.checkPointList = std::move(checkPoints), .trapsPrefab = {BuildBomb, BuildSaw, BuildSpike, BuildLazerWall}});
}

FinishLine& AddFinishLine(Entity& root) {
    Entity& line = root.AddChild("finish line", {.position = {0, 0, kFinishZ}});
    line.SetTag(TagHelper::FINISH_LINE);
    // The trigger covers the full width of the lane from 1 to 2 behind the line, so a runner has
    // crossed the paint before touching it. The lane goes on to 4 behind the line, which leaves
    // room to get there.
    line.Add<BoxCollider>({.size = {kLaneWidth, 4, 1}, .center = {0, 2, 1.5f}, .trigger = true});
    return line.Add<FinishLine>();
}

void AddGuards(Entity& root) {
    // The posts lie at 51.5 and 53, between the end of the lane at 50 and the doll at 57. The half
    // turn makes the guards face the runners.
    const auto post = [](float x, float behindFinish) {
        return Pose{.position = {x, 0, kFinishZ + behindFinish}, .euler = {0, 180, 0}, .scale = Vec3{kGuardScale}};
    };
    RoundKit::AddGuards(root, {post(-4.2f, 7), post(4.2f, 7), post(-6.2f, 5.5f), post(6.2f, 5.5f)});
}

}

MiniGameController& BuildGame(Entity& root) {
    AddStage(root);
    AddGuards(root);
    RoundKit::AddPosterCamera(root, kPosterView);
    AddScreens(root);

    PlayerBase& human = AddHuman(root);
    std::vector<Ref<PlayerBase>> runners = AddBots(root);
    // The human belongs to the living players too and heads the list, followed by the 20 bots.
    runners.insert(runners.begin(), human);
    // The members are evaluated in the order written, so the finish line, the doll and the track
    // are built before the controller that refers to them.
    return root.Add<GreenLightRedLightController>(
        {.round = MiniGameController::Setup{.player = human, .playersAlive = runners},
         .finishLine = AddFinishLine(root),
         .doll = AddDoll(root, kDollPlace),
         .mapManager = AddTrack(root)});
}

}
