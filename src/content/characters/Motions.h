#pragma once

#include "content/characters/Stance.h"

/// The chickens' repertoire. Each is a `Motion`; `ChickenClips` gives them their lengths.
namespace Chicken::Motions {

// At rest. These loops begin and end at ease, so that any can follow any other.
Stance Breathe(float t);
Stance LookAround(float t);
Stance Peck(float t);
Stance Ruffle(float t);

// On the move. A loop is two steps.
Stance Scurry(float t);
Stance Flail(float t);
Stance Dash(float t);
/// Wings out, as on a beam. `lean` runs from -1 (toppling to its left) to 1.
Stance Tiptoe(float t, float lean);

// In the air.
Stance CrouchAndLeap(float t);
Stance Leap(float t);
Stance Land(float t);
Stance Plummet(float t);

// Dances, all loops.
Stance FlapDance(float t);
Stance SpinDance(float t);
Stance DiscoDance(float t);
Stance CanCan(float t);

// Frozen on the spot, trembling.
Stance Flamingo(float t);
Stance StarPose(float t);
Stance MidStride(float t);
Stance Cower(float t);
Stance Hero(float t);

// Efforts.
/// With the rope on its right.
Stance Tug(float t);
/// With the right foot.
Stance Kick(float t);

/// Sitting in a heap.
Stance KnockedOut(float t);

}
