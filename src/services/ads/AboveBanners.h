#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "services/ads/Advertising.h"

#include <optional>

/// Something that stands along the top of the screen over the controls, such as a bar or a button, in its own
/// rectangle. Whether it is on show or not, the controls on an `AboveBanners` that keeps clear stay out from under it.
class Overhead final : public Component {
private:
    void OnAttach() override;
};

/// Keeps the bottom edge of its rectangle, which is stretched over the safe area, above whatever banner is showing.
/// Whatever is anchored to that edge moves with it.
class AboveBanners final : public Component {
public:
    struct Setup {
        /// Also keeps free all that this layout can cover, so that nothing moves when its ad arrives.
        std::optional<EStatusAds> layout;
        /// While it exists, an MREC zone that would lift anything in it that is drawn or takes touches under an
        /// `Overhead` does not open. What is drawn over the whole rectangle is a backdrop, and an `Overhead` in it
        /// stands over the rest.
        bool keepsClear = false;
    };
    AboveBanners() = default;
    explicit AboveBanners(const Setup& setup) : _layout(setup.layout), _keepsClear(setup.keepsClear) {}

    /// Whether every one that keeps clear, on show or not, does so when this much of the bottom is covered.
    static bool LeaveRoomFor(float covered);
    /// Where `inside`, which lies in this rectangle, comes to rest in pixels: it may still be sinking from where an ad
    /// held it.
    Rect SettledRect(const RectTransform& inside) const;

private:
    void OnAttach() override;
    void OnEnable() override;
    void OnLateFrame() override;
    float WantedInset() const;
    void SetInset(float inset);
    /// Its rectangle, in its present space, when `inset` is covered.
    Rect RectAt(float inset) const;

    std::optional<EStatusAds> _layout;
    bool _keepsClear = false;
    float _inset = 0;
};
