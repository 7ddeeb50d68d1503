#pragma once

#include "engine/App.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Entity.h"

/// An app with an empty set, and a camera to picture what is put on it.
class Studio {
public:
    struct Shot {
        int size = 256;
        Vec3 target{0, 1, 0};
        /// Round the subject from its front, and above it, in degrees.
        float yaw = 0, pitch = 10;
        /// How much of the world the picture spans at the target.
        float span = 2.5f;
        /// A wide one brings the coarser meshes in.
        float fieldOfView = 22;
    };

    Studio();

    /// Destroys all that was on the set, and answers the new, empty one.
    Entity& NewSet();
    void Run(float seconds);
    /// A square picture with nothing behind the subject, lit from beside the camera.
    Bitmap Take(const Shot& shot);

private:
    OffscreenGl _gl;
    Renderer _renderer;
    App _app;
    Ref<Entity> _set;
};

/// Draws a line of `width` pixels round all that is opaque, so that it stands out on any ground.
Bitmap Outlined(const Bitmap& picture, Color color, int width);

/// Lays pictures of one size out in rows, on a plain ground.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures, int columns);
