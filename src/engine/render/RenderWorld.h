#pragma once

#include "engine/core/RefList.h"
#include "engine/core/System.h"
#include "engine/render/Camera.h"
#include "engine/render/Sky.h"
#include "engine/render/Visual.h"

#include <vector>

/// The components of one launch that take part in drawing.
class RenderWorld final : public System {
public:
    RefList<Visual> visuals;
    RefList<Camera> cameras;
    /// Only the enabled ones, in the order of enabling.
    RefList<Sky> skies;

    void AddOffstage(Entity& root);
    /// The nearest entity with an `Offstage`, from this one up. Null for what is in the scene proper.
    const Entity* StageOf(const Entity& entity) const;
    Sky::Setup LookOf(const Entity* stage);

private:
    std::vector<Ref<Entity>> _offstage;
};
