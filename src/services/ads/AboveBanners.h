#pragma once

#include "engine/scene/Component.h"

/// Keeps the bottom edge of its rectangle, which is stretched over the safe area, above whatever banner is showing.
/// Whatever is anchored to that edge moves with it.
class AboveBanners final : public Component {
private:
    void OnEnable() override;
    void OnLateFrame() override;
    void SetInset(float inset);

    float _inset = 0;
};
