/*
 * Clears what a game may have left behind when the home scene awakes, then on start raises the
 * loading overlay, whose callback brings up the collapsible banner.
 */
#include "home/HomeManager.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/flow/GameManager.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/sound/SoundManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/Advertising.h"
#include "services/overlays/LoadingController.h"

namespace Home {

void HomeManager::OnAwake() {
    // Comes before the home music starts, since it would silence that loop too.
    SoundManager::StopAllAudio();
    SoundManager::PlayAudioLoop(SoundType::Music_Home, {this, [] { return bool(Instance); }});
    Time::SetScale(1);
    GameManager::Instance->ResetGameInfo();
    Input::SetMultiTouchEnabled(false);
    AdsManager::Instance->SetLocation(AdLocation::Home);
}

void HomeManager::OnStart() {
    GlobalObject::Instance->LoadingController()->ShowLoading(
        {this, [] { GlobalObject::Instance->Advertising()->ShowCollapBanner(true); }});
}

}
