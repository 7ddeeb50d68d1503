#pragma once

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "foundation/settings/ToggleSoundHapticBase.h"

#include <array>

class Image;
class RectTransform;

/// A switch with a sliding knob. Each pair of values is for on, then off.
class ToggleSoundHapticButton final : public ToggleSoundHapticBase {
public:
    struct Setup {
        TypeToogle type = TypeToogle::TooggleMusic;
        Ref<RectTransform> handle;
        /// The knob's anchored x.
        Vec2 posScrollOnOff;
        Ref<Image> imgBG, imgHandle;
        std::array<Ref<Entity>, 2> txtOnOff;
        std::array<Sprite, 2> sprHandleOnOffs;
    };
    explicit ToggleSoundHapticButton(Setup setup) : ToggleSoundHapticBase(setup.type), _setup(std::move(setup)) {}

    void UpdateUI(bool isAnimate) override;

private:
    Setup _setup;
};
