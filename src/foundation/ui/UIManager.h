#pragma once

#include "foundation/ui/PanelRegistry.h"

/// The registry of the current scene's panels.
class UIManager final : public PanelRegistry<UIManager> {};
