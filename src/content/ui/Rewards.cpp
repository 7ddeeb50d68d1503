/*
 * Builds the widgets that show rewards by putting a component or effect on a group, counter or
 * model stand from the other builders. The component then does the ongoing work.
 */
#include "content/ui/Rewards.h"

#include "content/effects/Effects.h"
#include "content/ui/Widgets.h"
#include "engine/ui/ModelView.h"
#include "foundation/characters/SkinRenderer.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/ui/CoinBoard.h"

namespace Kit {

namespace {

constexpr float kConfettiScale = 200;
constexpr float kCannonDistance = 2;

}

Counter AddCoinBoard(Entity& parent, const Place& place) {
    const Counter counter = AddCounter(parent, place, Icon::Coin);
    counter.root.Add<CoinBoard>({.coinTxt = counter.label});
    return counter;
}

Entity& AddConfetti(Entity& parent, const Place& place) {
    Entity& stand = AddModelStand(parent, place, kConfettiScale);
    // The stand is scaled by 200, so the two sources sit 2 * 200 = 400 canvas units left and right
    // of its middle.
    for (const float x : {-kCannonDistance, kCannonDistance}) {
        Effects::AddConfetti(stand, {.position = {x, 0, 0}, .play = true, .time = TimeBase::Real});
    }
    return stand;
}

Entity& AddShownSkin(Entity& parent, const Place& place, float scale) {
    Entity& view = AddGroup(parent, "shown skin", place);
    // Dividing by the model's own scale cancels it, which leaves `scale` canvas units for one
    // unit.
    view.SetLocalScale(scale / SkinRenderer::kModelScale);
    // The global object must exist by now.
    view.Add<ModelView>({.model = GlobalObject::Instance->SkinRenderer()->GetEntity()});
    return view;
}

}
