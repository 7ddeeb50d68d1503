/*
 * Plays the game with its sound sent to a loopback, and renders the mix frame by frame to measure
 * it or write it to files. Both users replace the driver's `runFrame` with one that runs the
 * game's frame and then renders the same number of seconds, so sound keeps pace with game time.
 * `ListenTo` feeds the blocks to a `Meter` and asks which sounds are left after a round.
 * `RenderEachSound` gathers them into one buffer, which it empties before each sound.
 */
#include "engine/audio/AudioSystem.h"
#include "foundation/sound/SoundManager.h"
#include "tools/playtest/autopilots/Autopilots.h"
#include "tools/playtest/driver/Driver.h"
#include "tools/playtest/driver/Observe.h"
#include "tools/soak/Trials.h"

#include <fmt/ranges.h>

#include <fstream>

namespace Soak {
namespace {

using namespace Playtest;

// A share of full scale, about 50 dB below it.
constexpr float kAudible = 0.003f;
/// By then the jingle of a result panel has ended.
constexpr double kJingleSeconds = 6;

// Sums up blocks of sound. `energy` is a sum of squares, so divided by `samples` it gives the mean
// power; assigning an empty meter starts afresh.
struct Meter {
    float peak = 0;
    double energy = 0, quietSeconds = 0, longestQuiet = 0;
    std::size_t samples = 0;

    void Add(const std::vector<float>& block, double seconds) {
        float loudest = 0;
        for (const float sample : block) {
            loudest = std::max(loudest, std::abs(sample));
            energy += sample * sample;
        }
        samples += block.size();
        peak = std::max(peak, loudest);
        // A block is quiet or not as a whole. After three quiet blocks of 0.1 seconds a loud one
        // sets this to 0, while `longestQuiet` stays at 0.3.
        quietSeconds = loudest < kAudible ? quietSeconds + seconds : 0;
        longestQuiet = std::max(longestQuiet, quietSeconds);
    }
};

/// One channel of the mix as a stereo WAV file of 32-bit float samples, both channels alike as the output makes them,
/// so that a meter reads it as it would read the sound card's.
void WriteWave(const std::filesystem::path& path, std::span<const float> channel) {
    constexpr std::uint32_t kChannels = 2;
    // Writes the lowest bytes of the value as they lie in memory, which is the order WAV wants on
    // a little-endian machine.
    const auto word = [](std::ofstream& file, std::uint32_t value, int bytes) {
        file.write(reinterpret_cast<const char*>(&value), bytes);
    };
    // Each sample is written once per channel, so 1000 samples take 8000 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(kChannels * channel.size_bytes());
    std::ofstream file(path, std::ios::binary);
    file.write("RIFF", 4);
    // The size field leaves out itself and the tag before it: 4 bytes of `WAVE`, 24 of the format
    // chunk and 8 of the data chunk's head make 36.
    word(file, 36 + dataBytes, 4);
    file.write("WAVEfmt ", 8);
    word(file, 16, 4);
    word(file, 3, 2); // IEEE float
    word(file, kChannels, 2);
    word(file, AudioClip::kSampleRate, 4);
    word(file, AudioClip::kSampleRate * kChannels * sizeof(float), 4);
    word(file, kChannels * sizeof(float), 2);
    word(file, 8 * sizeof(float), 2);
    file.write("data", 4);
    word(file, dataBytes, 4);
    for (const float sample : channel) {
        for (std::uint32_t i = 0; i < kChannels; ++i) {
            file.write(reinterpret_cast<const char*>(&sample), sizeof(float));
        }
    }
    if (!file) {
        throw std::runtime_error(fmt::format("cannot write {}", path.string()));
    }
}

bool ListenTo(MiniGameMode mode, Goal goal) {
    Driver driver({.log = Silent, .beforeLaunch = [] { System::Get<AudioSystem>().OpenLoopback(); }});
    Meter meter;
    driver.runFrame = [&meter](App& app, double seconds) {
        app.RunFrame(seconds);
        meter.Add(System::Get<AudioSystem>().Render(seconds), seconds);
    };
    driver.Reach("quick_play");
    driver.Open(mode);
    // Forgets the launch and the menus, so that only the round counts.
    meter = {};
    driver.PlayFor(goal, Driver::kLongestRound);
    // Taken before the wait for the result panel, so silence there does not count as silence in
    // the round.
    const double longestQuiet = meter.longestQuiet;
    driver.Reach("home");
    // A copy, because the hook goes on adding to `meter` during the waits below.
    const Meter round = meter;

    driver.Wait(kJingleSeconds);
    // The jingle is over by now, so whatever still sounds was left running.
    const std::vector<std::string> onResult = Sounds();
    driver.Press("home");
    driver.Reach("quick_play");
    std::vector<std::string> atHome = Sounds();
    // The home music is meant to play there; anything else came along from the round.
    std::erase(atHome, "Music_Home");

    // Mean power becomes decibels: 0.01 gives -20. The longest quiet is printed for the reader and
    // does not decide the result.
    fmt::print("{:<22} {:<5} {:5.3f} {:8.1f} {:8.1f}   {} / {}\n", ToString(mode), goal == Goal::Win ? "win" : "lose",
               round.peak, 10 * std::log10(round.energy / static_cast<double>(round.samples)), longestQuiet,
               fmt::join(onResult, " "), fmt::join(atHome, " "));
    return round.peak > kAudible && round.peak < 1 && onResult.empty() && atHome.empty();
}

}

bool RenderEachSound(const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory);
    Driver driver({.log = Silent, .beforeLaunch = [] { System::Get<AudioSystem>().OpenLoopback(); }});
    std::vector<float> mix;
    driver.runFrame = [&mix](App& app, double seconds) {
        app.RunFrame(seconds);
        const std::vector<float> block = System::Get<AudioSystem>().Render(seconds);
        mix.insert(mix.end(), block.begin(), block.end());
    };
    driver.Reach("quick_play");
    for (int id = 1; id < kSoundTypeCount; ++id) {
        const auto type = static_cast<SoundType>(id);
        // Stopping, waiting and then clearing keeps the tail of the sound before out of this one's
        // file.
        SoundManager::StopAllAudio();
        driver.Wait(0.5);
        mix.clear();
        SoundManager::PlayAudio(type);
        // A sound without a row still gets a file, of one second. Otherwise a clip of 2 seconds is
        // recorded for 2.3, and one of a minute for 10.
        const SomeSound* row = SoundManager::Instance->GetSoundInfo(type);
        // A long piece is heard for long enough to give its loudness over a few seconds.
        driver.Wait(std::min(10.0, row ? row->audioClip.front()->Length() + 0.3 : 1.0));
        WriteWave(directory / fmt::format("{}.wav", ToString(type)), mix);
    }
    return true;
}

bool ListenToRounds() {
    fmt::print("{:<28} {:>5} {:>8} {:>8}   still sounding on the result panel / at home\n", "", "peak", "mean dB",
               "quiet s");
    bool passed = true;
    for (const PlayableGame& game : PlayableGames()) {
        for (const Goal goal : {Goal::Win, Goal::Lose}) {
            // The call stands before `&&`, so the remaining rounds are still heard after one has
            // failed.
            passed = ListenTo(game.mode, goal) && passed;
        }
    }
    return passed;
}

}
