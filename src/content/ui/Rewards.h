#pragma once

#include "content/ui/Gauges.h"

namespace Kit {

/// A counter that follows the coin balance (300 by 88).
Counter AddCoinBoard(Entity& parent, const Place& place);
/// Paper that shoots up from both sides of the place and flutters down, each time it becomes active. Real time.
Entity& AddConfetti(Entity& parent, const Place& place);
/// Shows the model of the `SkinRenderer` with its feet on the place, one of its units being `scale` canvas units.
Entity& AddShownSkin(Entity& parent, const Place& place, float scale);

}
