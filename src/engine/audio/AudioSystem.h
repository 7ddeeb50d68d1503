#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/RefList.h"
#include "engine/core/System.h"

#include <memory>
#include <vector>

class AudioOutput;
class AudioSource;
class ClipLoader;

/// Keeps the sources' time and carries their sound to the output. The host chooses the output once, right after
/// creating the app; the game behaves the same with any. With none, the default, no samples are ever produced.
class AudioSystem final : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Plays through the sound card. Without one it warns, and the game goes on in silence.
    void OpenDevice();
    /// Plays into `Render`, repeatably. Clips are produced on the spot as they are played.
    void OpenLoopback();
    /// The next `seconds` of the mix: one channel of it as a stereo sound card plays it, at the clips' rate, full
    /// scale 1. Throws without the loopback output.
    std::vector<float> Render(double seconds);

    AudioMixer& Mixer() { return _mixer; }

    /// Has the clip produced in the background, if there is a sound card to play it on.
    void Preload(std::shared_ptr<const AudioClip> clip);

private:
    friend class AudioSource;

    void Run(Phase phase) override;

    AudioMixer _mixer;
    RefList<AudioSource> _sources;
    std::unique_ptr<AudioOutput> _output;
    std::unique_ptr<ClipLoader> _loader; ///< only with a sound card
};
