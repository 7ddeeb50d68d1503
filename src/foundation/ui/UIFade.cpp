/*
 * Restarts the fade from the hidden colour, even when one is already running.
 */
#include "foundation/ui/UIFade.h"

#include "engine/ui/Image.h"

void UIFade::Show() {
    if (GetEntity().IsActiveInHierarchy()) {
        Tweener().Kill();
        Play(_hideValue, _showValue, std::bind_front(&Image::SetColor, &GetEntity().Get<Image>()));
    }
}
