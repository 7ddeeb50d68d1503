#pragma once

#include <chrono>

/// Game time follows the time scale; real time does not. Both stand still for waits while the app is paused.
enum class TimeBase { Game, Real };

/// The app's one clock. All values are seconds.
class Time {
public:
    using Date = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

    /// The game time that one physics step covers.
    static constexpr float kPhysicsStep = 0.02f;
    /// A longer frame counts as this long, for everything but the readings `Real` and `Now`.
    static constexpr float kLongestFrame = 0.1f;

    /// This frame's game time; `kPhysicsStep` inside a physics step.
    static float Delta() { return _clock.inPhysicsStep ? kPhysicsStep : _clock.delta; }
    static float RealDelta() { return _clock.realDelta; }
    static float Delta(TimeBase base) { return base == TimeBase::Game ? Delta() : RealDelta(); }

    /// Readings since launch. `Real` goes on while the app is paused.
    static double Game() { return _clock.game; }
    static double Real() { return _clock.real; }
    /// Calendar time: the launch date plus `Real`.
    static Date Now() { return _clock.launchDate + std::chrono::duration<double>(_clock.real); }
    static long Frame() { return _clock.frame; }

    static float Scale() { return _clock.scale; }
    /// Takes effect from the next frame.
    static void SetScale(float scale) { _clock.scale = scale; }

    /// How far game time has come from the last physics step towards the next, in [0, 1].
    static float PhysicsBlend() { return static_cast<float>(_clock.unsimulated / kPhysicsStep); }

private:
    friend class App;

    struct Clock {
        Date launchDate;
        double game = 0, real = 0, unsimulated = 0;
        float delta = 0, realDelta = 0, scale = 1;
        long frame = 0;
        bool inPhysicsStep = false;
    };
    static Clock _clock;
};

inline Time::Clock Time::_clock;
