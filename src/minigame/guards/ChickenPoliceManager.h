#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace MiniGame {

class ChickenPolice;
class PlayerBase;

/// Shares out the characters to be shot among the round's guards, of which it needs at least one.
class ChickenPoliceManager final : public Component {
public:
    /// Goes to the first free guard, or to any when all are busy.
    static inline Signal<PlayerBase&> OnShootPlayer;

    explicit ChickenPoliceManager(std::vector<Ref<ChickenPolice>> chickens) : _chickens(std::move(chickens)) {}

private:
    void OnEnable() override;
    void ShootPlayer(PlayerBase& player);

    std::vector<Ref<ChickenPolice>> _chickens;
};

}
