#pragma once

#include "content/ui/Place.h"
#include "minigame/controls/ForceBarBase.h"

namespace RoundKit {

/// The parts of `AddForceBar`: the look without the rules, and its answers to taps.
struct ForceGauge {
    Entity& bar;
    MiniGame::ForceBarBase::Setup setup;
};
ForceGauge AddForceGauge(Entity& parent, const Place& place);
void AddForceFeedback(MiniGame::ForceBarBase& bar);

/// An upright force bar centred on the place, which stamps a tick or a cross where a tap stops its line. It takes no
/// touches. `Bar` is the game's own kind of `ForceBarBase`.
template <class Bar>
Bar& AddForceBar(Entity& parent, const Place& place) {
    const ForceGauge gauge = AddForceGauge(parent, place);
    Bar& bar = gauge.bar.Add<Bar>(gauge.setup);
    AddForceFeedback(bar);
    return bar;
}

}
