/*
 * Enters the entity in the render world when the component attaches.
 */
#include "engine/render/Offstage.h"

#include "engine/render/RenderWorld.h"
#include "engine/scene/Entity.h"

void Offstage::OnAttach() {
    System::Get<RenderWorld>().AddOffstage(GetEntity());
}
