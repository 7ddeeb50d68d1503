#pragma once

#include "engine/ui/Button.h"
#include "foundation/ui/UIPanelBase.h"

namespace MiniGame::Hopscotch {

/// The tap that starts the round, the two jump buttons and the X-ray.
class PanelControl final : public UIPanelBase {
public:
    struct Setup {
        /// Holds the jump buttons, and shows while the human may jump.
        Ref<Entity> content;
        Ref<Button> btXRay;
        Ref<Entity> tapToStart;
    };
    explicit PanelControl(const Setup& setup) : _parts(setup) {}

    void TapToStart() const;
    void OnClickLeft() const;
    void OnClickRight() const;
    /// Once a round.
    void OnClickXRay() const;
    /// Not while the round is over.
    void ActiveButtons() const;

private:
    void OnCreate() override { HideButtons(); }
    void OnEnable() override;
    void HideButtons() const { _parts.content->SetActive(false); }

    Setup _parts;
};

}
