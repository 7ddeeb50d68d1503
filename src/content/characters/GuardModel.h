#pragma once

#include "engine/animation/Animator.h"
#include "engine/render/Mesh.h"

struct GuardModel {
    /// On the root. It aims and fires while its bool "Shooting" is true.
    Ref<Animator> animator;
    /// A child of the root that never moves: where the barrel ends as a shot leaves it.
    Ref<Entity> muzzle;
};

/// Makes `root` a stout police rooster with a cork gun: about 2.2 tall, on the origin, facing +z.
GuardModel BuildGuardModel(Entity& root);

/// What the gun fires, flying along +z.
MeshPtr CorkMesh();
