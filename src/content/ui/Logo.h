#pragma once

#include "content/ui/Widgets.h"

namespace Kit {

/// The game's title, gently bobbing (920 by 560).
Entity& AddLogo(Entity& parent, const Place& place);

}
