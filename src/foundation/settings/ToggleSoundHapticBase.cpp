#include "foundation/settings/ToggleSoundHapticBase.h"

#include "foundation/settings/HapticManager.h"
#include "foundation/sound/SoundManager.h"

void ToggleSoundHapticBase::ClickMe() {
    _isOn = !_isOn;
    UpdateUI(true);
    StoredSwitch::Store(_type, _isOn);
    StoredSwitch::Apply(_type, _isOn);
    // Last, so that the tap's own feedback already obeys the switch.
    HapticManager::Vibrate(HapticPreset::LightImpact);
    SoundManager::PlayAudio(SoundType::Button);
}

void ToggleSoundHapticBase::OnStart() {
    _isOn = StoredSwitch::IsOn(_type);
    UpdateUI(false);
}
