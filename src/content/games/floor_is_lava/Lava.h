#pragma once

#include "engine/scene/Entity.h"

class MeshBuilder;

namespace MiniGame::TheFloorIsLava {

/// The deadly, flowing lake under the whole course.
void AddLava(Entity& root);
/// Bubbles and embers around `parent`, which is at the height of the floor and moves with the view.
void AddLavaAmbience(Entity& parent);

/// The bright edge that the lava has around a round or a rectangular thing at the mesh's origin.
void AddShore(MeshBuilder& mesh, float radius);
void AddShore(MeshBuilder& mesh, Vec2 size);

}
