#pragma once

#include "engine/scene/Component.h"

#include <memory>

class AdmobBannerView;

/// One AdMob banner view, collapsible or normal.
class AdmobBannerLoader final : public Component {
public:
    struct Setup {
        bool isCollapsible = false;
    };
    explicit AdmobBannerLoader(const Setup& setup) : _isCollapsible(setup.isCollapsible) {}

    Action OnLoadFail, OnLoadSuccess;

    bool IsLoaded() const { return _isLoaded; }

    /// Creates the view if there is none, and hides it until it is shown again. Nothing while banners are switched off.
    void LoadBanner();
    /// These three do nothing without a view.
    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

private:
    void CreateBannerView();

    bool _isCollapsible;
    std::shared_ptr<AdmobBannerView> _bannerView;
    bool _isLoaded = false;
};
