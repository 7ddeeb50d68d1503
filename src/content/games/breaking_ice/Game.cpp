#include "content/games/breaking_ice/Game.h"

#include "content/games/breaking_ice/Floe.h"
#include "content/games/breaking_ice/Pond.h"
#include "content/games/breaking_ice/Screens.h"
#include "content/games/breaking_ice/Stage.h"
#include "content/round/RoundKit.h"
#include "minigame/players/UniversalTopDownPlayerController.h"
#include "minigames/breaking_ice/BotBehavior.h"
#include "minigames/breaking_ice/BreakingIceController.h"
#include "minigames/breaking_ice/MapController.h"

namespace MiniGame::BreakingIce {
namespace {

constexpr float kRoundTime = 60;
constexpr float kHumanSpeed = 4.2f, kBotSpeed = 3.6f;
/// Enough to stand its ground: a passing bot must not shove it into a hole.
constexpr float kHumanMass = 100;
/// The middle of a cube.
constexpr Vec3 kHumanStart{-kCubeSize / 2, 0, 0};
constexpr int kBots = 9;
/// The radii of the oval that the bots start on.
constexpr Vec2 kBotOval{3.6f, 5.6f};
constexpr Vec3 kFacingCamera{0, 180, 0};
constexpr RoundKit::View kView{.from = {0, 23.3f, -24.7f}, .at = {0, 0, -1.6f}, .fieldOfView = 41};
constexpr RoundKit::View kPosterView{.from = {-1.2f, 5.2f, -6.2f}, .at = {-0.4f, 0.5f, 1.6f}, .fieldOfView = 42};

/// The human steers in its own space, so only its skin may be turned.
class SkinFacesCamera final : public Component {
    void OnStart() override { GetEntity().Get<PlayerBase>().Anim().GetEntity().SetRotation(Euler(kFacingCamera)); }
};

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
    RoundKit::AddUnfittedCamera(root, kView);
    AddStage(root);
    AddScreens(root);

    PlayerBase& human = AddHuman(root);
    std::vector<Ref<PlayerBase>> players{human};
    for (int i = 0; i < kBots; ++i) {
        players.emplace_back(AddBot(root, i));
    }
    AddPond(root, players);
    return root.Add<BreakingIceController>(
        {.round = MiniGameController::Setup{.player = human, .playersAlive = players, .gameTime = kRoundTime},
         .mapController = AddFloe(root)});
}

}
