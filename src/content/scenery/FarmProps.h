#pragma once

#include "content/scenery/Colors.h"
#include "content/scenery/Prop.h"

#include <string_view>

namespace Scenery {

inline constexpr Vec3 kHayBaleSize{1.6f, 0.8f, 0.9f};

Prop HayBale();
/// Three bales, one on two.
Prop HayStack();
/// On its side, 1.6 tall.
Prop RoundBale();
/// A cube of 1.
Prop Crate(Color wood = Colors::kPlank);
/// 1.2 tall and 1 across.
Prop Barrel(Color wood = Palette::kWood);
/// 0.7 tall and 1 across.
Prop Pumpkin();
/// A snow hen, 1.9 tall.
Prop SnowHen();
/// 2.2 tall, pointing to +x. The text is in capitals, at most about 7.
Prop Signpost(std::string_view text = "FAIR", Color board = Colors::kYellow);

}
