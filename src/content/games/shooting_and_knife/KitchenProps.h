#pragma once

#include "content/scenery/Prop.h"

namespace MiniGame::ShootingAndKnife {

// Things on a kitchen table, on which a chicken is as tall as a mug. Each is measured across, and then up.

/// 1.5 by 1.5, without its handle.
Scenery::Prop Mug(Color glaze);
/// 1.4 by 1.7.
Scenery::Prop JamJar(Color jam);
/// 2.2 by 1.7.
Scenery::Prop Cake();
/// A block 2.4 wide, 1.2 deep and 1.4 tall.
Scenery::Prop Cheese();
/// Square, 1.3 by 2.2.
Scenery::Prop MilkCarton();
/// 1.5 by 1.5.
Scenery::Prop Fruit(Color peel);
/// 1.2 by 0.5.
Scenery::Prop Doughnut(Color icing);
/// Lying shut with its spine to -z: 3 wide, 2 deep and 0.55 thick.
Scenery::Prop Book(Color cover);
/// Standing: 3 wide, 1.1 deep and 4 tall. The name is in capitals.
Scenery::Prop Packet(Color card, std::string_view name);
/// 4.4 across, with a fried egg and sausages.
Scenery::Prop BreakfastPlate();
/// 3.2 by 2.8, without its spout and handle.
Scenery::Prop Teapot();
/// 1.4 by 2.6. It is a lamp.
Scenery::Prop Candle();

}
