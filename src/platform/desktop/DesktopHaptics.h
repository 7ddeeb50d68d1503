#pragma once

#include "engine/core/System.h"
#include "platform/Haptics.h"

/// Rumbles the first connected haptic device that can, and does nothing without one. Only the host with a window
/// installs it, so that tests and tools shake nobody's gamepad.
class DesktopHaptics final : public System, public Haptics {
public:
    DesktopHaptics();
    ~DesktopHaptics() override;

    void Play(HapticPreset preset) override;

private:
    struct Motor;

    bool _started;
    std::unique_ptr<Motor> _motor;
};
