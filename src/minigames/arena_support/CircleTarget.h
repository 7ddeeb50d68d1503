#pragma once

#include "engine/scene/Entity.h"

/// The ring under the enemy that the human would attack.
class CircleTarget final : public Component {
public:
    explicit CircleTarget(Ref<Entity> circleTarget) : _circleTarget(circleTarget) {}

    void Active(bool isShow) const { _circleTarget->SetActive(isShow); }
    bool IsShown() const { return _circleTarget->IsActive(); }

private:
    Ref<Entity> _circleTarget;
};
