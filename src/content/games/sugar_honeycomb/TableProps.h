#pragma once

#include "content/scenery/Prop.h"

namespace MiniGame::SugarHoneycomb {

inline constexpr float kTinRadius = 2.9f;
/// Of its floor, above the table.
inline constexpr float kTinFloor = 0.14f;

Scenery::Prop Tin();
/// Lying top up, painted with a honeycomb.
Scenery::Prop TinLid();
Scenery::Prop HoneyPot();
/// Along x, with a spoonful of syrup.
Scenery::Prop Spoon();
Scenery::Prop SugarCubes();
/// On its saucer.
Scenery::Prop Teacup();
/// In a twisted wrapper, along x.
Scenery::Prop Sweet(Color color);
/// Lying along x.
Scenery::Prop Lollipop(Color color);
/// A flower's head, lying face up.
Scenery::Prop Daisy();

}
