#pragma once

#include "foundation/core/TagHelper.h"
#include "minigame/players/PlayerBase.h"

namespace MiniGame::TheFloorIsLava {

/// The human or bot that `entity` is the root of, or null.
inline PlayerBase* FindRunner(const Entity& entity) {
    const bool tagged = entity.HasTag(TagHelper::PLAYER) || entity.HasTag(TagHelper::OTHER_PLAYER);
    return tagged ? entity.Find<PlayerBase>() : nullptr;
}

}
