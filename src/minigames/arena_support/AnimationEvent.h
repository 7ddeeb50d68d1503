#pragma once

#include "engine/scene/Component.h"

/// Passes on the moments at which attack clips let go. It sits on a model's root, beside its `ClipPlayer`.
class AnimationEvent final : public Component {
public:
    Signal<> ACTIONSHOOT, ACTIONTHROW, ACTIONATTACK;

    void RaiseActionShoot() const { ACTIONSHOOT(); }
    void RaiseActionThrow() const { ACTIONTHROW(); }
    void RaiseActionAttackMelee() const { ACTIONATTACK(); }

private:
    void OnCreate() override;
};
