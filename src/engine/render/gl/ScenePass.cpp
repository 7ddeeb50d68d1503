/*
 * Draws a render queue: the opaque commands, then the sky if asked for, then the blended commands,
 * which need what lies behind them to be there. Draw first gives all four surface programs the
 * values that hold for the whole view, so DrawCommand only picks a program and sets what differs.
 * DrawCommand also sets its blending, culling and depth state each time, because the command
 * before it may have left it otherwise.
 */
#include "engine/render/gl/ScenePass.h"

#include "engine/core/Time.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshBuilder.h"

namespace Gl {
namespace {

Vec2 ScrolledBy(Vec2 speed) {
    // Computed in doubles and cut to the fraction, so that scrolling stays smooth when the game
    // time is large. A speed of 0.25 gives 2.5 after 10 seconds, and so 0.5.
    return glm::fract(glm::dvec2{speed} * Time::Game());
}

}

ScenePass::ScenePass(Device& device)
    : _device(device), _surfaces{{{Surface(""), Surface("#define TEXTURED")},
                                  {Surface("#define BLENDED"), Surface("#define BLENDED\n#define TEXTURED")}}},
      _skyGrid(MeshBuilder()
                   .Surface(
                       4, 32,
                       [](float u, float v) {
                           return Vec3{2 * u - 1, 2 * v - 1, 1};
                       },
                       kWhite)
                   .Build()) {
    glBindVertexArray(_looseLayout);
    glBindBuffer(GL_ARRAY_BUFFER, _looseVertices);
    DescribeMeshVertex();
}

void ScenePass::Draw(RenderQueue& queue, const Sky::Setup& look, const Options& options) {
    SetUpSurfaces(queue.GetView(), look);
    if (!queue.LooseVertices().empty()) {
        Fill(GL_ARRAY_BUFFER, _looseVertices, queue.LooseVertices(), GL_STREAM_DRAW);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Pulls surfaces towards the viewer, but only where DrawCommand enables it, for decals.
    glPolygonOffset(-1, -2);

    const auto commands = queue.Sorted();
    auto next = commands.begin();
    // Relies on the sorted order having all opaque commands in front: the first blended one ends
    // this loop.
    for (; next != commands.end() && !(*next)->material.IsBlended(); ++next) {
        DrawCommand(**next, look.horizon, options);
    }
    // After the opaque things, so that only the pixels where it shows are shaded.
    if (options.sky) {
        DrawSky(queue.GetView(), look);
    }
    for (; next != commands.end(); ++next) {
        DrawCommand(**next, look.horizon, options);
    }
    // The sky and blended commands turn depth writes off, and a later clear of the depth buffer
    // would then do nothing.
    glDepthMask(GL_TRUE);
}

void ScenePass::SetUpSurfaces(const View& view, const Sky::Setup& look) {
    for (const auto& pair : _surfaces) {
        for (const Surface& surface : pair) {
            surface.program.Use();
            Set(surface.projection, view.projection);
            Set(surface.eye, view.position);
            Set(surface.forward, view.forward);
            Set(surface.sun, Normalized(look.sunDirection));
            Set(surface.light, look.light);
            Set(surface.shade, look.shade);
            Set(surface.rim, look.rim);
            // The start, and one over the length: fog from 20 to 60 gives 20 and 0.025. The lower
            // limit avoids a division by zero when both ends are equal.
            Set(surface.fogRange, Vec2{look.fogStart, 1 / std::max(look.fogEnd - look.fogStart, 1e-3f)});
        }
    }
}

void ScenePass::DrawCommand(const RenderQueue::Command& command, Color fogColor, const Options& options) {
    const Material& material = command.material;
    // An alpha below one makes even an opaque material blend, and picks the blended program for
    // it.
    const bool blended = material.IsBlended() || options.alpha < 1, additive = material.blend == Blend::Additive;
    SetEnabled(GL_BLEND, blended);
    // Additive colours leave the target's colour whole, but alpha is combined the same way for
    // both kinds.
    glBlendFuncSeparate(GL_ONE, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Goes by the material alone, so an opaque model that is faded still writes depth and its
    // nearer parts hide those behind.
    glDepthMask(!material.IsBlended());
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    // A mirroring transform reverses the winding of the triangles; without one, the front is
    // clockwise.
    glFrontFace(IsMirroring(command.world) ? GL_CCW : GL_CW);
    SetEnabled(GL_POLYGON_OFFSET_FILL, material.decal);
    SetEnabled(GL_DEPTH_TEST, !material.onTop);

    const Surface& surface = _surfaces[blended][material.texture != nullptr];
    surface.program.Use();
    Set(surface.world, command.world);
    Set(surface.normalMatrix, NormalMatrix(command.world));
    Set(surface.tint, material.tint.WithAlpha(material.tint.a * options.alpha));
    Set(surface.emission, material.emission);
    Set(surface.flash, material.flash);
    Set(surface.switches, Vec3{material.unlit, material.twoSided, material.fog && options.fog});
    // What is added to the picture must fade to nothing in fog; adding the fog's colour would
    // brighten it.
    Set(surface.fogColor, additive ? kBlack : fogColor);
    if (material.texture) {
        // Taken away from the coordinates, so that the picture itself moves in the direction of
        // the speed.
        Set(surface.uvTransform, Vec4{material.uvScale, -ScrolledBy(material.uvScroll)});
        _device.Bind(*material.texture);
    }

    if (command.mesh) {
        _device.Draw(*command.mesh, command.first, command.count);
    } else {
        // Device::DrawArrays uses the layout that is bound, and a mesh drawn before has left its
        // own.
        glBindVertexArray(_looseLayout);
        _device.DrawArrays(command.first, command.count);
    }
}

void ScenePass::DrawSky(const View& view, const Sky::Setup& look) {
    // The first two rows of the projection are the view's axes over its half width and half height.
    const Mat4 rows = glm::transpose(view.projection);
    // The rows' lengths are one over the half width and one over the half height, so their ratio
    // is width to height: 1.6 and 0.9 give about 1.78.
    const float aspect = Length(Vec3{rows[1]}) / Length(Vec3{rows[0]});
    // Parallel rays have no spread of their own, so an orthographic view gets a fixed one.
    const float spread = view.orthographic ? 0.5f : view.halfHeight;
    const glm::mat3 rays{view.right * spread * aspect, view.up * spread, view.forward};
    // The height of the highest corner ray. A forward y of -0.8 with 0.3 from the up axis and 0
    // from the right axis gives -0.5, so nothing is drawn.
    if (rays[2].y + std::abs(rays[1].y) + std::abs(rays[0].y) <= 0) {
        return; // All of it is below the horizon, which the background has the colour of.
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_FALSE);
    _sky.Use();
    Set(_sky.Find("uRays"), rays);
    Set(_sky.Find("uTop"), look.top);
    Set(_sky.Find("uHorizon"), look.horizon);
    // A height of 30 degrees gives 0.5; the limit keeps a height of zero from giving zero.
    Set(_sky.Find("uTopHeight"), std::max(std::sin(Radians(look.gradientHeight)), 1e-3f));
    _device.Draw(*_skyGrid, 0, _skyGrid->Indices().size());
}

}
