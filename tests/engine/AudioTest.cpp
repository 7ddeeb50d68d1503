/*
 * Checks audio sources by timing and by listening to the mix. Without an output, sources only keep
 * time; with a loopback output, Record and Level render the mix so that loudness, clicks and peaks
 * can be measured. The death tests open a real driver in a process of their own and hand back a
 * single pass or fail as its exit code.
 */
#include "tests/support/AudioTest.h"

#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"

#include <atomic>
#include <cstdlib>
#include <future>
#include <thread>

namespace {

class AudioSources : public AudioTest {
protected:
    static AudioSource& Play(std::shared_ptr<const AudioClip> clip, bool loop = false) {
        auto& source = Spawn().Add<AudioSource>();
        source.SetClip(std::move(clip));
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    /// The largest step from one sample to the next: a click stands far above a tone's own.
    static float LargestStep(std::span<const float> samples) {
        float largest = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
        }
        return largest;
    }
};

TEST_F(AudioSources, KeepRealTimeWithoutAnOutputAndProduceNothing) {
    const auto clip = Tone(1);
    Audio().Preload(clip);
    Time::SetScale(0);
    AudioSource& plain = Play(clip);
    AudioSource& looped = Play(clip, true);
    AudioSource& paused = Play(clip);
    AudioSource& fast = Play(clip);
    // At double pitch the one-second tone lasts 0.5 seconds, so it is over at the first check.
    fast.SetPitch(2);

    RunSeconds(0.6);
    EXPECT_FALSE(fast.IsPlaying());
    paused.Pause();
    EXPECT_FALSE(paused.IsPlaying());

    App::SetPaused(PauseReason::Background, true);
    // Five seconds in the background do not count: the plain source stands at 0.6 before and
    // after, at 0.95 on the next check and at 1.05 on the last.
    RunSeconds(5);
    App::SetPaused(PauseReason::Background, false);
    RunSeconds(0.35);
    EXPECT_TRUE(plain.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(plain.IsPlaying());

    paused.Resume();
    // The paused source also continues from 0.6, so it ends after another 0.4 seconds.
    RunSeconds(0.35);
    EXPECT_TRUE(paused.IsPlaying());
    RunSeconds(0.1);
    EXPECT_FALSE(paused.IsPlaying());
    EXPECT_TRUE(looped.IsPlaying());
    // Despite the preload no samples were made, as there is no output to play them.
    EXPECT_FALSE(clip->IsReady());
}

TEST_F(AudioSources, AreScaledByTheirVolumeAndTheirOwnGroup) {
    Audio().OpenLoopback();
    AudioSource& source = Play(Tone(1), true);
    // The level at full volume serves as the measure for the ratios below.
    const float full = Level();
    ASSERT_GT(full, 0.1f);

    source.SetVolume(0.5f);
    Audio().Mixer().SetVolume(MixerGroup::Music, AudioMixer::kSilent);
    // Silencing the music group must not touch a source in the sound group.
    EXPECT_NEAR(Level() / full, 0.5f, 0.01f);
    Audio().Mixer().SetVolume(MixerGroup::Sound, -20);
    // -20 dB is a factor of 0.1, and 0.5 * 0.1 = 0.05.
    EXPECT_NEAR(Level() / full, 0.05f, 0.001f);
    // A group above 0 dB amplifies its sources beyond their own volume.
    source.SetVolume(1);
    Audio().Mixer().SetVolume(MixerGroup::Sound, 4);
    // 4 dB is a factor of 10^(4/20), about 1.585.
    EXPECT_NEAR(Level() / full, 1.585f, 0.01f);
    source.SetGroup(MixerGroup::Music);
    EXPECT_LT(Level(), kSilence);
}

TEST_F(AudioSources, AreHeardForAsLongAsTheyPlayAcrossPauses) {
    Audio().OpenLoopback();
    AudioSource& source = Play(Tone(1));
    // Half pitch stretches the tone to two seconds. The parts heard below add up to that, while
    // the pauses between them use up nothing.
    source.SetPitch(0.5f);
    EXPECT_GT(Level(0.5), kAudible);

    source.Pause();
    EXPECT_LT(Level(1), kSilence);
    source.Resume();
    EXPECT_GT(Level(0.5), kAudible);

    // A minimised window runs no frames.
    App::SetPaused(PauseReason::Background, true);
    // The first tenth is thrown away, as the sound may still be fading out.
    Audio().Render(0.1);
    EXPECT_LT(Rms(Audio().Render(1)), kSilence);
    App::SetPaused(PauseReason::Background, false);

    Record(0.55);
    EXPECT_GT(Level(), kAudible);
    EXPECT_LT(Level(), kSilence);
}

TEST_F(AudioSources, LoopAndEndWithoutAClick) {
    Audio().OpenLoopback();
    AudioSource& source = Play(Tone(0.5f), true);
    Record(0.1);
    const float toneStep = LargestStep(Record(0.1));

    // Recording covers 0.2 to 1.42 seconds of a half-second loop, so it contains the seams at 0.5
    // and 1.0.
    std::vector<float> mix = Record(1.22);
    // The source is destroyed in the middle of the tone, where a hard cut would be heard as a
    // click.
    source.GetEntity().Destroy();
    std::ranges::copy(Record(0.2), std::back_inserter(mix));
    EXPECT_LT(LargestStep(mix), toneStep * 1.5f);
    EXPECT_LT(Level(), kSilence);
}

TEST_F(AudioSources, StayWithinFullScaleHoweverManyPlay) {
    Audio().OpenLoopback();
    const auto clip = Tone(1);
    for (int i = 0; i < 300; ++i) {
        Play(clip);
    }
    const float peak = Peak(Record(0.3));
    // Rules out passing by silence.
    EXPECT_GT(peak, 0.5f);
    EXPECT_LE(peak, 1.0f);
}

TEST_F(AudioSources, KeepTheMixUnderTheCeilingAndComeBackAfterACrowd) {
    Audio().OpenLoopback();
    const auto clip = Tone(0.5f);
    AudioSource& alone = Play(Tone(3), true);
    // Quiet enough that even the first block of the crowd, before it has come down, stays within full scale.
    alone.SetVolume(0.2f);
    const float level = Level();

    for (int i = 0; i < 4; ++i) {
        Play(clip);
    }
    // The voices that were playing come down over the device's next block, while the new ones start lowered.
    Record(0.05);
    const std::vector<float> crowd = Record(0.35);
    EXPECT_LE(Peak(crowd), AudioOutput::kCeiling + 0.005f);
    // The mix is lowered just as far as needed, not muffled.
    EXPECT_GT(Peak(crowd), 0.6f);

    // The crowd's half-second tones are over, and the lone source must be back within 2 percent of
    // its old level.
    Record(1.5);
    EXPECT_NEAR(Level(), level, level * 0.02f);
    EXPECT_TRUE(alone.IsPlaying());
}

TEST_F(AudioSources, GiveTheirVoicesBack) {
    Audio().OpenLoopback();
    AudioSource& source = Play(Tone(1));
    // Each Play starts the tone again; if the old voices were kept, they would run out long before
    // 600.
    for (int i = 0; i < 600; ++i) {
        source.Play();
        RunFrames();
    }
    EXPECT_GT(Level(), kAudible);
}

// OpenAL reads its choice of driver once, so each of these needs a process of its own.
class AudioDeviceDeathTest : public AudioSources {
protected:
    // The "threadsafe" style starts the test program again for the child instead of only forking
    // it, so OpenAL is loaded afresh.
    AudioDeviceDeathTest() { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    static void OpenWith(const char* driver) {
        // Has to be set before the device is opened, as the choice is read once.
        setenv("ALSOFT_DRIVERS", driver, 1);
        Audio().OpenDevice();
    }

    bool WarnsOnceAndKeepsTime() {
        // An empty configuration leaves ALSA without any device to open.
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        OpenWith("alsa");
        AudioSource& source = Play(Tone(0.5f));
        RunSeconds(0.4);
        const bool played = source.IsPlaying();
        RunSeconds(0.2);
        // The half-second tone plays at 0.4 seconds and is over at 0.6, so time runs on without a
        // card.
        return played && !source.IsPlaying() && log.Count("No sound card") == 1;
    }

    bool RunsFramesWhileAClipIsProduced() {
        OpenWith("null");
        std::promise<void> framesRan;
        std::promise<bool> sawFramesRun;
        // The clip's producer waits until three frames have run. If producing held up the frames,
        // the promise would not be kept in time and the answer would be false after ten seconds.
        Play(std::make_shared<AudioClip>("slow", 1, [&](auto) {
            sawFramesRun.set_value(framesRan.get_future().wait_for(std::chrono::seconds(10)) ==
                                   std::future_status::ready);
        }));
        RunFrames(3);
        framesRan.set_value();
        auto result = sawFramesRun.get_future();
        // Waits longer than the producer does, so its answer arrives first. It also keeps the
        // promises alive while the producer uses them.
        return result.wait_for(std::chrono::seconds(20)) == std::future_status::ready && result.get();
    }

    bool KeepsTheIdleClipsStartedLastAndAllThatPlay() {
        OpenWith("null");
        // Ten seconds are 0.9 MB: three of them are more than the output keeps of clips that no voice plays.
        std::array<std::atomic<int>, 5> made{};
        std::vector<std::shared_ptr<const AudioClip>> clips;
        for (std::atomic<int>& count : made) {
            clips.push_back(std::make_shared<AudioClip>("long", 10, [&count](auto) { ++count; }));
        }
        // Until the output has made its own copy, when the clip lets go of its samples.
        const auto heard = [&](std::size_t clip, int times) {
            const auto settled = [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return made[clip] == times && !clips[clip]->IsReady();
            };
            const bool ok = RunUntil(settled);
            for (int i = 0; i < 5; ++i) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                RunFrames();
            }
            return ok && settled();
        };

        bool ok = true;
        // Loops throughout, so its samples may not be dropped although it is the oldest.
        Play(clips[0], true);
        ok &= heard(0, 1);
        for (std::size_t i = 1; i < clips.size(); ++i) {
            AudioSource& source = Play(clips[i]);
            ok &= heard(i, 1);
            source.Stop();
        }
        RunSeconds(0.5);
        // Clip 4 was stopped last and is still kept, so it is not made again; clip 1 had to give
        // way and is made a second time.
        Play(clips[4]);
        Play(clips[1]);
        ok &= heard(1, 2);
        return ok && made[0] == 1 && made[4] == 1;
    }
};

TEST_F(AudioDeviceDeathTest, NoSoundCardGivesOneWarningAndTheGameGoesOn) {
    // _Exit ends the child at once with the result, without running destructors. The pattern "^$"
    // demands that nothing is written to the error output, so the sound library must stay quiet
    // too.
    EXPECT_EXIT(std::_Exit(WarnsOnceAndKeepsTime() ? 0 : 1), testing::ExitedWithCode(0), "^$");
}

TEST_F(AudioDeviceDeathTest, AClipLetGoOfIsProducedAgainWhenNextPlayed) {
    EXPECT_EXIT(std::_Exit(KeepsTheIdleClipsStartedLastAndAllThatPlay() ? 0 : 1), testing::ExitedWithCode(0), "");
}

TEST_F(AudioDeviceDeathTest, ClipsAreProducedWithoutHoldingUpFrames) {
    EXPECT_EXIT(std::_Exit(RunsFramesWhileAClipIsProduced() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}
