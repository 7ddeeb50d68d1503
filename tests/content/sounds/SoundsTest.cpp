#include "content/sounds/AddSoundManager.h"
#include "content/sounds/SoundLibrary.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/AudioTest.h"

#include <set>

namespace {

using enum SoundType;

constexpr SoundType kLooped[] = {Music_Home, Music_Honeycomb,       Music_Hopscotch,     SFX_Running,
                                 SFX_Lava,   SFX_Tug_Rope_Progress, SFX_Tug_Rope_Stress, SFX_Honeycomb_Draw};

class GameSounds : public AudioTest {
protected:
    GameSounds() {
        Audio().OpenLoopback();
        AddSoundManager(Spawn());
    }

    static const SomeSound& Row(SoundType type) { return *SoundManager::Instance->GetSoundInfo(type); }

    /// The level of the loudest moment in the first seconds of a sound.
    float Loudness(SoundType type) {
        SoundManager::StopAllAudio();
        Record(0.1);
        SoundManager::PlayAudio(type);
        float loudest = 0;
        for (int i = 0; i < 20; ++i) {
            loudest = std::max(loudest, Rms(Record(0.1)));
        }
        return loudest;
    }
};

TEST_F(GameSounds, EveryIdIsHeardWithClipsOfItsOwnThatNeitherClipNorClick) {
    std::set<std::vector<std::int16_t>> distinct;
    for (int id = 1; id < kSoundTypeCount; ++id) {
        const auto type = static_cast<SoundType>(id);
        SCOPED_TRACE(ToString(type));
        ASSERT_TRUE(SoundManager::Instance->GetSoundInfo(type));
        EXPECT_GT(Loudness(type), kAudible);

        for (const auto& clip : Row(type).audioClip) {
            const auto samples = clip->Samples();
            EXPECT_TRUE(distinct.emplace(samples.begin(), samples.end()).second) << clip->Name();
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_LT(std::max<int>(-lowest, highest), 30000) << clip->Name();

            // The step from the end back to the start is no larger than those that lead up to it.
            int largestStep = 1;
            for (std::size_t i = samples.size() - 200; i < samples.size(); ++i) {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 2) << clip->Name();
            if (std::ranges::count(kLooped, type) == 0) {
                EXPECT_EQ(samples.back(), 0) << clip->Name();
            }
        }
    }
    EXPECT_EQ(distinct.size(), Sounds::AllClips().size());
}

TEST_F(GameSounds, MusicIsLongAndSitsUnderTheEffects) {
    const float effects = std::min({Loudness(SFX_Jump), Loudness(SFX_Game_Win), Loudness(SFX_Honeycomb_Break),
                                    Loudness(SFX_Hopscotch_Glass_Broke), Loudness(SFX_Fall)});
    for (const SoundType music : {Music_Home, Music_Honeycomb, Music_Hopscotch}) {
        EXPECT_TRUE(Row(music).isMusic);
        EXPECT_GE(Row(music).audioClip[0]->Length(), 15);
        EXPECT_LT(Loudness(music), effects) << ToString(music);
    }
}

TEST_F(GameSounds, EachSwitchSilencesOnlyItsOwnGroup) {
    SoundManager::ToggleSFX(false);
    EXPECT_LT(Loudness(SFX_RG_Green_Light), kSilence);
    EXPECT_GT(Loudness(Music_Home), kAudible);

    SoundManager::ToggleSFX(true);
    SoundManager::ToggleMusic(false);
    EXPECT_LT(Level(), kSilence);
    SoundManager::ToggleMusic(true);
    EXPECT_GT(Level(0.5), kAudible);

    SoundManager::ToggleMusic(false);
    EXPECT_GT(Loudness(SFX_RG_Green_Light), kAudible);
}

TEST_F(GameSounds, ACrowdedMomentDoesNotClip) {
    SoundManager::PlayAudio(Music_Hopscotch);
    for (int i = 0; i < 20; ++i) {
        SoundManager::PlayAudio(SFX_RG_Bomb);
        SoundManager::PlayAudio(SFX_RG_Die);
    }
    EXPECT_LE(Peak(Record(1.5)), 1.0f + 1e-6f); // The limiter holds it to full scale, give or take a rounding.
}

}
