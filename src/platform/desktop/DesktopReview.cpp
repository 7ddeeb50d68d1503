/*
 * Logs each step of the review flow at once and answers it later, with success or failure by the
 * network state and the settings at the time of the answer.
 */
#include "platform/desktop/DesktopReview.h"

#include "platform/desktop/EventLog.h"
#include "platform/desktop/Host.h"

using namespace Desktop;

namespace {

bool IsStoreAvailable() {
    return Host::Get().IsOnline() && !Host::Get().GetSettings().reviewFails;
}

}

void DesktopReview::RequestReviewFlow(Callback<void(const std::optional<ReviewInfo>&)> done) {
    EventLog::Record("review", "request");
    AnswerLater(*this, [done] { done(IsStoreAvailable() ? std::optional(ReviewInfo{"test-review"}) : std::nullopt); });
}

void DesktopReview::LaunchReviewFlow(const ReviewInfo& /*info*/, Completion done) {
    EventLog::Record("review", "launch");
    // No error message means that the launch succeeded.
    AnswerLater(*this, [done] { done(IsStoreAvailable() ? std::nullopt : ErrorMessage("The store is unavailable.")); });
}
