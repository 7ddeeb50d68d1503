#pragma once

#include "engine/scene/Component.h"
#include "services/ads/Advertising.h"

#include <optional>

/// Keeps the bottom edge of its rectangle, which is stretched over the safe area, above whatever banner is showing.
/// Whatever is anchored to that edge moves with it.
class AboveBanners final : public Component {
public:
    struct Setup {
        /// Also keeps free all that this layout can cover, so that nothing moves when its ad arrives.
        std::optional<EStatusAds> layout;
    };
    AboveBanners() = default;
    explicit AboveBanners(const Setup& setup) : _layout(setup.layout) {}

private:
    void OnEnable() override;
    void OnLateFrame() override;
    float WantedInset() const;
    void SetInset(float inset);

    std::optional<EStatusAds> _layout;
    float _inset = 0;
};
