#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Template.h"

namespace MiniGame::TheFloorIsLava {

/// A trigger over the lava that makes a splash where a runner enters it.
class FXWaterLava final : public Component, public ContactListener {
public:
    explicit FXWaterLava(Template<> fxWater) : _fxWater(std::move(fxWater)) {}

private:
    void OnTriggerEnter(Collider& other) override;

    Template<> _fxWater;
};

}
