/*
 * Plays the game's sounds through a loopback and measures the recorded output, so that loudness,
 * silence and clipping are judged on the final mix. The fixture opens the loopback and adds the
 * sound manager. `Loudness` stops all that is playing before it starts its own sound, so a test
 * that wants to hear music already running must use `Level` instead.
 */
#include "content/sounds/AddSoundManager.h"
#include "content/sounds/SoundLibrary.h"
#include "foundation/sound/SoundManager.h"
#include "tests/support/AudioTest.h"

#include <set>

namespace {

using enum SoundType;

// These sounds are excused from ending on a zero sample, because their end runs on into their
// start.
constexpr SoundType kLooped[] = {Music_Home, Music_Honeycomb,       Music_Hopscotch,     SFX_Running,
                                 SFX_Lava,   SFX_Tug_Rope_Progress, SFX_Tug_Rope_Stress, SFX_Honeycomb_Draw};

class GameSounds : public AudioTest {
protected:
    GameSounds() {
        Audio().OpenLoopback();
        AddSoundManager(Spawn());
    }

    // The row is dereferenced without a check, so the id must be one that the manager knows.
    static const SomeSound& Row(SoundType type) { return *SoundManager::Instance->GetSoundInfo(type); }

    /// The level of the loudest moment in the first seconds of a sound.
    float Loudness(SoundType type) {
        SoundManager::StopAllAudio();
        // A short recording is thrown away so that the tail of earlier sounds does not count.
        Record(0.1);
        SoundManager::PlayAudio(type);
        float loudest = 0;
        // Twenty stretches of 0.1 seconds cover the first 2 seconds, and the loudest stretch wins,
        // so a short effect is not averaged away by the silence after it.
        for (int i = 0; i < 20; ++i) {
            loudest = std::max(loudest, Rms(Record(0.1)));
        }
        return loudest;
    }
};

TEST_F(GameSounds, EveryIdIsHeardWithClipsOfItsOwnThatNeitherClipNorClick) {
    std::set<std::vector<std::int16_t>> distinct;
    // Id 0 is left out.
    for (int id = 1; id < kSoundTypeCount; ++id) {
        const auto type = static_cast<SoundType>(id);
        SCOPED_TRACE(ToString(type));
        // The test stops here on a missing row, since `Row` below would dereference null.
        ASSERT_TRUE(SoundManager::Instance->GetSoundInfo(type));
        EXPECT_GT(Loudness(type), kAudible);

        for (const auto& clip : Row(type).audioClip) {
            const auto samples = clip->Samples();
            // Inserting fails if the same samples were stored before, whether by another id or by
            // this one.
            EXPECT_TRUE(distinct.emplace(samples.begin(), samples.end()).second) << clip->Name();
            const auto [lowest, highest] = std::ranges::minmax(samples);
            // Negating widens the sample to int first, so even -32768 gives 32768 and not an
            // overflow.
            EXPECT_LT(std::max<int>(-lowest, highest), 30000) << clip->Name();

            // The step from the end back to the start is no larger than those that lead up to it.
            int largestStep = 1;
            // The index is unsigned and the loop looks one sample back, so a clip needs more than
            // 200 samples.
            for (std::size_t i = samples.size() - 200; i < samples.size(); ++i) {
                largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
            }
            // The join may be up to twice the largest step near the end: with a largest step of
            // 300, a jump of 600 passes and 601 fails.
            EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep * 2) << clip->Name();
            if (std::ranges::count(kLooped, type) == 0) {
                EXPECT_EQ(samples.back(), 0) << clip->Name();
            }
        }
    }
    // As no clip was found twice, equal counts mean that each clip in the library belongs to some
    // id.
    EXPECT_EQ(distinct.size(), Sounds::AllClips().size());
}

TEST_F(GameSounds, ATapIsNotLouderThanAWin) {
    for (const SoundType tap : {Button, SFX_Tap_Switch_Skin}) {
        for (const SoundType win : {SFX_Game_Win, SFX_Popup_Win, SFX_Unlock_New_Skin}) {
            EXPECT_LT(Loudness(tap), Loudness(win)) << ToString(tap) << " against " << ToString(win);
        }
    }
}

TEST_F(GameSounds, MusicIsLongAndSitsUnderTheEffectsHeardOverIt) {
    const struct {
        SoundType music;
        std::vector<SoundType> effects;
    } kCases[] = {
        {Music_Home, {SFX_Coin, SFX_Purchase_Skin, SFX_Unlock_New_Skin, SFX_Game_Win}},
        {Music_Honeycomb, {SFX_Honeycomb_Break, SFX_Honeycomb_Break_Fail, SFX_Honeycomb_Draw}},
        {Music_Hopscotch, {SFX_Jump, SFX_Hopscotch_Glass_Broke, SFX_Fall}},
    };
    for (const auto& [music, effects] : kCases) {
        SCOPED_TRACE(ToString(music));
        EXPECT_TRUE(Row(music).isMusic);
        EXPECT_GE(Row(music).audioClip[0]->Length(), 15);
        // The music's level over some bars, against the loudest moment of each effect.
        SoundManager::StopAllAudio();
        SoundManager::PlayAudio(music);
        // The music is measured before the loop, because the first call of `Loudness` stops it.
        const float level = Level(4);
        for (const SoundType effect : effects) {
            EXPECT_LT(level, Loudness(effect)) << ToString(effect);
        }
    }
}

TEST_F(GameSounds, EachSwitchSilencesOnlyItsOwnGroupAndRestoresItsLevel) {
    const float effects = Loudness(SFX_RG_Green_Light), music = Loudness(Music_Home);
    SoundManager::ToggleSFX(false);
    EXPECT_LT(Loudness(SFX_RG_Green_Light), kSilence);
    EXPECT_GT(Loudness(Music_Home), kAudible);

    SoundManager::ToggleSFX(true);
    SoundManager::ToggleMusic(false);
    // The music started by the last `Loudness` call is still running, so this hears the switch act
    // on a sound in progress, and the check after it hears the same music return without being
    // played again.
    EXPECT_LT(Level(), kSilence);
    SoundManager::ToggleMusic(true);
    EXPECT_GT(Level(0.5), kAudible);

    SoundManager::ToggleMusic(false);
    EXPECT_GT(Loudness(SFX_RG_Green_Light), kAudible);

    // Back on, each group is as loud as it was at start.
    SoundManager::ToggleMusic(true);
    EXPECT_NEAR(Loudness(SFX_RG_Green_Light), effects, effects * 0.01f);
    EXPECT_NEAR(Loudness(Music_Home), music, music * 0.01f);
}

TEST_F(GameSounds, ACrowdedMomentDoesNotClip) {
    SoundManager::PlayAudio(Music_Hopscotch);
    // This piles 40 effects on top of the music without recording in between.
    for (int i = 0; i < 20; ++i) {
        SoundManager::PlayAudio(SFX_RG_Bomb);
        SoundManager::PlayAudio(SFX_RG_Die);
    }
    EXPECT_LE(Peak(Record(1.5)), 1.0f + 1e-6f); // The limiter holds it to full scale, give or take a rounding.
}

}
