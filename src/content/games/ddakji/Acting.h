#pragma once

#include "minigame/players/PlayerBase.h"

namespace MiniGame::DdakjiOnePaper {

/// What the two chickens do for show: the human holds its tile and leaps to throw it, and the rival gloats or despairs.
class Acting final : public Component {
public:
    struct Setup {
        Ref<PlayerBase> human, rival;
        /// Shown until one of the others is.
        Ref<Entity> heldTile;
        std::vector<Ref<Entity>> thrownTiles;
    };

    explicit Acting(Setup setup) : _setup(std::move(setup)) {}

private:
    void OnEnable() override;
    void OnLateFrame() override;

    Routine IE_Leap() const;

    Setup _setup;
};

}
