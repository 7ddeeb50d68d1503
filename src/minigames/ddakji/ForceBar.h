/*
 * The shared force bar under this game's own type, unchanged.
 */
#pragma once

#include "minigame/controls/ForceBarBase.h"

namespace MiniGame::DdakjiOnePaper {

class ForceBar final : public ForceBarBase {
public:
    using ForceBarBase::ForceBarBase;
};

}
