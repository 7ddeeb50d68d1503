/*
 * Hands a game's entry to the tile's face, and adds no state or logic of its own.
 */
#pragma once

#include "engine/scene/Component.h"
#include "home/GameTileFace.h"

namespace Home {

/// A tile of the reveal reel.
class PreviewGameItem final : public Component {
public:
    explicit PreviewGameItem(const GameTileFace& face) : _face(face) {}

    void Init(const MiniGameInfo& gameInfoSO) { _face.Show(gameInfoSO); }

private:
    GameTileFace _face;
};

}
