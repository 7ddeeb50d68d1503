/*
 * Holds a new entity inactive through `_held` until Finish; an assembly that goes while still
 * holding dooms it.
 */
#include "engine/scene/Template.h"

Assembly::Assembly(Entity& parent, const Pose& pose) : _root(parent.AddChild("", pose)) {
    _root._held = true;
    _root.RefreshActivity();
}

Assembly::~Assembly() {
    if (_root._held) {
        _root.Destroy();
    }
}

void Assembly::Finish() {
    _root._held = false;
    _root.RefreshActivity();
}
