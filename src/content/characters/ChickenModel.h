#pragma once

#include "content/characters/Figure.h"
#include "foundation/characters/CharacterAnimController.h"

namespace Chicken {

/// The name of the stars that circle a fallen chicken's head.
inline constexpr const char* kDizzyStars = "DizzyStars";

/// Makes `root` a skin model: the rig, its clips, its ragdoll and a `PointCharacter`.
CharacterAnimController& BuildModel(Entity& root, const Parts& parts);

}
