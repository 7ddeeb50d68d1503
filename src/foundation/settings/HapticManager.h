#pragma once

#include "platform/Haptics.h"

/// The game's way to the device's vibration, which is on at launch.
namespace HapticManager {

void SetHaptic(bool isOn);
/// Plays nothing while haptics are off.
void Vibrate(HapticPreset preset);

}
