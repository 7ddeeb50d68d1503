/*
 * Lets one guarded UI action run at a time, using a flag that both guards share.
 */
#include "foundation/ui/UIHelper.h"

#include "engine/core/AppLocal.h"
#include "engine/core/Log.h"
#include "foundation/settings/HapticManager.h"
#include "foundation/sound/SoundManager.h"

namespace UIHelper {
namespace {

AppLocal<bool> canInteractUI{true};

}

bool SingleInteractUI(const std::function<void()>& callback) {
    if (!*canInteractUI) {
        return false;
    }
    *canInteractUI = false;
    if (callback) {
        // `Guarded` keeps an exception inside, so the flag is always raised again afterwards.
        Guarded(callback);
    }
    *canInteractUI = true;
    return true;
}

bool SingleInteractUIWithEffect(const std::function<void()>& callback) {
    // The effect runs inside the guard, so a refused click is silent, while an empty callback
    // still gets its sound and buzz.
    return SingleInteractUI([&callback] {
        PlayButtonSFXAndHaptic();
        if (callback) {
            callback();
        }
    });
}

void PlayButtonSFXAndHaptic() {
    SoundManager::PlayAudio(SoundType::Button);
    HapticManager::Vibrate(HapticPreset::LightImpact);
}

}
