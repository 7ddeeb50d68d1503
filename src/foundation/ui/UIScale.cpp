/*
 * Tweens the entity's local scale, starting from the given end.
 */
#include "foundation/ui/UIScale.h"

void UIScale::Scale(Vec3 from, Vec3 to) {
    if (GetEntity().IsActiveInHierarchy()) {
        Play(from, to, [this](Vec3 scale) { GetEntity().SetLocalScale(scale); });
    }
}
