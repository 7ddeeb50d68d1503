#pragma once

#include "foundation/ui/UIPanelBase.h"

namespace MiniGame {

/// What the win and lose panels share: their two corner buttons, and the ways on to another round.
class ResultPanel : public UIPanelBase {
public:
    void OnClickSetting();
    void OnClickHome();

protected:
    /// Starts the next game behind this panel, which then hides; with no game left, the scene goes.
    void GoOnToNextGame();
    /// Blocks touches while a new round settles behind this panel, and until the panel has hidden.
    void HideOverNewRound(TimeBase base);
};

}
