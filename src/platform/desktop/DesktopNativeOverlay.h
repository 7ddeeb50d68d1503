#pragma once

#include "engine/core/System.h"
#include "platform/NativeOverlay.h"

namespace Desktop {
class InlineAd;
}

/// A call that it does not know, or that comes before "setupLayout" or with the wrong argument, is logged and ignored.
class DesktopNativeOverlay final : public System, public NativeOverlay {
public:
    void Create(const std::string& className, Callback<void(const std::string& json)> onAdEvent) override;
    void Call(std::string_view method, const Argument& argument) override;

private:
    bool Dispatch(std::string_view method, const Argument& argument);
    void SetUpLayout();
    void LoadAd();

    Callback<void(const std::string&)> _onAdEvent;
    Ref<Desktop::InlineAd> _card;
    int _zonePixels = 0;
    bool _isZoneOn = false, _isShown = false;
};
