/*
 * Hands models to the draw list, either those under the entity or one that stands elsewhere.
 */
#include "engine/ui/ModelView.h"

#include "engine/render/DrawList.h"
#include "engine/ui/Canvas.h"

void ModelView::Paint(DrawList& list, const Canvas& canvas, float alpha) const {
    if (!_model) {
        list.AddModel(GetEntity(), canvas.WorldToScreen({}), Canvas::ScaleFactor(), alpha);
        return;
    }
    const float scale = GetEntity().Scale().x * Canvas::ScaleFactor();
    if (scale > 0 && _model->IsActiveInHierarchy()) {
        // Subtracting the model's own scaled position cancels out where it stands, leaving it at
        // this entity.
        const Vec2 origin = canvas.WorldToScreen(GetEntity().Position()) - Vec2{_model->Position()} * scale;
        list.AddModel(*_model, origin, scale, alpha);
    }
}
