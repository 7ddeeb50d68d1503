/*
 * Polls the Firebase dependencies until one check succeeds or the checks run out. The routine
 * starts the checks and OnChecked takes the answers; _isInitialized links the two, since setting
 * it ends the loop.
 */
#include "services/remote_config/FirebaseManager.h"

#include "engine/core/Log.h"
#include "platform/Platform.h"

namespace {

using Status = AnalyticsService::DependencyStatus;

// 60 checks, 1 second apart, make the minute after which the loop ends.
constexpr int kMostChecks = 60;
constexpr float kCheckInterval = 1;

std::string_view NameOf(Status status) {
    switch (status) {
    case Status::Available: return "Available";
    case Status::UnavailableDisabled: return "UnavailableDisabled";
    case Status::UnavailableUpdating: return "UnavailableUpdating";
    case Status::UnavailableOther: break;
    }
    return "UnavailableOther";
}

}

void FirebaseManager::OnStart() {
    StartRoutine(IE_CheckDependencies());
}

Routine FirebaseManager::IE_CheckDependencies() {
    while (!_isInitialized && _timeInit < kMostChecks) {
        ++_timeInit;
        Platform::Get<AnalyticsService>().CheckAndFixDependencies({this, &FirebaseManager::OnChecked});
        co_await Seconds(kCheckInterval);
    }
}

void FirebaseManager::OnChecked(Status status) {
    if (status != Status::Available) {
        // Nothing is retried from here; the loop's next round is the retry.
        Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        return;
    }
    Log::Info("Firebase is ready!");
    // Flag and default app come before the signal, so that listeners find both in place.
    _isInitialized = true;
    Platform::Get<AnalyticsService>().CreateDefaultApp();
    OnInitDone();
}
