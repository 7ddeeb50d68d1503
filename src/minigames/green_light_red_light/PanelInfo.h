#pragma once

#include "engine/render/Sprite.h"
#include "minigame/panels/PanelInfoBase.h"

class Image;

namespace MiniGame::GreenLightRedLight {

/// The heads-up bar with the hint and the light indicator, which blinks until the first light.
class PanelInfo final : public PanelInfoBase {
public:
    struct Setup {
        PanelInfoBase::Setup headsUp;
        Ref<Entity> tutorial;
        Ref<Image> lightColor;
        /// Shown during a red light.
        Ref<Entity> warning;
        Sprite greenLight, redLight;
        /// Fills as a green light runs out.
        Ref<Image> greenLightCoolDown;
    };
    explicit PanelInfo(const Setup& setup) : PanelInfoBase(setup.headsUp), _parts(setup) {}

private:
    void OnCreate() override;
    void OnEnable() override;
    Routine IE_Blink();
    void OnGreenLightShow(float seconds);
    void OnRedLightShow();

    Setup _parts;
};

}
