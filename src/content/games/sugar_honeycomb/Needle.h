#pragma once

class Entity;

namespace MiniGame::SugarHoneycomb {

class NeedleController;

/// A pin with a bead for a head. Its point reaches from `Honeycomb::kNeedleZ` down to the candy.
NeedleController& AddNeedle(Entity& candy);

}
