#pragma once

#include "minigame/controls/ForceBarBase.h"

namespace MiniGame::SugarHoneycomb {

/// A force bar whose line the left Control key stops and starts.
class ForceBar final : public ForceBarBase {
public:
    using ForceBarBase::ForceBarBase;

private:
    void OnFrame() override;
};

}
