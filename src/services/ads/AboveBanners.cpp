#include "services/ads/AboveBanners.h"

#include "engine/core/RefList.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/BannerSpace.h"

#include <algorithm>

namespace {

/// Canvas units a second.
constexpr float kSinkSpeed = 2500;

/// Those on show that need room.
RefList<AboveBanners>& Roomy() {
    static RefList<AboveBanners> list;
    return list;
}

}

bool AboveBanners::LeaveRoomFor(float covered) {
    bool hasRoom = true;
    Roomy().ForEach([&](const AboveBanners& area) {
        hasRoom = hasRoom && RectTransform::Of(*area.GetEntity().Parent()).Height() - covered >= area._room;
    });
    return hasRoom;
}

void AboveBanners::OnEnable() {
    if (_room > 0) {
        Roomy().Add(*this);
    }
    SetInset(WantedInset());
}

void AboveBanners::OnDisable() {
    Roomy().Remove(*this);
}

void AboveBanners::OnLateFrame() {
    // Up at once, because an ad appears at once; down smoothly, so that the eye can follow.
    const float inset = std::max(WantedInset(), _inset - kSinkSpeed * Time::RealDelta());
    if (inset != _inset) {
        SetInset(inset);
    }
}

float AboveBanners::WantedInset() const {
    return std::max(BannerSpace::Covered(), _layout ? BannerSpace::Reserved(*_layout) : 0);
}

void AboveBanners::SetInset(float inset) {
    _inset = inset;
    RectTransform::Setup layout = RectTransform::Stretched();
    layout.position = {0, inset / 2};
    layout.size = {0, -inset};
    RectTransform::Of(GetEntity()).Place(layout);
}
