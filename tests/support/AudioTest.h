#pragma once

#include "engine/audio/AudioSystem.h"
#include "tests/support/AppTest.h"

#include <cmath>
#include <numbers>
#include <span>

/// An app test that can listen to the mix, once it has opened the loopback output.
class AudioTest : public AppTest {
protected:
    static AudioSystem& Audio() { return System::Get<AudioSystem>(); }

    /// Runs frames for `seconds` and answers what was heard.
    std::vector<float> Record(double seconds) {
        std::vector<float> mix;
        for (long frame = 0; frame < std::lround(seconds / kFrame); ++frame) {
            RunFrames();
            const std::vector<float> block = Audio().Render(kFrame);
            mix.insert(mix.end(), block.begin(), block.end());
        }
        return mix;
    }

    /// The level of the mix over `seconds`, after a tenth of a second in which changes settle.
    float Level(double seconds = 0.1) {
        Record(0.1);
        return Rms(Record(seconds));
    }

    static float Rms(std::span<const float> samples) {
        double energy = 0;
        for (const float sample : samples) {
            energy += sample * sample;
        }
        return static_cast<float>(std::sqrt(energy / static_cast<double>(samples.size())));
    }

    static float Peak(std::span<const float> samples) {
        const auto [lowest, highest] = std::ranges::minmax(samples);
        return std::max(-lowest, highest);
    }

    /// A 440 Hz sine at half of full scale.
    static std::shared_ptr<const AudioClip> Tone(float seconds) {
        return std::make_shared<AudioClip>("tone", seconds, [](std::span<std::int16_t> samples) {
            for (int i = 0; std::int16_t & sample : samples) {
                const double phase = 2 * std::numbers::pi * 440 * i++ / AudioClip::kSampleRate;
                sample = static_cast<std::int16_t>(16384 * std::sin(phase));
            }
        });
    }

    static constexpr float kSilence = 1e-5f;
    static constexpr float kAudible = 0.01f;
};
