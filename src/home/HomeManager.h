#pragma once

#include "foundation/core/Singleton.h"

#include <map>

class CharacterAnimController;
class SkinInfo;

namespace Home {

/// Prepares each visit to the home scene: its music, a clean slate after a game, and the loading overlay.
class HomeManager final : public Singleton<HomeManager> {
public:
    struct Setup {
        Ref<Entity> playerSpawnPos;
    };
    explicit HomeManager(const Setup& setup) : _playerSpawnPos(setup.playerSpawnPos) {}

    /// Does nothing: the chickens of the home screen are scenery.
    void DisplaySkin(const SkinInfo& /*skin*/) {}

private:
    void OnAwake() override;
    void OnStart() override;

    Ref<Entity> _playerSpawnPos;
    std::map<int, Ref<CharacterAnimController>> _characterPool;
    Ref<CharacterAnimController> _onScreenPlayer;
};

}
