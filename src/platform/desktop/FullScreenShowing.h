#pragma once

#include "engine/scene/Component.h"
#include "platform/desktop/Looks.h"

namespace Desktop {

/// One showing of a full-screen test ad, of either network. Its card covers the screen at once. In the next frame it
/// reports that it is displayed and pauses the app; when the player leaves it resumes the app and reports the rest.
class FullScreenShowing final : public Component {
public:
    /// Real time.
    static constexpr float kVideoSeconds = 2;

    struct Outcome {
        bool clicked = false, rewardEarned = false;
    };

    struct Setup {
        AdFormat format = AdFormat::Interstitial;
        std::function<void()> onDisplayed;
        std::function<void(Outcome)> onEnded;
    };
    FullScreenShowing(Setup setup, const FullScreenCard& card) : _setup(std::move(setup)), _card(card) {}

    /// False, with nothing shown or called, when showings are set to fail or another one is on.
    static bool Begin(Setup setup);
    static Ref<FullScreenShowing> Current() { return _current; }

    AdFormat Format() const { return _setup.format; }

private:
    void OnCreate() override;
    Routine IE_Show();
    Routine IE_PlayVideo();
    void ShowVideoTime(float seconds);

    static inline Ref<FullScreenShowing> _current;

    Setup _setup;
    FullScreenCard _card;
    Outcome _outcome;
    bool _isLeft = false;
};

}
