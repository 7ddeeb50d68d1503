/*
 * Tests the settings switches and the guard around button actions by recording the feedback they
 * cause. Senses appends a word for each sound signal and haptic preset, so a single string shows
 * both what happened and in which order. AddSwitch builds a switch with its knob and labels, and
 * the tests click it, then compare that string, the stored value and the knob's position.
 */
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "foundation/settings/HapticManager.h"
#include "foundation/settings/ToggleSoundHapticButton.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/ui/UIHelper.h"
#include "platform/Platform.h"
#include "tests/support/AppTest.h"

namespace {

/// Writes down, in order, what the player would hear and feel.
struct Senses final : Object, Haptics {
    Senses() {
        // Haptic presets now arrive in Play() below, so they land in the same string as the sound
        // signals.
        Platform::Install<Haptics>(*this);
        SoundManager::PlayAudio.Subscribe(this, [this](SoundType) { felt += "click "; });
        SoundManager::ToggleSFX.Subscribe(this, [this](bool on) { felt += on ? "sound-on " : "sound-off "; });
        SoundManager::ToggleMusic.Subscribe(this, [this](bool on) { felt += on ? "music-on " : "music-off "; });
    }
    void Play(HapticPreset) override { felt += "buzz "; }

    std::string felt;
};

class FeedbackTest : public AppTest {
protected:
    // `knob` and `offLabel` refer to the switch built last; each further call replaces them.
    ToggleSoundHapticButton& AddSwitch(TypeToogle type) {
        Entity& root = Spawn();
        knob = root.AddChild("knob").Add<Image>();
        offLabel = root.AddChild("off");
        auto& toggle = root.Add<ToggleSoundHapticButton>({.type = type,
                                                          .handle = knob->GetRect(),
                                                          .posScrollOnOff = {40, -40},
                                                          .imgHandle = knob,
                                                          .txtOnOff = {root.AddChild("on"), offLabel}});
        // Lets the new switch run some frames, so that a test finds it showing its stored value.
        RunFrames();
        return toggle;
    }

    Senses senses;
    Ref<Image> knob;
    Ref<Entity> offLabel;
};

TEST_F(FeedbackTest, ASwitchIsStoredAndAppliedBeforeItsOwnFeedback) {
    // Each text covers two clicks, off and then on. A setting takes effect before its own
    // feedback: switching haptics off gives a click without a buzz, and switching them on buzzes
    // again. The master switch sends neither the music nor the effects signal.
    const std::tuple<TypeToogle, const char*, const char*> cases[]{
        {TypeToogle::TooggleMusic, "Music", "music-off buzz click music-on buzz click "},
        {TypeToogle::ToogleSound, "Sound", "sound-off buzz click sound-on buzz click "},
        {TypeToogle::ToogleHapic, "Haptic", "click buzz click "},
        {TypeToogle::ToogleMasterSound, "Master_sound", "buzz click buzz click "},
    };
    for (const auto& [type, key, felt] : cases) {
        senses.felt.clear();
        ToggleSoundHapticButton& toggle = AddSwitch(type);
        toggle.ClickMe();
        // Nothing is stored under the key at first, and the first click writes false, so a switch
        // without a record counts as on.
        EXPECT_EQ(SaveStore::GetRaw(key), "false");
        toggle.ClickMe();
        EXPECT_EQ(SaveStore::GetRaw(key), "true");
        EXPECT_EQ(senses.felt, felt);
    }
}

TEST_F(FeedbackTest, ASwitchShowsTheStoredValueAndSlidesOnRealTime) {
    SaveStore::Set("Music", false);
    // With game time stopped, the slide below can only finish if it runs on real time.
    Time::SetScale(0);
    ToggleSoundHapticButton& toggle = AddSwitch(TypeToogle::TooggleMusic);
    // -40 is the second value of `posScrollOnOff`, the one for off. A new switch stands there
    // without a click.
    EXPECT_EQ(knob->GetRect().AnchoredPosition().x, -40);
    EXPECT_TRUE(offLabel->IsActive());
    toggle.ClickMe();
    RunSeconds(0.2);
    EXPECT_EQ(knob->GetRect().AnchoredPosition().x, 40);
    EXPECT_FALSE(offLabel->IsActive());
}

TEST_F(FeedbackTest, TheButtonGuardSkipsNestedActionsAndSurvivesErrors) {
    EXPECT_TRUE(UIHelper::SingleInteractUIWithEffect([] {
        // The outer action is still running, so the nested call returns false and its action must
        // not run.
        EXPECT_FALSE(UIHelper::SingleInteractUIWithEffect([] { ADD_FAILURE(); }));
        throw std::runtime_error("broken button");
    }));
    // The error is logged as one fault instead of leaving the call, which still returns true.
    EXPECT_EQ(log.TakeFaults().size(), 1U);
    // True shows that the guard was released despite the error, and that an empty action is
    // accepted. It adds nothing to the recorded feedback, which holds the outer button's click and
    // buzz only.
    EXPECT_TRUE(UIHelper::SingleInteractUI({}));
    EXPECT_EQ(senses.felt, "click buzz ");
}

}
