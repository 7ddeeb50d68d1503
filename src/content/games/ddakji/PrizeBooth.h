#pragma once

#include "content/scenery/Stage.h"

namespace MiniGame::DdakjiOnePaper {

/// Shelves of toy chicks, cups and eggs under an awning and a lit sign: 5.6 wide and 5 tall. `front` is the middle of
/// the foot of its counter.
void AddPrizeBooth(Scenery::Stage& stage, Vec3 front);

}
