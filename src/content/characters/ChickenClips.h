#pragma once

#include "foundation/characters/CharacterAnimCollection.h"

namespace Chicken {

/// The clip table that all skins share.
const CharacterClips& Clips();

}
