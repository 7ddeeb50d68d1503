/*
 * Assembles a whole round: scenery, start platform, dead zone, cameras and screens first, then the
 * human and the bots, and at last the controller that ties them together. The human and the bots
 * go through the same jumper set-up and differ only in their behaviour component. Scenery and
 * physics are separate here: the silos that are seen come from the stage, while the platforms that
 * carry the players are invisible cylinders at the same places. Both take their positions from the
 * layout, so a change there moves them together.
 */
#include "content/games/hopscotch/Game.h"

#include "content/effects/Effects.h"
#include "content/games/hopscotch/Bridge.h"
#include "content/games/hopscotch/Layout.h"
#include "content/games/hopscotch/Screens.h"
#include "content/games/hopscotch/Stage.h"
#include "content/round/CloseUp.h"
#include "content/round/RoundKit.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigames/hopscotch/BotManager.h"
#include "minigames/hopscotch/DeadZone.h"
#include "minigames/hopscotch/FinishLine.h"
#include "minigames/hopscotch/HopscotchController.h"
#include "minigames/hopscotch/PlayerController.h"

namespace MiniGame::Hopscotch {
namespace {

constexpr float kGameTime = 45;
constexpr RoundKit::View kView{.from = {0, 11.5f, -11.4f}, .at = {0, 0, 5.4f}, .fieldOfView = 59};
constexpr RoundKit::CloseUp::Shot kWinShot{.pitch = 18, .width = 5.6f, .shift = {0, 0.4f, 0}};
// The yaw serves twice: for the camera of the fall shot, and with half a turn added for the way a
// fallen player is turned.
constexpr float kFallYaw = 83, kFallTurnTime = 0.4f;
/// From the side, where neither silo is in the way.
constexpr RoundKit::CloseUp::Shot kFallShot{
    .pitch = 6, .width = 5.2f, .yaw = kFallYaw, .shift = {0, 1.6f, 0}, .follows = true};
/// Flapping slows a fall enough for it to be seen.
constexpr float kAirDrag = 2.2f;
constexpr RoundKit::View kPosterView{.from = {-0.6f, 3.9f, 8}, .at = {0.3f, 1.1f, 1.2f}, .fieldOfView = 42};
// The start silo has its middle at z = -4.4 and its edge at z = 0, so the human waits 2.3 behind
// the edge and jumps from 0.8 behind it.
constexpr Vec3 kHumanStart{0, 0, -2.3f};
constexpr Vec3 kJumpPosition{0, 0, -0.8f};
/// In turn order.
constexpr Vec3 kBotStarts[]{{-2, 0, -2.1f}, {2, 0, -2.1f}, {-2, 0, -4.6f}, {2, 0, -4.6f}, {0, 0, -5}};
/// From the middle of the finish silo.
constexpr Vec3 kBotEnds[]{{0, 0, -0.4f}, {-1.6f, 0, -0.1f}, {1.6f, 0, -0.1f}, {-0.8f, 0, 1.2f}, {0.8f, 0, 1.2f}};
constexpr float kDeadZoneTop = -1;
constexpr std::string_view kJumperLayer = "Bridge Jumper";

/// Raises dust on a pane that holds, and leaves feathers above one that does not.
class LandingEffects final : public Component, public ContactListener {
public:
    LandingEffects(Ref<ParticleEmitter> dust, Ref<ParticleEmitter> feathers) : _dust(dust), _feathers(feathers) {}

private:
    void OnContactEnter(const Contact& contact) override {
        if (contact.OtherEntity().HasTag(TagHelper::WALKABLE)) {
            _dust->Play();
        }
    }

    // The collider is not looked at, so any other trigger that a jumper enters raises feathers
    // too.
    void OnTriggerEnter(Collider&) override { _feathers->Play(); }

    Ref<ParticleEmitter> _dust, _feathers;
};

// Turns a plain character into a jumper. The layer set here is the one that BuildGame tells the
// physics to ignore against itself, so a player without it would collide with the others.
template <class Behavior>
Behavior& MakeJumper(const RoundKit::Character& character) {
    Entity& entity = character.entity;
    entity.SetLayer(kJumperLayer);
    entity.Get<Rigidbody>().SetDrag(kAirDrag);
    // The agent is added switched off, so it does not steer the body until something enables it.
    entity
        .Add<NavAgent>(
            {.speed = 4, .acceleration = 20, .angularSpeed = 540, .stoppingDistance = 0.1f, .avoidOthers = false})
        .SetEnabled(false);
    entity.Add<LandingEffects>(Effects::AddDustPuff(entity), Effects::AddFeatherPuff(entity, {.position = kUp}));
    return entity.Add<Behavior>(character.dust);
}

// The order of the starts is kept in the list, which goes both to the BotManager and, behind the
// human, into the controller's list of players.
std::vector<Ref<BotBehavior>> AddBots(Entity& root) {
    std::vector<Ref<BotBehavior>> bots;
    for (const Vec3& start : kBotStarts) {
        bots.emplace_back(MakeJumper<BotBehavior>(RoundKit::AddBot(root, {.position = start})));
    }
    root.Add<BotManager>(bots);
    return bots;
}

Entity& AddPlatform(Entity& root, std::string name, Vec3 center) {
    Entity& platform = root.AddChild(std::move(name), {.position = center});
    platform.SetTag(TagHelper::GROUND);
    platform.SetLayer(LayerMaskHelper::GROUND);
    // The cylinder reaches from -1 up to 0, so players stand at the height of the platform's
    // origin.
    platform.Add<CylinderCollider>({.radius = kSiloRadius, .height = 1, .center = {0, -0.5f, 0}});
    return platform;
}

std::vector<Ref<Entity>> AddFinish(Entity& root) {
    Entity& finish = AddPlatform(root, "finish", kFinishSilo);
    finish.Add<FinishLine>();
    std::vector<Ref<Entity>> ends;
    // The ends are children of the platform, so they are relative to its middle: the first, at z =
    // -0.4, lies at 23 - 0.4 = 22.6 in the round.
    for (const Vec3& end : kBotEnds) {
        ends.emplace_back(finish.AddChild("end position", {.position = end}));
    }
    return ends;
}

void AddDeadZone(Entity& root) {
    constexpr Vec3 kSize{40, 10, 80};
    // The centre is set half the height below the top: -1 - 5 = -6, so the zone spans -11 to -1.
    // It starts under the panes and just where the platforms end, and nobody standing on either is
    // inside it.
    Entity& zone = root.AddChild("dead zone", {.position = {0, kDeadZoneTop - kSize.y / 2, kBridgeLength / 2}});
    zone.Add<BoxCollider>({.size = kSize, .trigger = true});
    zone.Add<DeadZone>();
}

/// A time-out keeps the wide view, which shows how far there was still to go.
void AddEndShots(Entity& root, PlayerBase& human) {
    // Holds the human by reference, so the human must last as long as the close-up asks.
    const auto finishedOrFell = [&human] { return human.IsSafe() || !human.IsAlive; };
    RoundKit::AddCloseUp(root, human.GetEntity(), {.win = kWinShot, .loss = kFallShot}, finishedOrFell);
    // Runs for every eliminated player, bots included, and turns each to 83 + 180 = 263 degrees.
    MiniGame::EventManager::OnPlayerEliminate.Subscribe(root, [](PlayerBase& fallen) {
        Tween::Rotate(fallen.GetEntity(), Euler(0, kFallYaw + 180, 0), kFallTurnTime);
    });
}

}

MiniGameController& BuildGame(Entity& root) {
    // Nobody can dodge a jump, so nobody is pushed off a pane by one.
    Physics::IgnoreLayers(kJumperLayer, kJumperLayer);
    AddStage(root);
    AddPlatform(root, "start", kStartSilo).Add<NavMesh>();
    AddDeadZone(root);
    RoundKit::AddCamera(root, kView);
    RoundKit::AddPosterCamera(root, kPosterView);
    AddScreens(root);

    auto& human = MakeJumper<PlayerController>(RoundKit::AddHuman(root, {.position = kHumanStart}));
    AddEndShots(root, human);
    std::vector<Ref<PlayerBase>> players{human};
    std::ranges::copy(AddBots(root), std::back_inserter(players));
    // The braces are evaluated in order, so the bridge, the jump position and the finish all exist
    // before the controller is made.
    return root.Add<HopscotchController>(
        {.round = MiniGameController::Setup{.player = human, .playersAlive = players, .gameTime = kGameTime},
         .bridge = AddBridge(root),
         .jumpPosition = root.AddChild("jump position", {.position = kJumpPosition}),
         .endPositions = AddFinish(root)});
}

}
