/*
 * Turns taps into pushes on the walker and shows its balance as the needle's rotation. `Tap2Start`
 * sets the walker off and swaps the prompt for the gauge. `Tap` changes the balance, which
 * `OnFrame` reads back.
 */
#include "minigames/balance/PanelControl.h"

#include "engine/ui/CanvasGroup.h"
#include "foundation/core/MiniGameEventManager.h"
#include "foundation/ui/UIHelper.h"
#include "minigame/round/GamePlayManager.h"
#include "minigames/balance/PlayerController.h"

namespace MiniGame::Balance {
namespace {

constexpr float kFlashTime = 0.1f;

}

void PanelControl::OnEnable() {
    Listen(EventManager::OnGameOver, [this] { _canvasGroup->SetBlocksTouches(false); });
    Listen(EventManager::OnPlayerRevive, [this] { _canvasGroup->SetBlocksTouches(true); });
}

void PanelControl::OnStart() {
    _canvasGroup = GetEntity().Get<CanvasGroup>();
    _player = RunningGame()->Player().As<PlayerController>();
    _setup.tap2Start->SetActive(true);
    _setup.balanceUI->SetActive(false);
}

void PanelControl::OnFrame() {
    const float lean = _player->Balance();
    // Both branches scale a positive amount by the limit of their side: with the defaults a
    // balance of -0.5 gives 15 degrees, and 0.5 gives -15.
    _setup.balance->SetLocalRotation(Euler(0, 0, lean < 0 ? -lean * _setup.limitAngleL : lean * _setup.limitAngleR));
}

void PanelControl::Tap2Start() {
    UIHelper::SingleInteractUIWithEffect([this] {
        _player->StartMove();
        _setup.tap2Start->SetActive(false);
        _setup.balanceUI->SetActive(true);
    });
}

void PanelControl::Tap(bool left) {
    UIHelper::SingleInteractUIWithEffect([this, left] {
        _player->AddForce(left);
        _setup.leftBtHightlight->SetActive(false);
        _setup.rightBtHightlight->SetActive(false);
        // An earlier flash still waiting would switch off the new highlight too soon if the same
        // side is tapped twice within 0.1 seconds.
        StopRoutines();
        StartRoutine(IE_Flash(left ? _setup.leftBtHightlight : _setup.rightBtHightlight));
    });
}

Routine PanelControl::IE_Flash(Ref<Entity> highlight) {
    highlight->SetActive(true);
    co_await Seconds(kFlashTime);
    highlight->SetActive(false);
}

}
