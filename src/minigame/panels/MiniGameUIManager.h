#pragma once

#include "foundation/ui/PanelRegistry.h"

namespace MiniGame {

/// The registry of the panels inside the running game's template.
class MiniGameUIManager final : public PanelRegistry<MiniGameUIManager> {};

}
