#pragma once

#include "content/games/shooting_and_knife/BeastShapes.h"
#include "foundation/characters/CharacterAnimController.h"

namespace MiniGame::ShootingAndKnife {

/// Makes `root` a beast's model: its bones, clips and ragdoll, and the relay of its blows.
CharacterAnimController& BuildBeastModel(Entity& root, const BeastShape& shape, const CharacterClips& clips);

}
