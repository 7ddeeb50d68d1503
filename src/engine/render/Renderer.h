#pragma once

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"
#include "engine/render/DrawList.h"

#include <memory>

class Camera;

/// Draws the running app. Its host owns it, and keeps a `GlWindow` or `OffscreenGl` alive for as long; it may
/// outlive an app and serve the next. Draw from `App::RunFrame`'s callback, or between frames.
class Renderer {
public:
    struct Statistics {
        std::size_t triangles = 0, drawCalls = 0;
    };

    /// Throws `AssetError` for a missing or malformed shader.
    Renderer();
    ~Renderer();

    /// Draws the main camera's view and then `overlay` to the window, filling `viewport` (window pixels from the
    /// bottom left) with the screen. The rest of the window gets the colour of the side bars.
    void Draw(const DrawList& overlay, const Rect& viewport);
    /// With the viewport at the origin and of the screen's size.
    void Draw(const DrawList& overlay);
    /// Waits until all that was asked for is drawn. For measuring.
    void Finish();

    /// The screen as `Draw` would show it, with smooth edges.
    Bitmap Capture(const DrawList& overlay = {});
    /// What any camera sees, at any size.
    Bitmap Capture(const Camera& camera, int width, int height);

    /// Of the last `Draw` or `Capture`.
    Statistics LastStatistics() const;

private:
    class Passes;

    std::unique_ptr<Passes> _passes;
};
