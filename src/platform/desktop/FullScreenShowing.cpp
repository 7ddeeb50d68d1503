/*
 * Runs one full-screen ad from its card to its result. The buttons only set flags; the IE_Show
 * routine waits on them, and it alone ends the showing. `_current` keeps a second showing from
 * starting over the first.
 */
#include "platform/desktop/FullScreenShowing.h"

#include "engine/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/desktop/Host.h"

namespace Desktop {

bool FullScreenShowing::Begin(Setup setup) {
    const Host& host = Host::Get();
    if (_current || host.GetSettings().adShowFails) {
        return false;
    }
    const auto build = [&](Entity& root) {
        RectTransform::Of(root);
        // The card is built before the next line moves `setup` away.
        const FullScreenCard card = host.GetLooks().fullScreenAd(root, setup.format);
        _current = root.Add<FullScreenShowing>(std::move(setup), card);
    };
    Instantiate(build, host.Screen(Host::Layer::FullScreenAds));
    return true;
}

void FullScreenShowing::OnCreate() {
    const Action leave{this, [this] { _isLeft = true; }};
    _card.close->onClick.Subscribe(leave);
    _card.callToAction->onClick.Subscribe(this, [this] {
        _outcome.clicked = true;
        // One click is enough for the outcome, so the button goes dead after it.
        _card.callToAction->SetInteractable(false);
    });
    if (Format() == AdFormat::Rewarded) {
        _card.abort->onClick.Subscribe(leave);
        // Puts up the early exit and hides the close button before the first frame of the video.
        ShowVideoTime(0);
    }
    StartRoutine(IE_Show());
}

Routine FullScreenShowing::IE_Show() {
    co_await NextFrame();
    Guarded(_setup.onDisplayed);
    App::SetPaused(PauseReason::FullScreenAd, true);
    if (Format() == AdFormat::Rewarded) {
        co_await IE_PlayVideo();
    }
    co_await Until([this] { return _isLeft; });

    // Cleared, and the app resumed, before the end is reported, so a handler of `onEnded` can
    // begin another showing.
    _current = nullptr;
    GetEntity().SetActive(false);
    GetEntity().Destroy();
    App::SetPaused(PauseReason::FullScreenAd, false);
    _setup.onEnded(_outcome);
}

Routine FullScreenShowing::IE_PlayVideo() {
    for (float played = 0; played < kVideoSeconds;) {
        co_await NextFrame();
        // Leaving early ends the video without reaching the reward below.
        if (_isLeft) {
            co_return;
        }
        played += Time::RealDelta();
        ShowVideoTime(played);
    }
    _outcome.rewardEarned = true;
}

void FullScreenShowing::ShowVideoTime(float seconds) {
    // The same limit ends the loop of IE_PlayVideo, so the close button appears just when the
    // reward is earned.
    const bool isOver = seconds >= kVideoSeconds;
    _card.progress->SetFillAmount(seconds / kVideoSeconds);
    // Rounded up, so that it does not say 0 while time is left: after 0.5 s of the 2 it says 2.
    _card.status->SetText(isOver ? "Reward earned!"
                                 : fmt::format("Reward in {} s", std::ceil(kVideoSeconds - seconds)));
    // Just one of the two exits is offered at a time.
    _card.abort->GetEntity().SetActive(!isOver);
    _card.close->GetEntity().SetActive(isOver);
}

}
