/*
 * Picks a mesh from game time alone, so flipbooks of equal period and frame count stay in step.
 */
#include "content/scenery/Flipbook.h"

#include "engine/core/Time.h"
#include "engine/render/RenderQueue.h"
#include "engine/scene/Entity.h"

namespace Scenery {

void Flipbook::Submit(RenderQueue& queue) const {
    const std::size_t count = _setup.frames.size();
    // With 8 frames and a period of 2, time 2.6 gives 10.4, cut to 10, which the modulo below
    // turns into frame 2.
    const auto frame = static_cast<std::size_t>(Time::Game() / _setup.period * static_cast<double>(count));
    queue.AddMesh(*_setup.frames[frame % count], _setup.material, GetEntity().DrawMatrix());
}

}
