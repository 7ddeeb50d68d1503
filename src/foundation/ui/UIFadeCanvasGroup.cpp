/*
 * Fades the group's alpha either way through the one tween of the base class, which is how each
 * direction notices a fade in progress.
 */
#include "foundation/ui/UIFadeCanvasGroup.h"

#include "engine/ui/CanvasGroup.h"

void UIFadeCanvasGroup::Show() {
    if (GetEntity().IsActiveInHierarchy()) {
        Tweener().Kill();
        Fade(_hideValue, _showValue);
    }
}

void UIFadeCanvasGroup::Hide() {
    if (!Tweener().IsActive()) {
        Fade(_showValue, _hideValue);
    }
}

void UIFadeCanvasGroup::Fade(float from, float to) {
    Play(from, to, std::bind_front(&CanvasGroup::SetAlpha, &GetEntity().Get<CanvasGroup>()));
}
