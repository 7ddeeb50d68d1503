#pragma once

#include "engine/scene/Template.h"

namespace MiniGame {

/// A handful of coins that pop up and fly to the coin counter, on game time.
class CoinEffect final : public Component {
public:
    struct Setup {
        /// One coin, inactive.
        Template<> coinPrefab;
        int coinSpawn = 15;
        /// Coins start up to 0.35 of this from the start point; it is in the units of the space that they fly in.
        float scatterUnit = 1;
    };
    explicit CoinEffect(Setup setup) : _setup(std::move(setup)) {}

    void AnimCoins(const Entity& startPos, const Entity& endPos) { AnimCoins(startPos.Position(), endPos.Position()); }
    void AnimCoins(Vec3 positionStart, Vec3 positionEnd);

private:
    void OnCreate() override;
    Entity& AddCoin();
    Entity& TakeCoin();

    Setup _setup;
    std::vector<Ref<Entity>> _coinList;
};

}
