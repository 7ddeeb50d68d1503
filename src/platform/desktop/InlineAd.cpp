/*
 * Shows an ad card over part of the screen and reports its clicks and impressions. Fill and
 * SetShown each set a flag and leave it to Refresh to decide whether the content is seen and
 * whether an impression is due.
 */
#include "platform/desktop/InlineAd.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "platform/desktop/Host.h"

namespace Desktop {

InlineAd& InlineAd::Create(const Object& owner, AdFormat format) {
    const Host& host = Host::Get();
    const auto build = [&](Entity& root) -> InlineAd& {
        RectTransform::Of(root);
        Entity& content = RectTransform::Of(root.AddChild("inline ad")).GetEntity();
        // Only the content is switched off and on. The component sits on the root, so OnFrame can
        // go on watching the owner while the ad is hidden.
        content.SetActive(false);
        return root.Add<InlineAd>(owner, content, host.GetLooks().inlineAd(content, format));
    };
    return Instantiate(build, host.Screen(Host::Layer::InlineAds));
}

void InlineAd::OnCreate() {
    _card.body->onClick.Subscribe(this, [this] { onClicked(); });
    if (_card.collapse) {
        SetCollapsible(false);
        _card.collapse->onClick.Subscribe(this, [this] {
            SetCollapsible(false);
            onCollapsed();
        });
    }
}

void InlineAd::OnFrame() {
    if (!_owner) {
        GetEntity().Destroy();
    }
}

void InlineAd::Place(Vec2 anchor, Vec2 size, Vec2 offset) {
    // One fraction serves as anchor and pivot: {0.5, 0} pins the middle of the card's bottom edge
    // to that of the area.
    RectTransform::Of(GetEntity())
        .Place({.anchorMin = anchor, .anchorMax = anchor, .pivot = anchor, .position = offset, .size = size});
}

void InlineAd::Dock(float height) {
    Place({0.5f, 0}, {Canvas::kWidth, height});
}

void InlineAd::Fill() {
    _isLoaded = true;
    // The new ad is owed an impression of its own, which Refresh raises right away if the card is
    // already shown.
    _isCounted = false;
    Refresh();
}

void InlineAd::SetShown(bool shown) {
    _isShown = shown;
    Refresh();
}

void InlineAd::SetCollapsible(bool collapsible) {
    // Needs a card that has a collapse button; the picture beside it is optional.
    _card.collapse->GetEntity().SetActive(collapsible);
    if (_card.opened) {
        _card.opened->SetActive(collapsible);
    }
}

void InlineAd::Refresh() {
    _content->SetActive(_isLoaded && _isShown);
    // The ad is marked as counted only when it is seen, so hiding and showing it again adds no
    // second impression.
    if (_content->IsActive() && !std::exchange(_isCounted, true)) {
        // Raised later, so that a caller of Fill can report the load before the impression.
        AnswerLater(*_owner, [this] { onImpression(); });
    }
}

}
