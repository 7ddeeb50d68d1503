#include "content/games/tug_of_war/Game.h"

#include "content/characters/ChickenShape.h"
#include "content/games/tug_of_war/Measures.h"
#include "content/games/tug_of_war/Rope.h"
#include "content/games/tug_of_war/Screens.h"
#include "content/games/tug_of_war/Stage.h"
#include "content/games/tug_of_war/TeamEffects.h"
#include "content/round/CloseUp.h"
#include "content/round/RoundKit.h"
#include "minigames/tug_of_war/CharacterBehavior.h"
#include "minigames/tug_of_war/FinishLine.h"
#include "minigames/tug_of_war/GroupPlayer.h"
#include "minigames/tug_of_war/TugOfWarController.h"
#include "minigames/tug_of_war/VirtualCameraScaleFOV.h"

namespace MiniGame::TugOfWar {
namespace {

constexpr float kRoundTime = 30;
/// Whole teams are even at 3.2 taps a second, and three against five at 5.3.
constexpr float kMyForce = 0.1f, kEnemyForce = 0.16f;

/// From behind the human's wagon and a little to its left, so that the wagons stack up the screen and the human's team
/// pulls down and to the right, as the tension bar does. The lens is the narrowest with both wagons whole on every
/// screen. It stays put, but for a tilt while the banners lift the controls: all that moves, moves on the wagons.
constexpr RoundKit::View kView{.from = {-8, 21.5f, -38.2f}, .at = {-5.9f, 16.7f, -29.7f}, .fieldOfView = 27.8f};
constexpr RoundKit::View kPosterView{.from = {-4.6f, 6, -0.2f}, .at = {0.4f, 2.4f, 4.6f}, .fieldOfView = 40};
/// Each waits for the last of the losers to drop.
constexpr RoundKit::CloseUp::Shot kWinShot{
    .pitch = 17, .width = 6.8f, .yaw = 52, .shift = {0, 0, 1.9f}, .delay = 0.7f, .follows = true};
constexpr RoundKit::CloseUp::Shot kMudShot{
    .pitch = 40, .width = 5.2f, .yaw = 80, .shift = {0, 1, 0}, .delay = 0.1f, .follows = true};

/// Turns +x towards the human's side.
constexpr Vec3 kAlongRope{0, 90, 0};
/// How far from its grip a member waits.
constexpr float kWaitingGap = 0.15f;

/// Members stand in a file behind the rope, so that all face the camera, each in a place whose +z points at the rope.
CharacterBehavior& AddMember(Entity& team, const Side& side, int index) {
    const Vec3 position{Chicken::kRopeGrip.x + CharacterBehavior::kGripZ, 0,
                        side.sign * (kFrontMember + index * kMemberSpacing)};
    Entity& place = team.AddChild("place", {position, {0, -90, 0}});
    const Pose pose{{0, 0, CharacterBehavior::kGripZ - kWaitingGap}, {0, side.isMine ? 90.0f : -90.0f, 0}};
    const bool isHuman = side.isMine && index == kTeamSize - 1;
    const RoundKit::Character member = isHuman ? RoundKit::AddHuman(place, pose) : RoundKit::AddBot(place, pose);
    return member.entity.Add<CharacterBehavior>(!side.isMine);
}

GroupPlayer& AddTeam(Entity& rig, const Side& side, Rigidbody& ropeEnd) {
    Entity& team = rig.AddChild("team");
    std::vector<Ref<CharacterBehavior>> members;
    for (int i = 0; i < kTeamSize; ++i) {
        members.emplace_back(AddMember(team, side, i));
    }
    return team.Add<GroupPlayer>({.isMySide = side.isMine,
                                  .players = std::move(members),
                                  .ropeConnect = ropeEnd,
                                  .force = side.isMine ? kMyForce : kEnemyForce});
}

/// It reaches further on the enemy's side. They skid over the last of their deck and drop short, while the human's team
/// flies far, so that both land where the near wagon does not hide them.
BoxCollider& AddDeadZone(Entity& field) {
    constexpr float kInset = RoundKit::kCharacterRadius;
    Entity& zone = field.AddChild("dead zone", {.position = {-kInset / 2, 0, 0}});
    zone.SetTag(TagHelper::DEAD_ZONE);
    return zone.Add<BoxCollider>({.size = {2 * kEdge - kInset, 12, 12}, .trigger = true});
}

void AddFinishLine(Entity& root, const Side& side) {
    constexpr float kDepth = 3;
    Entity& line = root.AddChild("finish line", {.position = {0, kDeckHeight, side.sign * kFinishDistance}});
    line.Add<BoxCollider>({.size = {kDeckWidth, 4, kDepth}, .center = {0, 0, side.sign * kDepth / 2}, .trigger = true});
    line.Add<FinishLine>(side.isMine);
}

/// Answers the round's camera.
Camera& AddCameras(Entity& root) {
    Camera& camera = RoundKit::AddUnfittedCamera(root, kView);
    camera.GetEntity().Add<VirtualCameraScaleFOV>();
    RoundKit::AddPosterCamera(root, kPosterView);
    return camera;
}

/// A round that ends on time keeps the wide view, which has the guards in it.
void AddEndShots(TugOfWarController& controller) {
    const auto aTeamFell = [&controller] {
        return controller.PlayerGroup().Members().empty() || controller.EnemyGroup().Members().empty();
    };
    RoundKit::AddCloseUp(controller.GetEntity(), controller.Player()->GetEntity(), {.win = kWinShot, .loss = kMudShot},
                         aTeamFell);
}

}

MiniGameController& BuildGame(Entity& root) {
    AddStage(root);
    RoundKit::AddGuards(root, {kGuardPosts.begin(), kGuardPosts.end()});
    AddFinishLine(root, kMySide);
    AddFinishLine(root, kEnemySide);

    Entity& field = root.AddChild("field", {kUp * kDeckHeight, kAlongRope});
    Entity& battle = field.AddChild("battle");
    // Turned back, so that what the battle point carries is laid out along z like the stage.
    Entity& rig = battle.AddChild("rig", {.euler = -kAlongRope});
    const Rope rope = AddRope(rig);
    GroupPlayer& myTeam = AddTeam(rig, kMySide, rope.myEnd);
    GroupPlayer& enemyTeam = AddTeam(rig, kEnemySide, rope.enemyEnd);
    Camera& camera = AddCameras(root);

    auto& controller = root.Add<TugOfWarController>({.round = {.player = myTeam.Members().back(),
                                                               .playersAlive = rig.FindAllInChildren<PlayerBase>(),
                                                               .gameTime = kRoundTime},
                                                     .battle = battle,
                                                     .playerGroup = myTeam,
                                                     .enemyGroup = enemyTeam,
                                                     .ropeReal = rope.physical,
                                                     .ropeFake = rope.drawn});
    AddEndShots(controller);
    AddTeamEffects(controller);
    AddScreens(controller, AddDeadZone(field), camera);
    return controller;
}

}
