/*
 * Asks the review service for a review in two steps, first the info and then the launch with it. A
 * missing info or an error at the end of the launch falls back to the store page; an end without
 * an error needs nothing more.
 */
#include "services/rating/InAppReview.h"

#include "platform/Device.h"
#include "platform/Platform.h"
#include "platform/ReviewService.h"
#include "services/ServiceSettings.h"

namespace {

void OpenStorePage() {
    const ServiceSettings& settings = ServiceSettings::Get();
    Platform::Get<Device>().OpenUrl(settings.storeMarketPrefix + settings.packageId);
}

void OnReviewEnded(const ErrorMessage& error) {
    if (error) {
        OpenStorePage();
    }
}

}

void InAppReview::StartRequestReview() {
    const auto onAnswer = [this](const std::optional<ReviewService::ReviewInfo>& info) {
        if (info) {
            Platform::Get<ReviewService>().LaunchReviewFlow(*info, {Ref(this), OnReviewEnded});
        } else {
            OpenStorePage();
        }
    };
    Platform::Get<ReviewService>().RequestReviewFlow({this, onAnswer});
}
