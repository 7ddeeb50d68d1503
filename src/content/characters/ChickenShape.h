#pragma once

#include "engine/core/Math.h"

/// The measures that all chickens share. A chicken stands on the origin and faces +z; what comes in pairs is given
/// for its right side (+x).
namespace Chicken {

/// With the comb. Hats add up to half a unit.
inline constexpr float kHeight = 1.65f;

inline constexpr Vec3 kBodyRadii{0.43f, 0.37f, 0.45f};
inline constexpr Vec3 kHeadRadii{0.45f, 0.39f, 0.41f};
inline constexpr Vec3 kBodyCenter{0, 0.53f, 0};
inline constexpr Vec3 kFoot{0.17f, 0, 0.02f};
inline constexpr float kLegLength = 0.3f;

// The joints, from the body's centre.
inline constexpr Vec3 kNeck{0, 0.26f, 0.04f};
inline constexpr Vec3 kShoulder{0.37f, 0.16f, 0.03f};
inline constexpr Vec3 kRump{0, 0.02f, -0.35f};

/// From the neck.
inline constexpr Vec3 kHeadCenter{0, 0.27f, 0.04f};
/// From the shoulder of a wing that hangs straight down.
inline constexpr Vec3 kWingTip{0, -0.38f, 0};

/// Where the rope runs, along z, past a chicken in `TUG_RIGHT`. `TUG_LEFT` is its mirror image.
inline constexpr Vec3 kRopeGrip{0.47f, 0.58f, 0};

/// The names of a chicken's entities.
namespace Bone {
inline constexpr const char* kRig = "Rig";
inline constexpr const char* kBody = "Body";
inline constexpr const char* kHead = "Head";
inline constexpr const char* kFace = "Face";
inline constexpr const char* kTail = "Tail";
inline constexpr const char* kLeftWing = "LeftWing";
inline constexpr const char* kRightWing = "RightWing";
inline constexpr const char* kLeftLeg = "LeftLeg";
inline constexpr const char* kRightLeg = "RightLeg";
/// The tip of the right wing. A weapon goes under it with its grip at the origin: a gun's barrel along +z, the blade
/// of a thing to throw along +y.
inline constexpr const char* kHold = "Hold";
}

/// A point of the right side, on the left.
constexpr Vec3 OnLeft(Vec3 point) {
    return {-point.x, point.y, point.z};
}

}
