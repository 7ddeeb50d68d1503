/*
 * Keeps one flag that gates every vibration; the platform is asked to play only if it has haptics
 * at all.
 */
#include "foundation/settings/HapticManager.h"

#include "engine/core/AppLocal.h"
#include "platform/Platform.h"

namespace HapticManager {
namespace {

AppLocal<bool> switchedOff;

}

void SetHaptic(bool isOn) {
    *switchedOff = !isOn;
}

void Vibrate(HapticPreset preset) {
    if (!*switchedOff && Platform::Has<Haptics>()) {
        Platform::Get<Haptics>().Play(preset);
    }
}

}
