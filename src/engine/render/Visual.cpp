/*
 * Registers visuals on attaching, enabled or not; `DrawView` skips inactive ones.
 */
#include "engine/render/Visual.h"

#include "engine/render/RenderWorld.h"

void Visual::OnAttach() {
    System::Get<RenderWorld>().visuals.Add(*this);
}
