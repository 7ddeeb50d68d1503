#pragma once

#include "content/ui/Kit.h"

namespace MiniGame {
class ResultPanel;
}

/// What the win and lose panels share: a hidden panel whose wall covers the round, and the two corner buttons.
struct ResultScreen {
    ResultScreen(Entity& screen, std::string name, Color wall);

    /// Adds the corner buttons, over all that is there; the home button shows for as long as `homeParent` does.
    void AddCornerButtons(MiniGame::ResultPanel& rules, Entity& homeParent) const;

    Entity& panel;
};
