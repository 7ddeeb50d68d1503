/*
 * Moves an entity about the pose that it starts in: spin adds up, while one sine drives both sway
 * and bob.
 */
#include "content/scenery/Motion.h"

#include "engine/core/Time.h"
#include "engine/scene/Entity.h"

namespace Scenery {

void Motion::OnStart() {
    _restPosition = GetEntity().LocalPosition();
    _restRotation = GetEntity().LocalRotation();
}

void Motion::OnFrame() {
    // Wrapping the angles here and the phase below keeps the numbers small, so long runs don't
    // lose precision.
    _turned = glm::mod(_turned + _setup.spin * Time::Delta(), 360.0f);
    _setup.phase = glm::fract(_setup.phase + Time::Delta() / _setup.period);
    const float swing = std::sin(_setup.phase * kTau);
    // Position and rotation are set afresh from the rest pose, so moving the entity by other means
    // after the start has no lasting effect.
    GetEntity().SetLocalPosition(_restPosition + _setup.bob * swing);
    GetEntity().SetLocalRotation(_restRotation * Euler(_turned + _setup.sway * swing));
}

}
