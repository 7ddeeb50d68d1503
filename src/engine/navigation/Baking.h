#pragma once

#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavMesh.h"

#include <vector>

namespace Navigation {

/// The surface of a convex solid, three corners a triangle.
using Surface = std::vector<Vec3>;

/// The mesh of what can be walked on among `solids`; null when nothing can. Each set of solids and setup is baked
/// once a launch, and copied after.
MeshPtr Bake(const std::vector<Surface>& solids, const NavMesh::Setup& setup);

}
