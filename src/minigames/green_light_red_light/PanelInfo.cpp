/*
 * Mirrors the doll's lights on the panel. A blinking routine runs from creation until the first
 * green light stops it; from then on the signals set the sprite, the warning and the cooldown
 * image. The hint shows on enabling and goes when the game starts.
 */
#include "minigames/green_light_red_light/PanelInfo.h"

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "foundation/core/MiniGameEventManager.h"
#include "minigames/green_light_red_light/EventManager.h"

namespace MiniGame::GreenLightRedLight {

void PanelInfo::OnCreate() {
    StartRoutine(IE_Blink());
}

void PanelInfo::OnEnable() {
    PanelInfoBase::OnEnable();
    Listen(EventManager::OnGreenLightShow, &PanelInfo::OnGreenLightShow);
    Listen(EventManager::OnRedLightShow, &PanelInfo::OnRedLightShow);
    Listen(MiniGame::EventManager::OnGameStart, [this] { _parts.tutorial->SetActive(false); });
    _parts.tutorial->SetActive(true);
}

Routine PanelInfo::IE_Blink() {
    for (bool green = true;; green = !green) {
        _parts.lightColor->SetSprite(green ? _parts.greenLight : _parts.redLight);
        co_await Seconds(1);
    }
}

void PanelInfo::OnGreenLightShow(float seconds) {
    // The blinking loop has no end of its own and would keep overwriting the sprite.
    StopRoutines();
    _parts.warning->SetActive(false);
    _parts.lightColor->SetSprite(_parts.greenLight);

    const Ref<Image> coolDown = _parts.greenLightCoolDown;
    coolDown->SetEnabled(true);
    coolDown->SetFillAmount(0);
    // A fill left over from a green light that was cut short would compete with the new one.
    Tween::KillAll(*coolDown);
    Tween::To(coolDown, &Image::FillAmount, &Image::SetFillAmount, 1.0f, seconds).SetEase(Ease::Linear);
}

void PanelInfo::OnRedLightShow() {
    _parts.lightColor->SetSprite(_parts.redLight);
    _parts.warning->SetActive(true);
    _parts.greenLightCoolDown->SetEnabled(false);
}

}
