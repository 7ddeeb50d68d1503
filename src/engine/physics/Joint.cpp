/*
 * Holds a link only while enabled: enabling builds it from the setup, disabling destroys it.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/simulation/Link.h"

Joint::Joint(const Setup& setup) : _setup(setup) {}

Joint::~Joint() = default;

void Joint::OnEnable() {
    _link = std::make_unique<Simulation::Link>(GetEntity(), _setup);
}

void Joint::OnDisable() {
    _link.reset();
}
