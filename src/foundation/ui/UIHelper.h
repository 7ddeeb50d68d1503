#pragma once

#include <functional>

/// The guard that panel buttons go through; gameplay controls do not.
namespace UIHelper {

/// Runs `callback` now, unless this is called from inside another guarded action, and answers whether it ran.
/// An exception from it is logged as a fault and goes no further.
bool SingleInteractUI(const std::function<void()>& callback);
/// The same, after the click's sound and buzz.
bool SingleInteractUIWithEffect(const std::function<void()>& callback);

void PlayButtonSFXAndHaptic();

}
