#pragma once

#include "engine/core/System.h"
#include "platform/ReviewService.h"

/// Records each request and launch, and shows nothing.
class DesktopReview final : public System, public ReviewService {
public:
    void RequestReviewFlow(Callback<void(const std::optional<ReviewInfo>&)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, Completion done) override;
};
