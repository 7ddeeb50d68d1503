#pragma once

#include "engine/navigation/NavAgent.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/tween/Tween.h"
#include "minigame/players/PlayerBase.h"
#include "minigames/hopscotch/BridgeStep.h"

namespace MiniGame::Hopscotch {

/// What the human and the bots share: the run-up, the jump from panel to panel and the dance at the finish. It sits
/// beside a disabled `NavAgent`. Times are game time.
class Jumper : public PlayerBase {
public:
    /// The steps completed, and so the index of the next.
    int CurrentStep() const { return _currentStep; }
    /// From the order to jump until it stands again, which one that fell through never does.
    bool IsJumping() const { return _isJumping; }

    /// Onto that panel of the next step; past the last step, both go to the finish.
    void JumpLeft() { JumpTo(Side::Left); }
    void JumpRight() { JumpTo(Side::Right); }

protected:
    explicit Jumper(Ref<ParticleEmitter> smokeRunFX) : _smokeRunFX(smokeRunFX) {}

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnFinishChallenge() override;

    virtual void JumpTo(Side side);
    /// Where the jump from the last step goes: straight ahead, unless overridden.
    virtual Vec3 FinishPoint();
    virtual Routine IE_RunUp();
    virtual void OnTakeOff() {}
    /// It stands on a step, and faces forward again.
    virtual void OnLanded() {}
    /// It is going through a weak panel.
    virtual void OnFall() = 0;

    /// Null past the last step.
    const BridgeStep* NextStep() const;
    /// Ends a run-up or a jump where it is.
    void CancelJump();

    Ref<Glass> _targetGlass;
    /// The landing point that it holds there.
    int _indexGlassTarget = -1;

private:
    Routine IE_Jump(Vec3 target);
    void EndRunUp();

    Ref<NavAgent> _agent;
    Ref<ParticleEmitter> _smokeRunFX;
    Tween _flight;
    int _currentStep = 0;
    bool _isJumping = false;
};

}
