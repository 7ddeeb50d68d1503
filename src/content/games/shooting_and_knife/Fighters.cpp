#include "content/games/shooting_and_knife/Fighters.h"

#include "content/games/shooting_and_knife/Armoury.h"
#include "content/games/shooting_and_knife/BeastClips.h"
#include "content/games/shooting_and_knife/BeastModel.h"
#include "content/games/shooting_and_knife/Indicators.h"
#include "content/games/shooting_and_knife/Projectiles.h"
#include "content/games/shooting_and_knife/Weapons.h"
#include "content/round/Cameras.h"
#include "content/round/Characters.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigame/cameras/CameraFollow.h"
#include "minigames/shooting_and_knife/BotController.h"
#include "minigames/shooting_and_knife/BotMoveController.h"
#include "minigames/shooting_and_knife/Player.h"
#include "minigames/shooting_and_knife/PlayerActionController.h"
#include "minigames/shooting_and_knife/PlayerMoveController.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr float kHumanHealth = 100, kHumanSpeed = 4.2f, kHumanRange = 7;
constexpr float kChickenBarHeight = 2.3f;
/// Above the health bar, and small enough to hide no projectile.
constexpr RoundKit::MarkerLook kMarker{.lift = 0.6f, .scale = 0.62f};

constexpr float kViewDistance = 24.5f, kFieldOfView = 45;
/// The camera looks this far ahead of the human's start, and follows this share of its motion.
constexpr float kViewLead = 3.2f;
constexpr Vec3 kViewShare{0.35f, 0, 0.62f};
constexpr float kVictoryZoom = 0.55f, kVictorySeconds = 0.9f;

constexpr float kEnemyAcceleration = 20;
/// An enemy may stroll to within this of the human's start, so that nobody can wait a round out.
constexpr float kStrollShortfall = 0.5f;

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
constexpr Gunner kMarksman{1, 0.75f, {90, 16, 1.8f, 6.5f, 2.2f}};
constexpr Gunner kHeavy{2, 0.52f, {130, 20, 2.3f, 6.2f, 1.6f}};
constexpr Gunner kSprayer{BotActionController::kFanGun, 0.48f, {130, 9, 2.4f, 6.2f, 1.7f}};
constexpr std::array kGunners{kRookie, kRookie, kRookie, kMarksman, kHeavy, kSprayer};

struct Beast {
    std::string_view name;
    const BeastShape& (*shape)();
    const CharacterClips& (*clips)();
    Color chips;
    float height;
    Traits traits;
};

constexpr Beast kFox{"fox", FoxShape, FoxClips, Color::Hex(0xFF8A35), 2, {110, 17, 1, 1.6f, 3}};
constexpr Beast kKettle{"kettle", KettleShape, KettleClips, Color::Hex(0x5FE0E6), 1.75f, {150, 21, 1.2f, 1.8f, 2.4f}};
constexpr Beast kGolem{"golem", GolemShape, GolemClips, Color::Hex(0xD98AEB), 2.35f, {230, 28, 1.6f, 2, 1.8f}};
constexpr std::array kBeasts{kFox, kKettle, kFox, kKettle, kFox, kGolem};

/// Fighters go where their agent takes them; their bodies are there to be hit.
NavAgent& AddAgent(Entity& fighter, const NavAgent::Setup& setup) {
    auto& body = fighter.Get<Rigidbody>();
    body.SetUseGravity(false);
    body.SetFrozenPosition(kAllAxes);
    return fighter.Add<NavAgent>(setup);
}

Fighter::Setup Vitals(Entity& fighter, float health, float barHeight, PoolTemplate hitEffect) {
    return {.health = health,
            .healthBarPrefab = BuildHealthBar,
            .pointHealth = fighter.AddChild("health", {.position = kUp * barHeight}),
            .fxHitBlood = std::move(hitEffect)};
}

Camera& AddFollowingCamera(Entity& root, Entity& human) {
    const Vec3 focus = kHumanStart + kForward * kViewLead;
    const Vec3 back = Euler(kViewPitch, 0, 0) * -kForward * kViewDistance;
    Camera& camera = RoundKit::AddCamera(root, {.from = focus + back, .at = focus, .fieldOfView = kFieldOfView});
    auto& follow = camera.GetEntity().Add<CameraFollow>({.target = human, .share = kViewShare, .stiffness = 6});

    // The winner turns to the camera, which comes in close for the dance.
    EventManager::OnGameWin.Subscribe(human, [&human, back, follow = Ref(follow)] {
        follow->SetEnabled(false);
        Tween::Move(follow->GetEntity(), human.Position() + kUp + back * kVictoryZoom, kVictorySeconds)
            .SetEase(Ease::InOutSine);
        Tween::Rotate(human.Get<PlayerBase>().Anim().GetEntity(), Euler(0, 180, 0), kVictorySeconds / 2);
    });
    return camera;
}

/// Completes `bot` with a way of walking and of attacking.
BotActionController& AddMind(const RoundKit::Character& enemy, const Traits& traits, BotController::Setup bot) {
    Entity& entity = enemy.entity;
    auto& action = entity.Add<BotActionController>({.interval = std::vector(Guns().size(), traits.cooldown),
                                                    .rangeAttack = traits.range,
                                                    .bulletPrefab = Pellet(Side::Enemy),
                                                    .throwGameObjectPrefabs = ThrownThings(Side::Enemy)});
    bot.botActionController = action;
    bot.botMoveController = entity.Add<BotMoveController>(
        {.wanderRange = Distance(entity.LocalPosition(), kHumanStart) - kStrollShortfall,
         .nav = AddAgent(entity,
                         {.speed = traits.walkSpeed, .acceleration = kEnemyAcceleration, .radius = kFighterClearance}),
         .fxRun = enemy.dust});
    entity.Add<BotController>(std::move(bot));
    return action;
}

BotActionController& MakeGunner(const RoundKit::Character& enemy, const Gunner& gunner, bool guns) {
    // One thrown thing stands in for the gun's whole fan.
    const float damage = gunner.traits.damage * (!guns && gunner.weapon == BotActionController::kFanGun ? 2.0f : 1.0f);
    auto& action = AddMind(enemy, gunner.traits,
                           {.fighter = Vitals(enemy.entity, gunner.traits.health, kChickenBarHeight, FeatherBurst()),
                            .weapon = {gunner.weapon, damage, gunner.projectileSpeed}});
    enemy.entity.Add<Armoury>(guns);
    return action;
}

BotActionController& MakeBeast(const RoundKit::Character& enemy, const Beast& beast) {
    BuildBeastModel(enemy.entity.AddChild(std::string(beast.name)), beast.shape(), beast.clips());
    return AddMind(
        enemy, beast.traits,
        {.fighter = Vitals(enemy.entity, beast.traits.health, beast.height + 0.45f, ChipBurst(beast.name, beast.chips)),
         .botMode = BotMode::Melee,
         .isLoadSkin = false,
         .weapon = {.damage = beast.traits.damage}});
}

}

PlayerBase& AddHuman(Entity& root, Variant variant, Joystick& joystick) {
    const RoundKit::Character human = RoundKit::AddHuman(root, {.position = kHumanStart}, /*mass=*/1, kMarker);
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
                                                         .cameraMain = AddFollowingCamera(root, entity),
                                                         .moveSpeed = kHumanSpeed,
                                                         .fxRun = human.dust});
    setup.playerAction = entity.Add<PlayerActionController>(std::move(attack));
    auto& player = entity.Add<Player>(std::move(setup));
    entity.Add<Armoury>(variant.guns);
    return player;
}

MapController::Setup AddEnemies(Entity& map, Variant variant, const Posts& posts) {
    MapController::Setup enemies;
    for (std::size_t i = 0; i < posts.size(); ++i) {
        const Pose pose{.position = OnGround(posts.at(i)), .euler = {0, 180, 0}};
        const RoundKit::Character enemy = variant.beasts ? RoundKit::AddBeast(map, pose) : RoundKit::AddBot(map, pose);
        enemies.bot.emplace_back(variant.beasts ? MakeBeast(enemy, kBeasts.at(i))
                                                : MakeGunner(enemy, kGunners.at(i), variant.guns));
        enemies.circleTargets.emplace_back(AddTargetRing(enemy.entity, variant.beasts ? 1 : 0.85f));
    }
    return enemies;
}

}
