#pragma once

#include "engine/scene/Component.h"
#include "home/GameTileFace.h"

namespace Home {

/// A tile of the game list.
class MiniGameUIItem final : public Component {
public:
    explicit MiniGameUIItem(const GameTileFace& face) : _face(face) {}

    /// Also names the entity "game_" + the entry's mode. The entry must outlive the tile.
    void SetupUI(const MiniGameInfo& gameInfoSO);
    /// Plays the game, after an interstitial.
    void OnClickMe();

private:
    void Play();

    const MiniGameInfo* _gameInfoSO = nullptr;
    GameTileFace _face;
};

}
