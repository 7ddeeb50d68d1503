/*
 * Runs the loading overlay as one of two routines: one for scene starts, on game time, and one for
 * returns to the app, on real time. Both open the overlay, animate the bar and close it, and
 * _isLoading, set by Open and cleared by Close, keeps a second run from starting meanwhile. On the
 * paths with an app-open ad the bar stops at 90%, the ad is asked for, and a short last stretch
 * fills the rest.
 */
#include "services/overlays/LoadingController.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/flow/GlobalObject.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Advertising.h"

#include <cmath>

namespace {

constexpr std::string_view kCountOpenAppKey = "Count_Open_App";

/// Where the bar rests while the app-open ad gets its turn.
constexpr float kAdPoint = 0.9f;
constexpr float kWaitAtAdPoint = 0.5f;
constexpr float kFillTime = 1.5f;
constexpr float kLastStretchTime = 0.2f;

/// The frames after a scene switch or a return to the app are long ones, which would make the bar jump.
Routine LetFramesSettle() {
    co_await NextFrame();
    co_await NextFrame();
}

}

int LoadingController::CountOpenApp() {
    return SaveStore::Get(kCountOpenAppKey, 0, SaveStore::IsCount);
}

void LoadingController::SetCountOpenApp(int count) {
    SaveStore::Set(kCountOpenAppKey, count);
}

void LoadingController::OnEnable() {
    Listen(AdsManager::OnReturnToApp, [this] { ShowLoadingPauseApp({}); });
}

void LoadingController::ShowLoading(Action callback) {
    if (!_isLoading) {
        StartRoutine(IE_ShowLoading(std::move(callback)));
    }
}

void LoadingController::ShowLoadingPauseApp(Action callback) {
    if (!_isLoading) {
        StartRoutine(IE_ShowLoadingPauseApp(std::move(callback)));
    }
}

Routine LoadingController::IE_ShowLoading(Action callback) {
    Open();
    co_await NextFrame();
    // The exchange uses up the flag, so later calls take the shorter branch without an ad.
    if (std::exchange(_setup.isFirstLoading, false)) {
        co_await AnimateLoadingFill(_setup.timeFirstLoading, 0, kAdPoint, true, &_setup.curveLoading);
        co_await Seconds(kWaitAtAdPoint);
        // The first launch after the install stores 1 and skips the ad; later launches find 1 and
        // show it.
        if (CountOpenApp() == 0) {
            SetCountOpenApp(1);
        } else {
            AdsManager::Instance->ShowAOA(true);
        }
        co_await AnimateLoadingFill(kLastStretchTime, kAdPoint, 1, false, nullptr);
    } else {
        GlobalObject::Instance->Advertising()->HideBannerMRecCollap();
        co_await LetFramesSettle();
        co_await AnimateLoadingFill(kFillTime, 0, 1, false, nullptr);
    }
    Close(callback);
}

Routine LoadingController::IE_ShowLoadingPauseApp(Action callback) {
    GlobalObject::Instance->Advertising()->HideBannerMRecCollap();
    Open();
    co_await NextFrame();
    co_await LetFramesSettle();
    // Fill, rest and last stretch add up to at least 1.5 + 0.5 + 0.2 = 2.2 seconds on the real
    // clock, which runs on even if the game's time is stopped.
    co_await AnimateLoadingFill(kFillTime, 0, kAdPoint, true, &_setup.curveLoading, TimeBase::Real);
    co_await RealSeconds(kWaitAtAdPoint);
    AdsManager::Instance->ShowAOA(false);
    co_await AnimateLoadingFill(kLastStretchTime, kAdPoint, 1, false, nullptr, TimeBase::Real);
    // Undoes the hiding at the top of the routine.
    GlobalObject::Instance->Advertising()->ShowBannerBack2App();
    Close(callback);
}

Routine LoadingController::AnimateLoadingFill(float duration, float start, float end, bool isUseCurse,
                                              const Curve* curve, TimeBase base) {
    // Time is added before drawing, so the first frame already moves the bar. From 0.9 to 1 in 0.2
    // seconds, an elapsed 0.1 gives t = 0.5 and a bar at 0.95. A duration of zero skips the loop
    // and goes straight to the end.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta(base);
        float t = Clamp01(elapsed / duration);
        if (isUseCurse && curve) {
            t = Clamp01(curve->Evaluate(t));
        }
        ShowProgress(Lerp(start, end, t));
        co_await NextFrame();
    }
    // A curve need not finish at 1, so the end value is set outright.
    ShowProgress(end);
}

void LoadingController::Open() {
    ShowProgress(0);
    _isLoading = true;
    _setup.content->SetActive(true);
}

// The callback runs while _isLoading is still true, so a loading request made from inside it is
// dropped.
void LoadingController::Close(const Action& callback) {
    Guarded(callback); // A failing callback must not leave the screen covered.
    _setup.content->SetActive(false);
    _isLoading = false;
}

void LoadingController::ShowProgress(float value) {
    _setup.process->SetFillAmount(value);
    // Rounded down, so 100% does not appear before the bar is full: 0.999 shows 99%.
    _setup.textPercent->SetText(fmt::format("{0}%", static_cast<int>(std::floor(value * 100))));
}
