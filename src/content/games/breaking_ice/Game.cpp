#include "content/games/breaking_ice/Game.h"

#include "content/games/breaking_ice/Floe.h"
#include "content/games/breaking_ice/Pond.h"
#include "content/games/breaking_ice/Screens.h"
#include "content/games/breaking_ice/Stage.h"
#include "content/games/breaking_ice/Swimmer.h"
#include "content/round/RoundKit.h"
#include "minigame/players/UniversalTopDownPlayerController.h"
#include "minigames/breaking_ice/BotBehavior.h"
#include "minigames/breaking_ice/BreakingIceController.h"
#include "minigames/breaking_ice/MapController.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kRoundTime = 60;
constexpr float kHumanSpeed = 3.7f, kBotSpeed = 3.2f;
/// Enough to stand its ground: a passing bot must not shove it into a hole.
constexpr float kHumanMass = 100;
/// The middle of a cube, between the hint and the revive's countdown on the screen.
constexpr Vec3 kHumanStart{-kCubeSize / 2, 0, -2 * kCubeSize};
constexpr int kBots = 9;
/// The radii of the oval that the bots start on.
constexpr Vec2 kBotOval{3, 4.7f};
constexpr Vec3 kFacingCamera{0, 180, 0};
constexpr RoundKit::View kView{.from = {0, 18.8f, -23.6f}, .at = {0, 0, -1.9f}, .fieldOfView = 38};
constexpr RoundKit::View kPosterView{.from = {-1.2f, 4.2f, -7.6f}, .at = {-0.3f, 0.8f, -0.6f}, .fieldOfView = 35};

/// The human steers in its own space, so only its skin may be turned.
class SkinFacesCamera final : public Component {
    void OnStart() override { GetEntity().Get<PlayerBase>().Anim().GetEntity().SetRotation(Euler(kFacingCamera)); }
};

/// On a short screen the joystick reaches higher, and higher still on a banner: the camera then looks further down.
void KeepFloeAboveJoystick(Camera& camera) {
    const float covered = RoundKit::ShareCoveredUpTo(RoundKit::kJoystickTop);
    const Vec3 edge = camera.GetEntity().WorldToLocal({0, 0, -kFloeSize.y / 2});
    const float wanted = std::atan((2 * covered - 1) * std::tan(Radians(camera.FieldOfView()) / 2));
    const float tilt = Degrees(std::max(wanted - std::atan(edge.y / edge.z), 0.0f));
    camera.GetEntity().SetRotation(camera.GetEntity().Rotation() * Euler(tilt, 0, 0));
}

PlayerBase& AddHuman(Entity& root) {
    using Human = UniversalTopDownPlayerController;
    const RoundKit::Character human = RoundKit::AddHuman(root, {.position = kHumanStart}, kHumanMass);
    human.entity.Add<SkinFacesCamera>();
    return human.entity.Add<Human>(
        {.moveSpeed = kHumanSpeed, .smokeRunFX = human.dust, .deadType = Human::DeadType::Fall});
}

PlayerBase& AddBot(Entity& root, int index) {
    const float angle = kTau * index / kBots;
    const Vec3 position = OnGround(kBotOval * Vec2{std::sin(angle), std::cos(angle)});
    const RoundKit::Character bot = RoundKit::AddBot(root, {.position = position, .euler = kFacingCamera});
    return bot.entity.Add<BotBehavior>({.speed = kBotSpeed, .smokeRunFX = bot.dust});
}

}

MiniGameController& BuildGame(Entity& root) {
    RoundKit::AddPosterCamera(root, kPosterView);
    KeepFloeAboveJoystick(RoundKit::AddCamera(root, kView));
    AddStage(root);
    AddScreens(root);

    PlayerBase& human = AddHuman(root);
    std::vector<Ref<PlayerBase>> players{human};
    for (int i = 0; i < kBots; ++i) {
        players.emplace_back(AddBot(root, i));
    }
    AddPond(root, players);
    AddSwimmer(root, human);
    RoundKit::AddCloseUp(root, human.GetEntity(),
                         {.win = {.pitch = 28, .width = 4.8f}, .loss = {.pitch = 78, .width = 5}});
    return root.Add<BreakingIceController>(
        {.round = MiniGameController::Setup{.player = human, .playersAlive = players, .gameTime = kRoundTime},
         .mapController = AddFloe(root)});
}

}
