#pragma once

#include "minigames/hopscotch/BotBehavior.h"

namespace MiniGame::Hopscotch {

/// From the start of the round on, gives the bots their turns: one jump each, and never onto a step with a bot on it.
class BotManager final : public Component {
public:
    /// In turn order.
    explicit BotManager(std::vector<Ref<BotBehavior>> bots) : _bots(std::move(bots)) {}

private:
    void OnEnable() override;
    Routine IE_TakeTurns();
    Routine IE_Pass();

    std::vector<Ref<BotBehavior>> _bots;
};

}
