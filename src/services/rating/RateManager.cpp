/*
 * Slides a sheet of stars in and out and routes the star the player picks. Show and ShowPopup
 * decide by stored flags and a remote switch whether SlideIn runs; a star below the top one leads
 * to ShowFeedback, the top one to RateAndReview, which also closes the sheet. OnHidden ends the
 * way out and puts back the layout kept in _statusAds. OnStart requests the review info ahead of
 * time, and _playReviewInfo holds it until LaunchReview takes it.
 */
#include "services/rating/RateManager.h"

#include "engine/storage/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Device.h"
#include "platform/Platform.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdsManager.h"
#include "services/rating/RatingGate.h"
#include "services/rating/RatingPrompts.h"
#include "services/remote_config/RemoteConfigControl.h"

namespace KV::Rate {

namespace {

constexpr std::string_view kIsRatedKey = "RateManager_IsRated";

}

bool RateManager::IsRated() {
    return SaveStore::Get(kIsRatedKey, 0) != 0;
}

void RateManager::SetIsRated(bool rated) {
    SaveStore::Set(kIsRatedKey, rated ? 1 : 0);
}

bool RateManager::IsCallShowRate() {
    return RatingGate::IsOpen();
}

void RateManager::OnCreate() {
    _setup.btnBackdrop->onClick.Subscribe(this, &RateManager::HidePopup);
}

// Once a star has been chosen this returns before the count, which then stands still. In the
// condition below the count comes before the switch, so games are counted even while the switch is
// off.
void RateManager::Show() {
    if (IsRated()) {
        return;
    }
    const SaveStore::Batch asked;
    RatingGate::Open();
    // With the filter off nothing opens, so the banners keep their layout: changed, nothing would restore it.
    if (RatingPrompts::CountFinishedGame() && Remote::IsOn(EnumRemoteVarible::rating_filter_on_off)) {
        SlideIn();
        _statusAds = RatingPrompts::MakeRoomAmongBanners();
    }
}

void RateManager::ShowPopup() {
    // The gate is read before the last line opens it, or this call would shut itself out. That
    // line runs with the switch off too, so a later call finds the gate open and shows nothing.
    if (Remote::IsOn(EnumRemoteVarible::rating_filter_on_off) && !IsCallShowRate()) {
        SlideIn();
    }
    RatingGate::Open();
}

void RateManager::HidePopup() {
    // The backdrop goes dead first, so that a second tap cannot start the slide out again.
    SetClosable(false);
    Slide(-_setup.panelHeight, 1, 0).OnComplete({this, &RateManager::OnHidden});
}

bool RateManager::IsOpen() const {
    return GetEntity().IsActive();
}

void RateManager::SlideIn() {
    GetEntity().SetActive(true);
    LightStars(0);
    _showFB = false;
    _setup.canvas->SetEnabled(true);
    _setup.container->SetAnchoredPosition({_setup.container->AnchoredPosition().x, -_setup.panelHeight});
    SetClosable(false);
    Slide(0, 0, 1).OnComplete({this, [this] { SetClosable(true); }});
}

void RateManager::SetClosable(bool closable) {
    _setup.btnBackdrop->SetInteractable(closable);
}

// Fade and move run side by side for effectTime. The fade starts at fromAlpha whatever the alpha
// was, and the old sequence is killed first so that two do not pull at the sheet at once.
Tween RateManager::Slide(float toY, float fromAlpha, float toAlpha) {
    const float time = _setup.effectTime;
    const Vec2 to{_setup.container->AnchoredPosition().x, toY};
    _setup.canvasGroup->SetAlpha(fromAlpha);
    _sequence1.Kill();
    _sequence1 = Tween::Sequence(this);
    return _sequence1.Append(_setup.canvasGroup->FadeTo(toAlpha, time).SetEase(Ease::Linear))
        .Join(
            Tween::To(_setup.container, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, time)
                .SetEase(Ease::Linear));
}

void RateManager::OnHidden() {
    RatingPrompts::RestoreBanners(_statusAds);
    GetEntity().SetActive(false);
    AdsManager::Instance->ShowInterstitial({}, "Rate_Close");
}

// With value 2 the stars 0 to 2 light up, and 2 is below kTopStar, which is 4, so the feedback
// step follows; value 4 goes to the review. The rated flag is stored in both cases.
void RateManager::OnStarClick(int value) {
    SetIsRated(true);
    LightStars(value + 1);
    if (value < RatingPrompts::kTopStar) {
        ShowFeedback();
    } else {
        RateAndReview();
    }
}

void RateManager::LightStars(int count) {
    _setup.objSubmitGray->SetActive(count == 0);
    _setup.objSubmitGreen->SetActive(count > 0);
    for (int i = 0; i < std::ssize(_setup.starsOn); ++i) {
        _setup.starsOn[static_cast<std::size_t>(i)]->SetActive(i < count);
    }
}

void RateManager::ShowFeedback() {
    // Only the first low star of an opening plays the move; later ones just relight the row.
    // SlideIn resets the flag.
    if (std::exchange(_showFB, true)) {
        return;
    }
    const float time = _setup.effectTime;
    _setup.feedbackObj->SetLocalScale(0);
    _setup.titleObject->SetActive(false);
    // In the sheet's own space, because the sheet may be sliding.
    Entity& stars = _setup.starRow->GetEntity();
    const Vec3 top = stars.Parent()->WorldToLocal(_setup.topPoint->Position());
    _sequence2.Kill();
    _sequence2 = Tween::Sequence(this)
                     .Append(Tween::LocalMove(stars, top, time).SetEase(Ease::Linear))
                     .Join(Tween::Scale(_setup.feedbackObj, 1, time).SetEase(Ease::Linear));
}

void RateManager::RateAndReview() {
    if (_playReviewInfo) {
        LaunchReview();
    } else {
        PrepareReview(true);
    }
    HidePopup();
}

void RateManager::PrepareReview(bool force) {
    _preparation.Renew();
    const auto onAnswer = [this, force](const std::optional<ReviewService::ReviewInfo>& info) {
        // Stored before the launch, because LaunchReview reads this field. Without force the
        // answer just waits here for RateAndReview.
        _playReviewInfo = info;
        if (force && info) {
            LaunchReview();
        } else if (force) {
            DirectlyOpen();
        }
    };
    Platform::Get<ReviewService>().RequestReviewFlow({_preparation, onAnswer});
}

void RateManager::LaunchReview() {
    const auto onEnded = [this](const ErrorMessage& error) {
        if (error) {
            DirectlyOpen();
        }
    };
    // Taking the info out leaves the field empty, so one info serves one launch and the next
    // RateAndReview requests another.
    if (const auto info = std::exchange(_playReviewInfo, std::nullopt)) {
        Platform::Get<ReviewService>().LaunchReviewFlow(*info, {this, onEnded});
    }
}

void RateManager::DirectlyOpen() {
    const ServiceSettings& settings = ServiceSettings::Get();
    Platform::Get<Device>().OpenUrl(settings.storeWebPrefix + settings.packageId);
}

}
