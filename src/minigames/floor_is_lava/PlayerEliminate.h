#pragma once

#include "engine/scene/Component.h"

#include <vector>

class CharacterAnimController;
class Rigidbody;

namespace MiniGame::TheFloorIsLava {

/// While enabled, sinks its runner into the lava, and deactivates it in the end. It starts disabled.
class PlayerEliminate final : public Component {
    void OnAttach() override { SetEnabled(false); }
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    Ref<CharacterAnimController> _anim;
    float _sinkTime = 0;
    Ref<Rigidbody> _rb;
    std::vector<Ref<Rigidbody>> _limbs;
};

}
