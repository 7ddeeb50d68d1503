#pragma once

#include "foundation/core/Singleton.h"
#include "platform/Completion.h"

#include <memory>

class AdmobFullScreenAd;

/// Holds the app-open ad, and loads the next one when it closes.
class AdmobAOAManager final : public Singleton<AdmobAOAManager> {
public:
    static constexpr const Ref<AdmobAOAManager>& I = Instance;
    /// How long a loaded ad may be shown.
    static constexpr std::chrono::hours TIMEOUT{4};

    void LoadAd();
    /// Without a valid ad it only logs.
    void ShowAd();

private:
    void OnLoadEnded(std::shared_ptr<AdmobFullScreenAd> ad, const ErrorMessage& error);

    Time::Date _expireTime{};
    std::shared_ptr<AdmobFullScreenAd> _appOpenAd;
};
