#pragma once

#include "foundation/core/Singleton.h"

/// Runs the store's review for `PanelRating`.
class InAppReview final : public Singleton<InAppReview> {
public:
    /// Opens the app's page in the store app when the review cannot be prepared or launched.
    void StartRequestReview();
};
