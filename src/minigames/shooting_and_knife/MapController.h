#pragma once

#include "minigames/shooting_and_knife/BotActionController.h"

namespace MiniGame::ShootingAndKnife {

/// The root of one arena, with its enemies.
class MapController final : public Component {
public:
    struct Setup {
        std::vector<Ref<BotActionController>> bot;
        /// Entry i is under enemy i.
        std::vector<Ref<CircleTarget>> circleTargets;
    };
    explicit MapController(Setup setup) : _setup(std::move(setup)) {}

    std::vector<Ref<PlayerBase>> Bot() const;
    const std::vector<Ref<CircleTarget>>& CircleTargets() const { return _setup.circleTargets; }
    /// Makes `player` every enemy's only target.
    void InitInfo(PlayerBase& player) const;

private:
    Setup _setup;
};

}
