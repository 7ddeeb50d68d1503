#pragma once

#include "services/overlays/PanelNoInternet.h"

/// It starts hidden. Its button is "wifi_settings".
PanelNoInternet& AddNoConnectionOverlay(Entity& root);
