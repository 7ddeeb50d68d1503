#pragma once

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

/// The device's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// Returns at once. A pattern replaces the one still playing.
    virtual void Play(HapticPreset preset) = 0;
};
