#pragma once

#include "services/overlays/LoadingController.h"
#include "services/overlays/LoadingOpenGame.h"
#include "services/overlays/PanelBack2Game.h"

// Three bars under one picture: the title over a meadow with chickens. Each is a template.

LoadingOpenGame& AddFirstLaunchScreen(Entity& root);
/// Both start hidden.
LoadingController& AddLoadingOverlay(Entity& root);
PanelBack2Game& AddBackToGameOverlay(Entity& root);
