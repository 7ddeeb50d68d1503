#pragma once

#include "engine/render/RenderQueue.h"
#include "engine/render/Sky.h"
#include "engine/render/gl/Device.h"
#include "engine/render/gl/Program.h"

#include <array>

namespace Gl {

/// Draws a queue, and the sky behind it, into the viewport that is set. It clears nothing.
class ScenePass {
public:
    struct Options {
        bool sky = false;
        bool fog = true;
        float alpha = 1;
    };

    explicit ScenePass(Device& device);

    void Draw(RenderQueue& queue, const Sky::Setup& look, const Options& options);

private:
    /// One variant of the surface shader: each leaves out the work that its materials do not need.
    struct Surface {
        explicit Surface(std::string_view defines) : program("surface", defines) {}

        Program program;
        GLint projection = program.Find("uProjection"), eye = program.Find("uEye"), forward = program.Find("uForward");
        GLint sun = program.Find("uSun"), light = program.Find("uLight"), shade = program.Find("uShade");
        GLint rim = program.Find("uRim"), fogColor = program.Find("uFogColor"), fogRange = program.Find("uFogRange");
        GLint world = program.Find("uWorld"), normalMatrix = program.Find("uNormalMatrix");
        GLint tint = program.Find("uTint"), emission = program.Find("uEmission"), flash = program.Find("uFlash");
        GLint switches = program.Find("uSwitches"), uvTransform = program.Find("uUvTransform");
    };

    void SetUpSurfaces(const View& view, const Sky::Setup& look);
    void DrawCommand(const RenderQueue::Command& command, Color fogColor, const Options& options);
    void DrawSky(const View& view, const Sky::Setup& look);

    Device& _device;
    /// By whether they blend, then by whether they have a texture.
    std::array<std::array<Surface, 2>, 2> _surfaces;
    Program _sky{"sky"};
    MeshPtr _skyGrid;
    VertexArrayHandle _looseLayout;
    BufferHandle _looseVertices;
};

}
