#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Scenery {

/// Keeps its entity turning, swaying or bobbing about the place that it starts in, on game time.
class Motion final : public Component {
public:
    struct Setup {
        /// Degrees a second about each of its own axes.
        Vec3 spin;
        /// How far it swings each way: in degrees, and in its parent's space.
        Vec3 sway, bob;
        /// Of one swing there and back, in seconds.
        float period = 3;
        /// The part of a period that it starts at.
        float phase = 0;
    };

    explicit Motion(const Setup& setup) : _setup(setup) {}

private:
    void OnStart() override;
    void OnFrame() override;

    Setup _setup;
    Vec3 _restPosition, _turned;
    Quat _restRotation;
};

}
