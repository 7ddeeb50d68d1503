#include "foundation/flow/DisableMultitouch.h"

#include "engine/input/Input.h"
#include "engine/scene/Entity.h"

void DisableMultitouch::OnCreate() {
    GetEntity().KeepAcrossScenes();
}

void DisableMultitouch::OnFrame() {
    if (Input::TouchCount() > 1) {
        Input::SetMultiTouchEnabled(false);
        GetEntity().Destroy();
    }
}
