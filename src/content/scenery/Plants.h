#pragma once

#include "content/scenery/Colors.h"
#include "content/scenery/Prop.h"

namespace Scenery {

enum class Foliage { Green, Lime, Blossom, Autumn, Apples };

/// 4.7 tall and 4 across.
Prop Tree(Foliage foliage = Foliage::Green);
/// 5.5 tall and 3.4 across.
Prop Pine();
Prop SnowyPine();
/// 1 tall and 2 across.
Prop Bush(Foliage foliage = Foliage::Green);
/// A clump of three, 0.5 tall.
Prop Flowers(Color petals = Colors::kCream);
Prop GrassTuft(Color color = Palette::kGrass);
/// 2 tall.
Prop Sunflower();
/// 0.8 tall and 1.6 across.
Prop Rock(Color color = Colors::kStone);

}
