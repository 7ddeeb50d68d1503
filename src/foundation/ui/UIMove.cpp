/*
 * Tweens the anchored position, or sets it at once.
 */
#include "foundation/ui/UIMove.h"

#include "engine/ui/RectTransform.h"

void UIMove::HideImmediately() {
    // A tween left running would move the widget away from the hidden position again.
    Tweener().Kill();
    SetTweener({});
    RectTransform::Of(GetEntity()).SetAnchoredPosition3D(_hidePos);
}

void UIMove::Move(Vec3 from, Vec3 to) {
    if (GetEntity().IsActiveInHierarchy()) {
        Play(from, to, std::bind_front(&RectTransform::SetAnchoredPosition3D, &RectTransform::Of(GetEntity())));
    }
}
