#pragma once

#include <array>
#include <cstddef>

enum class MixerGroup { Music, Sound };

/// The volume of each group of sources, in decibels. Both start at 0, which leaves the sources at their own volume;
/// above 0 amplifies them.
class AudioMixer {
public:
    /// At this volume and below a group is silent.
    static constexpr float kSilent = -80;

    float Volume(MixerGroup group) const { return _decibels[static_cast<std::size_t>(group)]; }
    void SetVolume(MixerGroup group, float decibels) { _decibels[static_cast<std::size_t>(group)] = decibels; }

    /// The volume as a factor on amplitude.
    float Gain(MixerGroup group) const;

private:
    std::array<float, 2> _decibels{};
};
