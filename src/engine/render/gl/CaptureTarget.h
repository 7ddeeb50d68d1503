#pragma once

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Handle.h"

namespace Gl {

/// A multisampled surface to draw a picture on and read it back from.
class CaptureTarget {
public:
    /// Directs drawing here. Throws `GraphicsError` for a size that the graphics card cannot draw.
    void Begin(int width, int height);
    /// `picture` must have the size given to `Begin`.
    void Read(Bitmap& picture);

private:
    FramebufferHandle _drawn, _resolved;
    RenderbufferHandle _color, _depth, _resolvedColor;
    int _width = 0, _height = 0;
};

}
