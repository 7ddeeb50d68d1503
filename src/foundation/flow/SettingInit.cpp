/*
 * Sets the frame rate at creation; at start, switches off whichever of sound, music and haptics is
 * stored as off, then loads the configured scene.
 */
#include "foundation/flow/SettingInit.h"

#include "engine/core/Screen.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/settings/StoredSwitch.h"

namespace {

constexpr int kFrameRate = 60;

}

void SettingInit::OnCreate() {
    Screen::SetTargetFrameRate(kFrameRate);
}

void SettingInit::OnStart() {
    for (const TypeToogle type : {TypeToogle::ToogleSound, TypeToogle::TooggleMusic, TypeToogle::ToogleHapic}) {
        // Switches that are on need no call.
        if (!StoredSwitch::IsOn(type)) {
            StoredSwitch::Apply(type, false);
        }
    }
    GlobalObject::Instance->LoadSceneManager()->LoadSceneAsync(_nextScene);
}
