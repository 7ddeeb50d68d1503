#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Template.h"

namespace MiniGame::TugOfWar {

struct Rope {
    /// In one piece, with the marker in its middle.
    Entity& drawn;
    /// The same rope as a chain of bodies, tied to the two ends. It lies where the drawn one does.
    Template<Entity> physical;
    /// The knots, which rest on the decks.
    Rigidbody& myEnd;
    Rigidbody& enemyEnd;
};

/// Along the z axis of `parent`, whose origin is at the height of the decks.
Rope AddRope(Entity& parent);

}
