#pragma once

#include "engine/render/OverdrawTrimmer.h"
#include "engine/render/gl/ScenePass.h"

namespace Gl {

/// Draws a draw list over what is there.
class OverlayPass {
public:
    OverlayPass(Device& device, ScenePass& scene);

    /// `viewport` is the one that is set, and stands for the whole screen.
    void Draw(const DrawList& list, const Rect& viewport);

private:
    void DrawTriangles(const DrawList::Item& item);
    void DrawModel(const DrawList::Item& item);

    Device& _device;
    ScenePass& _scene;
    RenderQueue _queue;
    OverdrawTrimmer _trimmer;
    Program _plain{"overlay"}, _textured{"overlay", "#define TEXTURED"};
    VertexArrayHandle _layout;
    BufferHandle _vertices;
};

}
