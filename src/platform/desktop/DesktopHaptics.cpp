/*
 * Turns a haptic preset into a rumble strength and length, and plays it on the first device that
 * can rumble. The device is looked for at the first Play rather than at construction, and is kept
 * until a rumble fails to start.
 */
#include "platform/desktop/DesktopHaptics.h"

#include <SDL.h>

namespace {

struct Rumble {
    float strength;
    Uint32 milliseconds;
};

Rumble RumbleOf(HapticPreset preset) {
    switch (preset) {
    case HapticPreset::Selection: return {0.2f, 30};
    case HapticPreset::Success: return {0.5f, 160};
    case HapticPreset::Warning: return {0.7f, 240};
    case HapticPreset::Failure: return {0.9f, 360};
    case HapticPreset::LightImpact: return {0.3f, 40};
    case HapticPreset::MediumImpact: return {0.6f, 80};
    case HapticPreset::HeavyImpact: return {1.0f, 160};
    case HapticPreset::RigidImpact: return {1.0f, 40};
    case HapticPreset::SoftImpact: return {0.3f, 160};
    }
    // Reached only by a value outside the enum, which gives a rumble of no strength and no length.
    return {};
}

}

struct DesktopHaptics::Motor {
    // A device that opens but cannot rumble is closed again when `motor` goes out of scope, before
    // the next index is tried.
    static std::unique_ptr<Motor> OpenFirst() {
        for (int index = 0; index < SDL_NumHaptics(); ++index) {
            auto motor = std::make_unique<Motor>();
            motor->device.reset(SDL_HapticOpen(index));
            if (motor->device && SDL_HapticRumbleInit(motor->device.get()) == 0) {
                return motor;
            }
        }
        return nullptr;
    }

    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> device{nullptr, SDL_HapticClose};
};

DesktopHaptics::DesktopHaptics() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {}

DesktopHaptics::~DesktopHaptics() {
    // The device has to be closed before the subsystem it belongs to is shut down.
    _motor.reset();
    if (_started) {
        SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
}

void DesktopHaptics::Play(HapticPreset preset) {
    // Without a motor each call searches again, so a device plugged in later is found.
    if (_started && !_motor) {
        _motor = Motor::OpenFirst();
    }
    const Rumble rumble = RumbleOf(preset);
    if (_motor && SDL_HapticRumblePlay(_motor->device.get(), rumble.strength, rumble.milliseconds) != 0) {
        _motor.reset(); // Unplugged: look again next time.
    }
}
