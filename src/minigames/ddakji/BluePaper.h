#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Entity.h"

namespace MiniGame::DdakjiOnePaper {

/// The tile that is thrown on a miss. It sits beside its body, on an entity that starts active and that it hides.
class BluePaper final : public Component, public ContactListener {
public:
    /// Shows it, and sends it off towards a point in the world.
    void Throw(Vec3 at);
    /// Hidden again, where it started.
    void ResetPaper();

private:
    void OnCreate() override;
    void OnContactEnter(const Contact& contact) override;

    Vec3 _defaultPos;
    Quat _defaultRotate;
    Ref<Rigidbody> _rb;
    bool _isHitTarget = false;
    bool _isPlayedSFX = false;
};

}
