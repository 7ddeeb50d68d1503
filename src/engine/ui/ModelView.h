#pragma once

#include "engine/scene/Entity.h"

class Canvas;
class DrawList;

/// Draws the meshes under its entity among the widgets: lit, without perspective, looking along +z. One unit of a
/// model is one canvas unit, so a model is scaled up by some hundreds and turned 180 degrees to face the player.
class ModelView final : public Component {
public:
    struct Setup {
        /// An entity that lives elsewhere, usually `Offstage`, to draw in place of what is under this one. It appears
        /// at this entity's position, enlarged by this entity's scale along x.
        Ref<Entity> model;
    };
    ModelView() = default;
    explicit ModelView(const Setup& setup) : _model(setup.model) {}

    void SetModel(Ref<Entity> model) { _model = model; }

    void Paint(DrawList& list, const Canvas& canvas, float alpha) const;

private:
    Ref<Entity> _model;
};
