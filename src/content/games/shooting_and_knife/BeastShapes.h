#pragma once

#include "engine/render/Mesh.h"

namespace MiniGame::ShootingAndKnife {

/// The meshes of a beast, each about its joint. It stands on the origin and faces +z; what comes in pairs is given for
/// its right side.
struct BeastShape {
    MeshPtr body, head, arm, leg, tail;
    /// The body's centre above the ground.
    float bodyHeight;
    /// From the body's centre.
    Vec3 neck, shoulder, hip, rump;
    /// Of the balls that the body and the head tumble as.
    float bodyRadius, headRadius;
};

const BeastShape& FoxShape();
/// Its head is its leaves.
const BeastShape& GolemShape();
/// Its head is its lid, and its tail its handle.
const BeastShape& KettleShape();

}
