#pragma once

#include "engine/scene/Component.h"

class Animator;

namespace MiniGame::GreenLightRedLight {

class GreenLightRedLightController;

/// The doll at the far end. From the start of the round she alternates green lights, singing with her back turned,
/// and red lights. Once the round is over she finishes her light and stands still.
class DollBehavior final : public Component {
public:
    struct Setup {
        /// With the states "Doll" (facing the runners) and "DollBack".
        Ref<Animator> anim;
        float timeDelayEliminate = 0.3f;
    };
    explicit DollBehavior(const Setup& setup) : _anim(setup.anim), _timeDelayEliminate(setup.timeDelayEliminate) {}

    /// The grace between the start of a red light and the start of punishment.
    float TimeDelayEliminate() const { return _timeDelayEliminate; }

    void ShowGreenLight();
    void ShowRedLight();
    /// Cuts a green light short, with no grace.
    void ForceShowRedLight();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnGameStart();
    void TurnRed();

    Ref<Animator> _anim;
    Ref<GreenLightRedLightController> _gameController;
    /// What is left of each light.
    float _greenLightTime = 0, _redLightTime = 0;
    bool _canUpdateTime = false;
    float _timeDelayEliminate;
};

}
