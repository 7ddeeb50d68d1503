#pragma once

#include "engine/scene/Component.h"

/// Survives scene switches until it first sees two fingers; then it turns multi-touch off and destroys its entity.
/// It also goes when anything else turns multi-touch off.
class DisableMultitouch final : public Component {
private:
    void OnCreate() override;
    void OnFrame() override;
};
