/*
 * Opens the host with the looks, then puts one desktop system behind each service interface, so
 * that calls of `Platform::Get` reach these systems. Two further functions work on the same set-up
 * while it runs: one switches the connection that the host reports, the other names the
 * full-screen ad on show.
 */
#include "platform/desktop/Desktop.h"

#include "platform/Platform.h"
#include "platform/desktop/DesktopAdmob.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopConsent.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopMediation.h"
#include "platform/desktop/DesktopNativeOverlay.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopRemoteValues.h"
#include "platform/desktop/DesktopReview.h"
#include "platform/desktop/FullScreenShowing.h"
#include "platform/desktop/Host.h"

namespace Desktop {

void Install(Looks looks) {
    // The systems installed below ask the host for settings, looks and the connection, so it is
    // opened ahead of them.
    Host::Get().Open(std::move(looks));
    Platform::Install<Device>(System::Get<DesktopDevice>());
    Platform::Install<AnalyticsService>(System::Get<DesktopAnalytics>());
    Platform::Install<AppsFlyerService>(System::Get<DesktopAppsFlyer>());
    Platform::Install<AdjustService>(System::Get<DesktopAdjust>());
    Platform::Install<RemoteValues>(System::Get<DesktopRemoteValues>());
    Platform::Install<ConsentService>(System::Get<DesktopConsent>());
    Platform::Install<MediationNetwork>(System::Get<DesktopMediation>());
    Platform::Install<AdmobNetwork>(System::Get<DesktopAdmob>());
    Platform::Install<NativeOverlay>(System::Get<DesktopNativeOverlay>());
    Platform::Install<ReviewService>(System::Get<DesktopReview>());
    Platform::Install<NotificationService>(System::Get<DesktopNotifications>());
}

void SetNetworkReachable(bool reachable) {
    Host::Get().SetOnline(reachable);
}

std::string_view FullScreenAdFormat() {
    const Ref<FullScreenShowing> showing = FullScreenShowing::Current();
    if (!showing) {
        return {};
    }
    switch (showing->Format()) {
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::AppOpen: return "appopen";
    // Covers interstitials, and also any other format without a case of its own.
    default: return "interstitial";
    }
}

}
