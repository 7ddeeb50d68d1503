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
        /// How much of its parent's height its content needs, from the bottom edge up. While it is on show, an MREC
        /// zone that would leave less does not open.
        float room = 0;
    };
    AboveBanners() = default;
    explicit AboveBanners(const Setup& setup) : _layout(setup.layout), _room(setup.room) {}

    /// Whether every one on show keeps the room that it needs when this much of the bottom is covered.
    static bool LeaveRoomFor(float covered);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    float WantedInset() const;
    void SetInset(float inset);

    std::optional<EStatusAds> _layout;
    float _room = 0;
    float _inset = 0;
};
