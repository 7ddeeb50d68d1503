#pragma once

#include "foundation/ui/UIPanelBase.h"

class Label;

namespace MiniGame {

/// The countdown after a revive. It runs on real time, and keeps the round paused while it shows.
class PanelRevive final : public UIPanelBase {
public:
    explicit PanelRevive(Ref<Label> countDownTmp) : _countDownTmp(countDownTmp) {}

    using UIPanelBase::Show;
    /// Counts from `time` down to 0. The latest callback given is called when it closes.
    void Show(int time, Action onCloseCallback);

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine IE_CountDown(int time);

    Ref<Label> _countDownTmp;
    Action _onCloseCallback;
};

}
