#pragma once

#include "content/characters/Face.h"
#include "content/characters/Figure.h"
#include "engine/scene/Entity.h"

namespace Chicken {

/// The entities of a chicken that others build on. Good until the end of the frame.
struct Rig {
    Entity& rig;
    Entity& body;
    Entity& head;
    Entity& hold;
    Face& face;
};

/// Builds a chicken's bones, meshes, face and shadow under `parent`. Any clip from `Animate` can move it.
Rig AddRig(Entity& parent, const Parts& parts);

}
