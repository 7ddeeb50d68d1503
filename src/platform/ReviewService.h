#pragma once

#include "platform/Completion.h"

#include <optional>
#include <string>

/// The store's in-app review.
class ReviewService {
public:
    /// A prepared review, good for one launch.
    struct ReviewInfo {
        std::string token;
    };

    virtual ~ReviewService() = default;

    /// `done` is given nothing when the request failed.
    virtual void RequestReviewFlow(Callback<void(const std::optional<ReviewInfo>&)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, Completion done) = 0;
};
