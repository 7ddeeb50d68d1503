/*
 * Builds the entity that carries the game's services. Reading and building are kept apart: the
 * call loads the tables, and the template it returns adds the components to the root it is given,
 * from its own copies of what was loaded. Small helpers each add one group of services, and a
 * component that depends on another receives it as a field.
 */
#include "content/services/ServicesObject.h"

#include "content/services/AdPanels.h"
#include "services/ServiceSettings.h"
#include "services/ads/AdmobAOAManager.h"
#include "services/ads/AdmobBannerLoader.h"
#include "services/ads/AdmobManager.h"
#include "services/ads/GoogleMobileAdsConsentController.h"
#include "services/ads/GoogleMobileAdsController.h"
#include "services/ads/NativeAdsManager.h"
#include "services/ads/NativeBannerController.h"
#include "services/analytics/AdjustManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/notifications/NotificationHelper.h"
#include "services/notifications/NotificationManager.h"
#include "services/rating/InAppReview.h"
#include "services/remote_config/FirebaseManager.h"
#include "services/remote_config/RemoteConfigControl.h"

namespace {

using namespace Orvex::GoogleMobileAds;

void AddMeasurement(Entity& root) {
    root.Add<FirebaseManager>();
    root.Add<AnalyticsManager>();
    root.Add<AppsFlyerManager>();
    root.AddChild("AdjustManager").Add<AdjustManager>();
}

// The order matters: `AdsManager` takes the wall's parts, so the wall is built first, and the
// close button can be subscribed only once `AdsManager` exists.
void AddMediation(Entity& root, AdsManager::Fallbacks fallbacks) {
    const SubstituteInterstitial substitute = AddSubstituteInterstitial(root);
    AdsManager& ads = root.Add<AdsManager>({
        .typeAds = TypeAds::Banner | TypeAds::Inters | TypeAds::Rewarded | TypeAds::Mrec,
        .panelIntersFake = substitute.panel,
        .btnCloseMrecFake = substitute.close.GetEntity(),
        .fallbacks = fallbacks,
    });
    substitute.close.onClick.Subscribe(&ads, &AdsManager::CloseIntersFake_OnClick);
    AddMrecZone(root);
}

void AddAdmob(Entity& root) {
    // The banner loader is made as an argument, so it is on the root before `AdmobManager` is.
    root.Add<AdmobManager>({.bannerCollapsible = root.Add<AdmobBannerLoader>({.isCollapsible = true})});
    root.Add<AdmobAOAManager>();
    root.Add<NativeAdsManager>();
}

/// The platform draws this banner, so its objects have no look.
void AddSmallBanner(Entity& root) {
    Entity& view = root.AddChild("NativeBannerAdView");
    Entity& zone = root.AddChild("NativeBannerZone");
    view.SetActive(false);
    zone.SetActive(false);
    // The controller sits on the root, so it stays active while the view and the zone are off.
    root.Add<NativeBannerController>({.nativeAdsBannerView = view.Add<NativeBannerAdView>(), .nativeBannerZone = zone});
}

}

Template<> LoadServicesObject(AdsManager::Fallbacks fallbacks) {
    // The result is dropped. The call is made here so that bad settings fail now, and not when the
    // template is built.
    ServiceSettings::Get();
    return [fallbacks, variables = RemoteVariableInfoSO::Load(),
            notifications = NotificationConfig::Load()](Entity& root) -> Entity& {
        root.SetName("Services");
        root.Add<RemoteConfigControl>(variables);
        AddMeasurement(root);
        AddMediation(root, fallbacks);
        AddAdmob(root);
        AddSmallBanner(root);
        root.Add<GoogleMobileAdsController>({.consentController = root.Add<GoogleMobileAdsConsentController>()});
        root.Add<InAppReview>();
        root.Add<NotificationHelper>();
        root.Add<NotificationManager>(notifications);
        return root;
    };
}
