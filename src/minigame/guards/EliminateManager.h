#pragma once

#include "foundation/core/Singleton.h"

#include <deque>

namespace MiniGame {

class PlayerBase;

/// The round's elimination queue: it eliminates the tagged characters one at a time, and hands each to the guards.
class EliminateManager final : public Singleton<EliminateManager> {
public:
    /// Seconds of game time between two eliminations.
    explicit EliminateManager(float intervalEliminateTime = 0.1f)
        : _intervalEliminateTime(intervalEliminateTime), _coolDownTime(intervalEliminateTime) {}

    /// Ignores a character that is tagged already, or safe.
    void TagPlayer(PlayerBase& player);

private:
    void OnFrame() override;

    std::deque<Ref<PlayerBase>> _taggedPlayers;
    float _intervalEliminateTime;
    float _coolDownTime;
};

}
