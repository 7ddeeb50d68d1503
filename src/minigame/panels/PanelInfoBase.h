#pragma once

#include "foundation/ui/UIPanelBase.h"

#include <string>

class Label;

namespace MiniGame {

class PlayerBase;

/// The base of a game's heads-up panel: the time and the players left, among whom a revived human counts again.
/// Overrides of its steps call the base.
class PanelInfoBase : public UIPanelBase {
public:
    struct Setup {
        Ref<Label> timeRemainTxt;
        /// May be empty: the count is not kept then.
        Ref<Label> playerCountTxt;
    };

    /// "01:05" for 65 seconds.
    static std::string FormatTime(float seconds);

protected:
    explicit PanelInfoBase(const Setup& setup);

    void OnStart() override;
    void OnEnable() override;
    virtual void OnUpdateTimeRemain(float newTime);
    virtual void OnPlayerEliminate(PlayerBase& player);
    void ShowPlayerCount();

    Ref<Label> _timeRemainTxt, _playerCountTxt;
    int _totalPlayer = 0, _currentPlayer = 0;

private:
    void RecountPlayers();
};

}
