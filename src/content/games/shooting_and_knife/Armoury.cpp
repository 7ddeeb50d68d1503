/*
 * Arms a fighter when it is created, with either the guns or the throwables. The weapons hang
 * inactive from a grip on the model's hold bone, and ActiveItemGame receives them in their order
 * in the set. An AnimationEvent on the model relays shots to the muzzle flashes and throws to the
 * grip.
 */
#include "content/games/shooting_and_knife/Armoury.h"

#include "content/characters/ChickenShape.h"
#include "content/characters/WeaponMotions.h"
#include "content/effects/Effects.h"
#include "content/games/shooting_and_knife/Weapons.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tween.h"
#include "minigame/players/ActiveItemGame.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/arena_support/AnimationEvent.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr float kEmptyWingSeconds = 0.2f, kRegrowSeconds = 0.15f;

std::vector<Ref<Entity>> AddWeapons(Entity& grip, const WeaponSet& kinds) {
    std::vector<Ref<Entity>> weapons;
    for (const WeaponKind& kind : kinds) {
        Entity& weapon = grip.AddChild(std::string(kind.picture));
        weapon.SetActive(false);
        weapon.Add<MeshRenderer>({.mesh = kind.mesh});
        weapons.emplace_back(weapon);
    }
    return weapons;
}

void AddMuzzleFlashes(const std::vector<Ref<Entity>>& guns, AnimationEvent& relay) {
    for (std::size_t i = 0; i < guns.size(); ++i) {
        // Flashes are matched to guns by index, so the gun styles must be in the order of Guns();
        // at() throws if there are too few.
        ParticleEmitter& flash =
            Effects::AddMuzzleFlash(*guns[i], {.position = Chicken::kGunStyles.at(i).muzzle, .scale = 0.8f});
        relay.ACTIONSHOOT.Subscribe(flash, [&flash] {
            // All the guns hear each shot, but only the flash of an active gun plays.
            if (flash.IsActiveAndEnabled()) {
                flash.Play();
            }
        });
    }
}

}

void Armoury::OnCreate() {
    Entity& model = GetEntity().Get<PlayerBase>().Anim().GetEntity();
    Entity& grip = model.FindChild(Chicken::Bone::kHold)->AddChild("grip");
    auto& relay = model.Add<AnimationEvent>();
    if (_guns) {
        const std::vector<Ref<Entity>> guns = AddWeapons(grip, Guns());
        AddMuzzleFlashes(guns, relay);
        model.Add<ActiveItemGame>({.arrayGun = guns});
    } else {
        model.Add<ActiveItemGame>({.arrayThrow = AddWeapons(grip, Throwables())});
        relay.ACTIONTHROW.Subscribe(grip, [&grip] {
            // Shrinks the grip and not the weapon, so it works for whichever one is held. It stays
            // tiny for 0.2 seconds and is back at full size after 0.35.
            grip.SetLocalScale(0.01f);
            Tween::Scale(grip, 1, kRegrowSeconds).SetDelay(kEmptyWingSeconds).SetEase(Ease::OutBack);
        });
    }
}

}
