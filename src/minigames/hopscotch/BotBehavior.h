#pragma once

#include "minigames/hopscotch/Jumper.h"

namespace MiniGame::Hopscotch {

/// A bot on the bridge. It knows only what it has seen: which panels broke, and which held.
class BotBehavior final : public Jumper {
public:
    explicit BotBehavior(Ref<ParticleEmitter> smokeRunFX) : Jumper(smokeRunFX) {}

    /// Chooses a side and jumps, unless it has finished or is dead.
    void DoJump();

private:
    void OnCreate() override;
    Vec3 FinishPoint() override;
    void OnFall() override;
    Side ChooseSide() const;
};

}
