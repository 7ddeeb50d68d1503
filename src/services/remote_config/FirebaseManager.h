#pragma once

#include "foundation/core/Singleton.h"
#include "platform/AnalyticsService.h"

/// Brings Firebase up: checks its dependencies once a second of game time, and gives up after a minute.
class FirebaseManager final : public Singleton<FirebaseManager> {
public:
    /// Raised by every check that succeeds; checks overlap, so there may be several.
    static inline Signal<> OnInitDone;

    bool IsInitialized() const { return _isInitialized; }

private:
    void OnStart() override;
    Routine IE_CheckDependencies();
    void OnChecked(AnalyticsService::DependencyStatus status);

    int _timeInit = 0; ///< checks started
    bool _isInitialized = false;
};
