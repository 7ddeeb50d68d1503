/*
 * Runs one build function on a fine and a coarse builder; if it adds nothing when coarse, the prop
 * has no distant mesh.
 */
#include "content/scenery/Prop.h"

#include "engine/render/MeshBuilder.h"

namespace Scenery {

namespace {

constexpr float kFineDetail = 0.65f, kCoarseDetail = 0.4f;

}

Prop MakeProp(Vec2 footprint, const std::function<void(MeshBuilder&, bool)>& build) {
    MeshBuilder fine(kFineDetail), coarse(kCoarseDetail);
    build(fine, true);
    build(coarse, false);
    return {fine.Build(), coarse.TriangleCount() > 0 ? coarse.Build() : nullptr, footprint};
}

}
