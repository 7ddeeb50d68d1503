#include "content/games/shooting_and_knife/Fighters.h"

#include "content/effects/Effects.h"
#include "content/games/shooting_and_knife/Arena.h"
#include "content/games/shooting_and_knife/Armoury.h"
#include "content/games/shooting_and_knife/BeastClips.h"
#include "content/games/shooting_and_knife/BeastModel.h"
#include "content/games/shooting_and_knife/Indicators.h"
#include "content/games/shooting_and_knife/Projectiles.h"
#include "content/games/shooting_and_knife/Screens.h"
#include "content/games/shooting_and_knife/Weapons.h"
#include "content/round/Cameras.h"
#include "content/round/Characters.h"
#include "content/round/CloseUp.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/cameras/CameraFollow.h"
#include "minigames/shooting_and_knife/BotController.h"
#include "minigames/shooting_and_knife/BotMoveController.h"
#include "minigames/shooting_and_knife/Player.h"
#include "minigames/shooting_and_knife/PlayerActionController.h"
#include "minigames/shooting_and_knife/PlayerMoveController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

/// Larger than life, to be read from as far away as the camera must be.
constexpr float kFighterScale = 1.22f;
constexpr float kHumanHealth = 100, kHumanSpeed = 4.2f, kHumanRange = 7;
constexpr float kChickenBarHeight = 2.2f;
/// Above the health bar, and small enough to hide no projectile.
constexpr RoundKit::MarkerLook kMarker{.lift = 0.6f, .scale = 0.62f};

constexpr float kFieldOfView = 45;
/// How far over the joystick the human's feet stand at the start where the screen has room: its ring stays clear.
constexpr float kOverJoystick = 40;
/// The view follows this share of the human's moves. The whole arena stays in sight wherever the view goes, and the
/// farther it goes the farther back it stands, so it follows a little along the arena and none across it, which the
/// screen spans from wall to wall.
constexpr Vec3 kViewShare{0, 0, 0.25f};
/// Steep enough to look over the cover.
constexpr RoundKit::CloseUp::Shot kWinShot{.pitch = 32, .width = 5.4f, .clearance = 0.5f},
    kLossShot{.pitch = kViewPitch, .width = 8.5f};

/// Seconds after the win: time for the last enemy to fall.
constexpr float kClearingDelay = 0.55f;

constexpr float kEnemyAcceleration = 20;
/// Strolls are a matter of chance, so one enemy keeps its post, straight ahead of the human, and beats one who never
/// moves: a chicken by shooting from beyond the human's range, a beast by being roused within it and outlasting
/// the free weapon.
constexpr float kChickenSentryDistance = kHumanRange + 0.5f, kBeastSentryDistance = kHumanRange - 0.4f;
/// The same in every layout, for the poster camera.
constexpr std::array<Vec2, 3> kBackRank{{{-1.75f, 7.3f}, {1.75f, 7.3f}, {0, 8.2f}}};
constexpr float kStrollRange = 8;

struct Traits {
    float health, damage;
    /// Seconds between attacks.
    float cooldown;
    float range, walkSpeed;
};

struct Gunner {
    int weapon;
    float projectileSpeed;
    Traits traits;
};

constexpr Gunner kRookie{0, 0.6f, {90, 15, 1.7f, 6.4f, 1.9f}};
constexpr Gunner kSentry{0, 0.6f, {90, 15, 1.7f, kChickenSentryDistance + 0.5f, 1.9f}};
constexpr Gunner kMarksman{1, 0.75f, {90, 16, 1.8f, 6.5f, 2.2f}};
constexpr Gunner kHeavy{2, 0.52f, {130, 20, 2.3f, 6.2f, 1.6f}};
constexpr Gunner kSprayer{BotActionController::kFanGun, 0.48f, {130, 9, 2.4f, 6.2f, 1.7f}};
constexpr std::array kGunners{kSentry, kRookie, kRookie, kMarksman, kHeavy, kSprayer};

struct Beast {
    std::string_view name;
    const BeastShape& (*shape)();
    const CharacterClips& (*clips)();
    Color chips;
    float height;
    Traits traits;
};

/// Of a beast's health bar, above its head.
constexpr float kBeastBarLift = 0.45f;
constexpr Beast kFox{"fox", FoxShape, FoxClips, Color::Hex(0xFF8A35), 2, {90, 12, 1, 1.6f, 3}};
constexpr Beast kKettle{"kettle", KettleShape, KettleClips, Color::Hex(0x5FE0E6), 1.75f, {130, 16, 1.2f, 1.8f, 2.4f}};
constexpr Beast kGolem{"golem", GolemShape, GolemClips, Color::Hex(0xD98AEB), 2.35f, {270, 35, 1.6f, 2, 1.8f}};
constexpr std::array kBeasts{kGolem, kKettle, kFox, kKettle, kFox, kGolem};

/// Fighters go where their agent takes them; their bodies are there to be hit.
NavAgent& AddAgent(Entity& fighter, const NavAgent::Setup& setup) {
    auto& body = fighter.Get<Rigidbody>();
    body.SetUseGravity(false);
    body.SetFrozenPosition(kAllAxes);
    return fighter.Add<NavAgent>(setup);
}

/// The bars go when the round is over, out of the close-up, and come back with a revive.
Fighter::Setup Vitals(Entity& fighter, float health, float barHeight, PoolTemplate hitEffect) {
    Entity& bar = fighter.AddChild("health", {.position = kUp * barHeight});
    EventManager::OnGameOver.Subscribe(bar, [&bar] { bar.SetActive(false); });
    EventManager::OnPlayerRevive.Subscribe(bar, [&bar] { bar.SetActive(true); });
    return {
        .health = health, .healthBarPrefab = BuildHealthBar, .pointHealth = bar, .fxHitBlood = std::move(hitEffect)};
}

/// Where the fighters may be: the floor within the walls, widened by as much as the human's health bar overhangs a
/// fighter who stands against a side wall, and up to the top of the tallest bar.
Bounds Battlefield(Variant variant) {
    const float barHeight =
        variant.beasts ? std::ranges::max(kBeasts, {}, &Beast::height).height + kBeastBarLift : kChickenBarHeight;
    const Vec2 bar = HealthBarReach() * kFighterScale;
    const float overhang = bar.x - kFighterClearance;
    return {.min = {kField.min.x - overhang, 0, kField.min.y},
            .max = {kField.max.x + overhang, barHeight * kFighterScale + bar.y, kField.max.y}};
}

Camera& AddFollowingCamera(Entity& root, Entity& human, Variant variant) {
    // Only the heading is given: the follow finds the place.
    const Vec3 back = Euler(kViewPitch, 0, 0) * -kForward;
    Camera& camera =
        RoundKit::AddCamera(root, {.from = kHumanStart + back, .at = kHumanStart, .fieldOfView = kFieldOfView});
    camera.GetEntity().Add<CameraFollow>(
        {.target = human,
         .share = kViewShare,
         .stiffness = 6,
         .inSight = Battlefield(variant),
         .coveredBelow = RoundKit::ShareCoveredUpTo(kFightJoystickTop + kOverJoystick)});
    RoundKit::AddCloseUp(root, human, {.win = kWinShot, .loss = kLossShot});
    return camera;
}

/// The fallen would lie between the winner and the camera, so they go up in a puff.
void ClearAwayOnWin(Entity& enemy) {
    EventManager::OnGameWin.Subscribe(enemy, [&enemy] {
        Tween::After(enemy, kClearingDelay, [&enemy] {
            Effects::AddDustPuff(*enemy.Parent(), Effects::OnceAt(enemy.LocalPosition(), kFighterScale));
            enemy.SetActive(false);
        });
    });
}

struct Post {
    Vec2 at;
    float wanderRange = kStrollRange;
};

/// Completes `bot` with a way of walking and of attacking.
BotActionController& AddMind(const RoundKit::Character& enemy, const Post& post, const Traits& traits,
                             BotController::Setup bot) {
    Entity& entity = enemy.entity;
    auto& action = entity.Add<BotActionController>({.interval = std::vector(Guns().size(), traits.cooldown),
                                                    .rangeAttack = traits.range,
                                                    .bulletPrefab = Pellet(Side::Enemy),
                                                    .throwGameObjectPrefabs = ThrownThings(Side::Enemy)});
    bot.botActionController = action;
    bot.botMoveController = entity.Add<BotMoveController>(
        {.wanderRange = post.wanderRange,
         .nav = AddAgent(entity,
                         {.speed = traits.walkSpeed, .acceleration = kEnemyAcceleration, .radius = kFighterClearance}),
         .fxRun = enemy.dust});
    entity.Add<BotController>(std::move(bot));
    return action;
}

BotActionController& MakeGunner(const RoundKit::Character& enemy, const Post& post, const Gunner& gunner, bool guns) {
    // One thrown thing stands in for the gun's whole fan.
    const float damage = gunner.traits.damage * (!guns && gunner.weapon == BotActionController::kFanGun ? 2.0f : 1.0f);
    auto& action = AddMind(enemy, post, gunner.traits,
                           {.fighter = Vitals(enemy.entity, gunner.traits.health, kChickenBarHeight, FeatherBurst()),
                            .weapon = {gunner.weapon, damage, gunner.projectileSpeed}});
    enemy.entity.Add<Armoury>(guns);
    return action;
}

BotActionController& MakeBeast(const RoundKit::Character& enemy, const Post& post, const Beast& beast) {
    BuildBeastModel(enemy.entity.AddChild(std::string(beast.name)), beast.shape(), beast.clips());
    return AddMind(enemy, post, beast.traits,
                   {.fighter = Vitals(enemy.entity, beast.traits.health, beast.height + kBeastBarLift,
                                      ChipBurst(beast.name, beast.chips)),
                    .botMode = BotMode::Melee,
                    .isLoadSkin = false,
                    .weapon = {.damage = beast.traits.damage}});
}

}

PlayerBase& AddHuman(Entity& root, Variant variant, Joystick& joystick) {
    const RoundKit::Character human =
        RoundKit::AddHuman(root, {.position = kHumanStart, .scale = Vec3{kFighterScale}}, /*mass=*/1, kMarker);
    Entity& entity = human.entity;
    AddAgent(entity, {.avoidOthers = false});

    Player::Setup setup{.fighter = Vitals(entity, kHumanHealth, kChickenBarHeight, FeatherBurst())};
    CharacterActionController::Setup attack{.rangeAttack = kHumanRange,
                                            .bulletPrefab = Pellet(Side::Human),
                                            .throwGameObjectPrefabs = ThrownThings(Side::Human)};
    for (const WeaponKind& weapon : variant.guns ? Guns() : Throwables()) {
        setup.damageGun.push_back(weapon.damage);
        setup.speedBulletGun.push_back(weapon.speed);
        attack.interval.push_back(weapon.cooldown);
    }
    setup.playerMove = entity.Add<PlayerMoveController>({.joystick = joystick,
                                                         .cameraMain = AddFollowingCamera(root, entity, variant),
                                                         .moveSpeed = kHumanSpeed,
                                                         .fxRun = human.dust});
    setup.playerAction = entity.Add<PlayerActionController>(std::move(attack));
    auto& player = entity.Add<Player>(std::move(setup));
    entity.Add<Armoury>(variant.guns);
    return player;
}

MapController::Setup AddEnemies(Entity& map, Variant variant, const Flanks& flanks) {
    const float sentryDistance = variant.beasts ? kBeastSentryDistance : kChickenSentryDistance;
    const Post sentry{.at = GroundPoint(kHumanStart + kForward * sentryDistance), .wanderRange = 0};
    const std::array<Post, 6> posts{{sentry, {flanks[0]}, {flanks[1]}, {kBackRank[0]}, {kBackRank[1]}, {kBackRank[2]}}};
    MapController::Setup enemies;
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const Post& post = posts.at(i);
        const Pose pose{.position = OnGround(post.at), .euler = {0, 180, 0}, .scale = Vec3{kFighterScale}};
        const RoundKit::Character enemy = variant.beasts ? RoundKit::AddBeast(map, pose) : RoundKit::AddBot(map, pose);
        enemies.bot.emplace_back(variant.beasts ? MakeBeast(enemy, post, kBeasts.at(i))
                                                : MakeGunner(enemy, post, kGunners.at(i), variant.guns));
        enemies.circleTargets.emplace_back(AddTargetRing(enemy.entity, variant.beasts ? 1 : 0.85f));
        ClearAwayOnWin(enemy.entity);
    }
    return enemies;
}

}
