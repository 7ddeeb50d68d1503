#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <memory>

class AdmobNativeAd;
class Image;
class Label;

/// A native ad inside a panel: asks for one ad when it starts, shows a placeholder until that arrives, and lays its
/// parts into the panel's own widgets. A failed load is not tried again. With native ads switched off it deactivates
/// its entity.
class NativeAdView : public Component {
public:
    /// The entities of the five parts each carry a `Button`.
    struct Setup {
        Ref<Entity> content;
        Ref<Image> icon, adChoices;
        Ref<Label> adHeadline, adCallToAction, adAdvertiser;
        Ref<Entity> loading;
    };
    explicit NativeAdView(const Setup& setup) : _setup(setup) {}

protected:
    void SetTouchable(bool touchable);
    /// On from when the ad has loaded.
    void SetReportsRevenue(bool reports);
    virtual void OnImpression() {}

private:
    void OnStart() override;
    void OnFrame() override;
    void OnAdLoaded(std::shared_ptr<AdmobNativeAd> ad);
    /// In the order of `AdmobNativeAd::View`.
    std::array<Entity*, 5> Elements() const;

    Setup _setup;
    bool _nativeAdLoaded = false; ///< and waiting to be applied
    std::shared_ptr<AdmobNativeAd> _nativeAd;
};
