/*
 * Hands out one ad object per format, all held behind a pointer so that their types stay in the
 * source file.
 */
#pragma once

#include "engine/core/System.h"
#include "platform/MediationNetwork.h"

#include <memory>

class DesktopMediation final : public System, public MediationNetwork {
public:
    DesktopMediation();
    /* Defined in the source file, because deleting Formats needs its complete type. */
    ~DesktopMediation() override;

    void SetUserId(const std::string&) override {}
    void Initialize() override;
    bool IsInitialized() const override { return _isInitialized; }
    float ScreenDensity() const override;

    MediatedFullScreenAd& Interstitial() override;
    MediatedFullScreenAd& Rewarded() override;
    MediatedAdView& Banner() override;
    MediatedAdView& MRec() override;
    void SetBannerStyle(const BannerStyle& style) override;

private:
    struct Formats;

    std::unique_ptr<Formats> _formats;
    /* Set by the first initialization answered while online, and not cleared after that. */
    bool _isInitialized = false;
};
