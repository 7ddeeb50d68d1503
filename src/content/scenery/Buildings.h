#pragma once

#include "content/scenery/Colors.h"
#include "content/scenery/Prop.h"

#include <string_view>

namespace Scenery {

/// Round and striped, 7 across and 6.5 tall.
Prop Tent(Color stripes = Colors::kRed);
/// A stall with prizes under an awning, 3.6 wide, 2.4 deep and 4 tall; its counter is 1 high. The sign is in capitals.
Prop Booth(Color stripes = Colors::kBlue, std::string_view sign = "EGGS");
/// 8 wide, 9 deep and 7.5 tall.
Prop Barn(Color walls = Colors::kRed);
/// 4 across and 11 tall.
Prop Silo(Color roof = Colors::kBlue);
/// A hen house on legs, 2.8 wide and 3.3 tall.
Prop Coop(Color walls = Colors::kTeal);

}
