#include "content/ui/Rewards.h"

#include "content/effects/Effects.h"
#include "content/ui/Widgets.h"
#include "engine/ui/ModelView.h"
#include "foundation/characters/SkinRenderer.h"
#include "foundation/flow/GlobalObject.h"
#include "foundation/ui/CoinBoard.h"

namespace Kit {

namespace {

constexpr float kConfettiScale = 170;

}

Counter AddCoinBoard(Entity& parent, const Place& place) {
    const Counter counter = AddCounter(parent, place, Icon::Coin);
    counter.root.Add<CoinBoard>({.coinTxt = counter.label});
    return counter;
}

ParticleEmitter& AddConfetti(Entity& parent, const Place& place) {
    return Effects::AddConfetti(AddModelStand(parent, place, kConfettiScale), {.play = true, .time = TimeBase::Real});
}

Entity& AddShownSkin(Entity& parent, const Place& place, float scale) {
    Entity& view = AddGroup(parent, "shown skin", place);
    view.SetLocalScale(scale / SkinRenderer::kModelScale);
    view.Add<ModelView>({.model = GlobalObject::Instance->SkinRenderer()->GetEntity()});
    return view;
}

}
