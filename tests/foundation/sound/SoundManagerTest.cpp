/*
 * Tests the sound manager through its signals, looking at the pool of sources it keeps. The
 * fixture sets a mixer level, then adds a manager with a small table of one-second tones. Busy()
 * and Playing() list the ids that hold a source in pool order, so a test can send signals, let
 * time run and compare lists. Loops also depend on a condition and on `owner`, whose renewal ends
 * them.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Json.h"
#include "foundation/sound/AudioSourceObject.h"
#include "tests/support/AudioTest.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using enum SoundType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Ids = std::vector<SoundType>;

class SoundService : public AudioTest {
protected:
    // The manager has to find this level when it is created, so the constructor sets it first. The
    // switch test expects exactly this value to return.
    static constexpr float kSoundLevel = -6;

    SoundService() {
        Audio().Mixer().SetVolume(MixerGroup::Sound, kSoundLevel);
        Entity& entity = Spawn();
        // The rows differ on purpose: the jump has two clips to choose from, the button cannot be
        // paused, the home music belongs to the music group, and the gun has no clip.
        manager = entity.Add<SoundManager>({
            .soundStorageSO = {{
                {.soundType = SFX_Jump, .soundVolume = 0.4f, .audioClip = {Tone(1), Tone(1)}},
                {.soundType = SFX_Running, .audioClip = {Tone(1)}},
                {.soundType = Button, .audioClip = {Tone(1)}, .cantPause = true},
                {.soundType = Music_Home, .audioClip = {Tone(1)}, .isMusic = true},
                {.soundType = SFX_Gun},
            }},
            .audioSourcePrefab = [](Entity& root) -> AudioSourceObject& {
                // The source is added before the object that works with it on the same entity.
                root.Add<AudioSource>();
                return root.Add<AudioSourceObject>({});
            },
            .audioParent = entity,
        });
    }

    // After StopAllAudio the next sound takes this source, which is how the tests find the sound
    // they just played.
    AudioSource& FirstSource() { return manager->AudioSourceObjects()[0]->GetEntity().Get<AudioSource>(); }
    // Keeps a reference to the flag, so a test can end a loop by changing its variable. The
    // variable has to live as long as the loop is checked.
    Condition While(const bool& flag) {
        return {owner, [&flag] { return flag; }};
    }

    /// The ids that hold a source, and those of them that are not paused, in pool order.
    Ids Busy() { return Select(false); }
    Ids Playing() { return Select(true); }

    Ref<SoundManager> manager;
    Lifetime owner;
    const bool always = true;

private:
    Ids Select(bool playingOnly) {
        Ids ids;
        for (const auto& source : manager->AudioSourceObjects()) {
            // A paused sound still counts as busy, because it keeps its source, but its
            // AudioSource does not report playing.
            if (source->IsBusy() && (!playingOnly || source->GetEntity().Get<AudioSource>().IsPlaying())) {
                ids.push_back(source->SourceSoundType());
            }
        }
        return ids;
    }
};

TEST_F(SoundService, ThePoolGrowsOnDemandAndIsReusedOnRealTime) {
    Time::SetScale(0);
    EXPECT_EQ(manager->AudioSourceObjects().size(), 10);
    for (int round = 0; round < 2; ++round) {
        // Eleven sounds at once are one more than the ten sources present, so the pool grows by
        // one. The second round finds enough free ones and the size stays 11.
        for (int i = 0; i < 11; ++i) {
            SoundManager::PlayAudio(SFX_Jump);
        }
        RunSeconds(0.9);
        EXPECT_EQ(Busy().size(), 11);
        // The tones last one second: at 0.9 s the sources are held, at 1.3 s they are free.
        RunSeconds(0.4);
        EXPECT_THAT(Busy(), IsEmpty());
        EXPECT_EQ(manager->AudioSourceObjects().size(), 11);
    }
}

TEST_F(SoundService, PlaysARowAsAuthored) {
    std::set<const AudioClip*> heard;
    for (int i = 0; i < 20; ++i) {
        // Frees the first source, so each round's clip is read from the same place.
        SoundManager::StopAllAudio();
        SoundManager::PlayAudioCustomPitch(SFX_Jump, 1.5f);
        heard.insert(FirstSource().Clip().get());
    }
    // The two tones are separate clips and are told apart by address. With even odds, 20 draws
    // would give only one of them about once in 500,000 runs.
    EXPECT_EQ(heard.size(), 2);
    EXPECT_EQ(FirstSource().Volume(), 0.4f);
    EXPECT_EQ(FirstSource().Pitch(), 1.5f);
    EXPECT_EQ(FirstSource().Group(), MixerGroup::Sound);

    SoundManager::StopAllAudio();
    SoundManager::PlayAudio(Music_Home);
    // The source was last used at pitch 1.5, so the pitch has to be set anew for each sound, as
    // does the mixer group.
    EXPECT_EQ(FirstSource().Pitch(), 1);
    EXPECT_EQ(FirstSource().Group(), MixerGroup::Music);
}

TEST_F(SoundService, WhatCannotPlayTakesNoSourceAndOnlyErrorsAreLogged) {
    // SFX_Lava has no row and SFX_Gun has a row without clips. Both are passed over without a
    // problem in the log.
    SoundManager::PlayAudio(SFX_Lava);
    SoundManager::PlayAudio(SFX_Gun);
    SoundManager::PlayAudioLoop(SFX_Lava, While(always));
    EXPECT_FALSE(log.Contains("Problem"));

    // A pitch of 0 and a condition that throws are both caught and logged, and neither leaves a
    // source taken.
    SoundManager::PlayAudioCustomPitch(SFX_Jump, 0);
    SoundManager::PlayAudioLoop(SFX_Running, {owner, []() -> bool { throw std::runtime_error("broken"); }});
    EXPECT_EQ(log.Count("Problem with SoundManager - "), 2);
    EXPECT_TRUE(log.Contains("Problem with SoundManager - broken"));
    EXPECT_THAT(Busy(), IsEmpty());
}

TEST_F(SoundService, ALoopLastsWhileItsConditionHoldsAndItsOwnerLives) {
    Time::SetScale(0);
    bool running = false;
    // The condition is already false, so the loop never starts.
    SoundManager::PlayAudioLoop(SFX_Running, While(running));
    EXPECT_THAT(Busy(), IsEmpty());

    running = true;
    SoundManager::PlayAudioLoop(SFX_Running, While(running));
    SoundManager::PlayAudioLoop(Music_Home, While(always));
    // Three seconds are several times the tone's length, so what still sounds has been repeated.
    RunSeconds(3.05);
    running = false;
    // The flag turned false at 3.05 s, yet the source is still playing at 3.2 s and free by 3.3 s.
    // The condition is thus looked at in steps and not on each frame.
    RunSeconds(0.15);
    EXPECT_THAT(Playing(), ElementsAre(SFX_Running, Music_Home));
    RunSeconds(0.1);
    EXPECT_THAT(Busy(), ElementsAre(Music_Home));

    // Ends the old lifetime. The music's condition is still true, so only the loss of its owner
    // can stop it.
    owner.Renew();
    RunSeconds(0.25);
    EXPECT_THAT(Busy(), IsEmpty());
}

TEST_F(SoundService, ALoopIsIgnoredWhileItsIdSounds) {
    SoundManager::PlayAudio(SFX_Running);
    SoundManager::PlayAudioLoop(SFX_Running, While(always));
    EXPECT_THAT(Busy(), ElementsAre(SFX_Running));
    // By now the one-shot has ended. Nothing follows it, so the refused loop was dropped and not
    // queued.
    RunSeconds(1.3);
    EXPECT_THAT(Busy(), IsEmpty());
}

TEST_F(SoundService, AStoppedLoopLeavesTheNextSoundOnItsSourceAlone) {
    // Tries both a different id and the same one, since a check by id alone would not tell the old
    // loop from a new loop of the same sound.
    for (const SoundType next : {Music_Home, SFX_Running}) {
        bool running = true;
        SoundManager::StopAllAudio();
        SoundManager::PlayAudioLoop(SFX_Running, While(running));
        SoundManager::StopAllAudio();
        SoundManager::PlayAudioLoop(next, While(always));
        // The first loop's condition turns false after its source has passed to the next sound. If
        // the stopped loop were still watched, it would now free that source.
        running = false;
        RunSeconds(1);
        EXPECT_THAT(Playing(), ElementsAre(next));
    }
}

TEST_F(SoundService, GroupSignalsReachOnlyTheirSources) {
    // A set of stop, pause and resume signals, with the ids they should reach and the ids they
    // should leave alone, both in pool order.
    struct Case {
        std::function<void()> stop, pause, resume;
        Ids chosen, others;
    };
    using M = SoundManager;
    const Case cases[] = {
        {[] { M::StopAudio(SFX_Jump); },
         [] { M::PauseAudio(SFX_Jump); },
         [] { M::ResumeAudio(SFX_Jump); },
         {SFX_Jump, SFX_Jump},
         {SFX_Running, Music_Home}},
        {M::StopAllAudio, M::PauseAllAudio, M::ResumeAllAudio, {SFX_Jump, SFX_Jump, SFX_Running, Music_Home}, {}},
        {M::StopAllSFX, M::PauseAllSFX, M::ResumeAllSFX, {SFX_Jump, SFX_Jump, SFX_Running}, {Music_Home}},
        {M::StopAllMusic, M::PauseAllMusic, M::ResumeAllMusic, {Music_Home}, {SFX_Jump, SFX_Jump, SFX_Running}},
    };
    for (const Case& group : cases) {
        M::StopAllAudio();
        for (const SoundType type : {SFX_Jump, SFX_Jump, SFX_Running, Music_Home}) {
            M::PlayAudio(type);
        }
        group.pause();
        EXPECT_EQ(Playing(), group.others);
        // With everything paused, the resume that follows can bring back only the ids of its own
        // group.
        M::PauseAllAudio();
        group.resume();
        EXPECT_EQ(Playing(), group.chosen);
        group.stop();
        // The others are still paused at this point, so Busy() is compared instead of Playing().
        EXPECT_EQ(Busy(), group.others);
    }
}

TEST_F(SoundService, APausedOneShotKeepsItsSourceUnlessItCannotPause) {
    SoundManager::PlayAudio(SFX_Jump);
    SoundManager::PlayAudio(Button);
    SoundManager::PauseAllSFX();
    EXPECT_THAT(Playing(), ElementsAre(Button));
    // Five seconds outlast both tones. The button has ended and given back its source, while the
    // paused jump still holds its own.
    RunSeconds(5);
    EXPECT_THAT(Busy(), ElementsAre(SFX_Jump));

    SoundManager::ResumeAllSFX();
    // The jump was paused at its start and has its full second left, so it sounds at 0.9 s and is
    // gone at 1.3 s. The time spent paused does not count.
    RunSeconds(0.9);
    EXPECT_THAT(Playing(), ElementsAre(SFX_Jump));
    RunSeconds(0.4);
    EXPECT_THAT(Busy(), IsEmpty());
}

TEST_F(SoundService, ASwitchRestoresTheLevelFoundAtCreation) {
    SoundManager::ToggleSFX(false);
    // Switching off sets the group to -80; switching on must return to the level found at creation
    // and not to a fixed one.
    EXPECT_EQ(Audio().Mixer().Volume(MixerGroup::Sound), -80);
    SoundManager::ToggleSFX(true);
    EXPECT_EQ(Audio().Mixer().Volume(MixerGroup::Sound), kSoundLevel);
}

TEST_F(SoundService, WhileInactiveItHearsNothingButStillFreesItsSources) {
    SoundManager::PlayAudio(SFX_Jump);
    SoundManager::PlayAudioLoop(SFX_Running, While(always));
    manager->GetEntity().SetActive(false);
    // Ends the loop's owner while the manager is inactive, so the loop's source has to be freed
    // without any signal.
    owner.Renew();
    // The jump lasts a second, so its source is not free after 0.3 s because the tone ran out. The
    // button sent next takes no source either.
    RunSeconds(0.3);
    SoundManager::PlayAudio(Button);
    EXPECT_THAT(Busy(), IsEmpty());

    manager->GetEntity().SetActive(true);
    SoundManager::PlayAudio(Button);
    SoundManager::PlayAudioLoop(SFX_Running, While(always));
    EXPECT_THAT(Playing(), ElementsAre(Button, SFX_Running));

    manager->GetEntity().Destroy();
    // Time goes on after the manager is gone, with a loop still running when it was destroyed, and
    // its subscription has to be gone too.
    RunSeconds(1);
    EXPECT_FALSE(SoundManager::PlayAudio.HasListeners());
}

TEST_F(SoundService, ABadTableIsRefusedByFileAndEntry) {
    // Knows only the clip "pop"; any other name gives null, which the table has to report.
    const auto findClip = [](std::string_view name) { return name == "pop" ? Tone(1) : nullptr; };
    // Each problem starts where the entry's path ends: with a field such as ".soundType", or with
    // a colon when the whole entry is at fault.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"soundType": "Moo", "audioClip": ["pop"]})", R"(.soundType: "Moo" is not a sound id)"},
        {R"({"soundType": "Button", "audioClip": ["pop"]})", R"(: the id "Button" is repeated)"},
        {R"({"soundType": "SFX_Gun", "audioClip": ["pop", "x"]})", R"(.audioClip[1]: there is no clip "x")"},
        {R"({"soundType": "SFX_Gun", "audioClip": []})", ".audioClip: expected at least one clip"},
        {R"({"soundType": "SFX_Gun", "audioClip": ["pop"], "soundVolume": 2})", ".soundVolume: expected a volume"},
    };
    for (const auto& [row, problem] : cases) {
        // The tested row is always the second entry, hence index 1 in the message. The first one
        // is a valid Button, which is what makes the second case a repeated id.
        const Json table = Json::Parse(
            R"({"someSounds": [{"soundType": "Button", "audioClip": ["pop"]}, )" + row + "]}", "sounds.json");
        EXPECT_THAT([&] { SoundsStorageSO::FromJson(table, findClip); },
                    testing::ThrowsMessage<JsonError>(HasSubstr("sounds.json: someSounds[1]" + problem)));
    }
}

}
