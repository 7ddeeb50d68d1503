#include "foundation/flow/DisableMultitouch.h"

#include "engine/input/Input.h"
#include "engine/scene/Entity.h"

void DisableMultitouch::OnCreate() {
    GetEntity().KeepAcrossScenes();
}

void DisableMultitouch::OnFrame() {
    // It must not outlast a switching off: it would take the second finger from the game that switches it on again.
    if (Input::TouchCount() > 1 || !Input::IsMultiTouchEnabled()) {
        Input::SetMultiTouchEnabled(false);
        GetEntity().Destroy();
    }
}
