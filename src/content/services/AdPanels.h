#pragma once

#include "engine/ui/Button.h"

/// The frame around the MREC at the bottom of the screen, with its close button "mrec_close" and its controller.
void AddMrecZone(Entity& parent);

struct SubstituteInterstitial {
    Entity& panel;
    Button& close;
};

/// The wall behind a centred MREC. It starts inactive.
SubstituteInterstitial AddSubstituteInterstitial(Entity& parent);
