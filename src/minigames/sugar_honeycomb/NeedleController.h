#pragma once

#include "engine/scene/Entity.h"

class Animator;
class TrailRenderer;

namespace MiniGame::SugarHoneycomb {

class NeedleController final : public Component {
public:
    struct Setup {
        /// The groove. It outlasts the needle's leaving unless it is under the animator's entity.
        Ref<TrailRenderer> tipTrail;
        Ref<Animator> needleAnim;
        Ref<Entity> sparkFX;
    };
    explicit NeedleController(const Setup& setup);

    /// The scratching motion. Its speed is 1 while the needle draws, and otherwise 0.
    Animator& NeedleAnim() const { return *_needleAnim; }
    /// Lifts the needle and takes it away to the right.
    void HideNeedle();

private:
    void OnCreate() override;
    Routine IE_Hide();

    Ref<TrailRenderer> _tipTrail;
    Ref<Animator> _needleAnim;
    Ref<Entity> _sparkFX;
};

}
