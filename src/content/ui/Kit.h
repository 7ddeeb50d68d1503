#pragma once

// All that a screen is built from:
//
//     Entity& screen = Kit::AddScreen(scene);
//     const Kit::Dialog pause = Kit::AddDialog(screen, "pause panel", {.title = "Paused", .size = {820, 700}});
//     Kit::AddText(pause.card, At::Top(0, -190), "Catch your breath", Kit::kBodyText);
//     Button& resume = Kit::AddButton(pause.card, "continue", At::Bottom(0, 150), {"Continue", Icon::Play});

#include "content/ui/Buttons.h"
#include "content/ui/Flourishes.h"
#include "content/ui/Gauges.h"
#include "content/ui/Palette.h"
#include "content/ui/Panels.h"
#include "content/ui/Widgets.h"
