#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "minigames/hopscotch/BridgeStep.h"

namespace MiniGame::Hopscotch {

/// The bridge: it draws the weak panels, shows the safe path and then starts the round. Times are game time.
class BridgeController final : public Component {
public:
    struct Setup {
        /// From the start to the finish.
        std::vector<BridgeStep> steps;
        Ref<ParticleEmitter> glassBreakFX;
        float initHighLightTime = 3;
    };
    explicit BridgeController(Setup setup) : _setup(std::move(setup)) {}

    const std::vector<BridgeStep>& Steps() const { return _setup.steps; }

    void SetupBridge() { StartRoutine(IE_SetupBridge()); }
    /// With 0, the path stays lit until the round is lost.
    void HighLightPath(float showTime) const;
    void ShowGlassBreakFX(Vec3 position) const;

private:
    void OnEnable() override;
    void OnGameLose() const;
    Routine IE_SetupBridge();

    Setup _setup;
};

}
