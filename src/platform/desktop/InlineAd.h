#pragma once

#include "engine/ui/RectTransform.h"
#include "platform/desktop/Looks.h"

namespace Desktop {

/// The card of a test ad that lies over part of the screen. It is seen while it is both loaded and shown, and starts
/// as neither. It goes when its owner does.
class InlineAd final : public Component {
public:
    /// Raised once for each loaded ad, after it has first been seen.
    Signal<> onImpression;
    Signal<> onClicked, onCollapsed;

    InlineAd(const Object& owner, Entity& content, const InlineCard& card)
        : _owner(owner), _content(content), _card(card) {}

    static InlineAd& Create(const Object& owner, AdFormat format);

    /// `anchor` is a fraction both of the safe area and of the card. Canvas units.
    void Place(Vec2 anchor, Vec2 size, Vec2 offset = {});
    /// At full width, along the bottom of the safe area.
    void Dock(float height);

    /// A new ad has arrived, in place of the last one.
    void Fill();
    void SetShown(bool shown);
    /// Offers a banner's collapse button, until that is pressed.
    void SetCollapsible(bool collapsible);

private:
    void OnCreate() override;
    void OnFrame() override;
    void Refresh();

    Ref<const Object> _owner;
    Ref<Entity> _content;
    InlineCard _card;
    bool _isLoaded = false, _isShown = false, _isCounted = false;
};

}
