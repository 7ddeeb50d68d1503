#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

namespace Scenery {

/// A child that shows a mesh: for whatever moves, hides or changes on its own, and so cannot be a `Prop`.
inline Entity& AddPart(Entity& parent, std::string name, MeshPtr mesh, const Pose& pose = {}, Material material = {}) {
    Entity& part = parent.AddChild(std::move(name), pose);
    part.Add<MeshRenderer>({.mesh = std::move(mesh), .material = std::move(material)});
    return part;
}

}
