/*
 * Draws the scene as a camera sees it and then the overlay, to the window or into a bitmap.
 * Drawing and capturing alike start with `BeginFrame`, which refreshes the cameras' target
 * textures, and end in `DrawView`, which draws into whatever framebuffer is bound. One queue and
 * one capture surface serve every view, so each view must be finished before the next begins.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Screen.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Viewport.h"
#include "engine/render/gl/CaptureTarget.h"
#include "engine/render/gl/OverlayPass.h"
#include "engine/scene/Entity.h"

namespace {

void Clear(Color color) {
    // Premultiplied, as `CaptureTarget::Read` expects: white at alpha 0.5 clears to 0.5 in all
    // four channels.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

Rect AreaOf(const Bitmap& picture) {
    return {{}, {picture.Width(), picture.Height()}};
}

}

class Renderer::Passes {
public:
    /// Also brings the cameras' target textures up to date.
    void BeginFrame() {
        device.BeginFrame();
        System::Get<RenderWorld>().cameras.ForEach([this](Camera& camera) {
            if (camera.TakeTargetTurn()) {
                Photograph(&camera, {}, camera.Lens().target->Edit());
            }
        });
    }

    void Photograph(const Camera* camera, const DrawList& list, Bitmap& picture) {
        _capture.Begin(picture.Width(), picture.Height());
        DrawView(camera, list, AreaOf(picture));
        _capture.Read(picture);
    }

    /// Into the framebuffer that is bound. With no camera there is only the overlay.
    void DrawView(const Camera* camera, const DrawList& list, const Rect& viewport) {
        const glm::ivec2 corner{glm::round(viewport.min)}, size{glm::round(viewport.Size())};
        glViewport(corner.x, corner.y, size.x, size.y);
        // A viewport at the origin counts as filling its target: the bar clear and the scissor are
        // both left out.
        const bool hasBars = corner != glm::ivec2{};
        if (hasBars) {
            Clear(kBarColor);
        }
        auto& world = System::Get<RenderWorld>();
        const Entity* stage = camera ? world.StageOf(camera->GetEntity()) : nullptr;
        const Sky::Setup look = world.LookOf(stage);
        // `glClear` ignores the viewport, so the scissor is what keeps the next clear off the
        // bars.
        glScissor(corner.x, corner.y, size.x, size.y);
        Gl::SetEnabled(GL_SCISSOR_TEST, hasBars);
        Clear(list.Cover().value_or(camera ? camera->Lens().background.value_or(look.horizon) : kBarColor));
        glDisable(GL_SCISSOR_TEST);

        // With a cover there is nothing of the scene to show, so culling and drawing are spared.
        if (camera && !list.Cover()) {
            _queue.Begin(View::Of(*camera, viewport.Size().x / viewport.Size().y));
            world.visuals.ForEach([&](const Visual& visual) {
                if (visual.IsActiveAndEnabled() && world.StageOf(visual.GetEntity()) == stage) {
                    visual.Submit(_queue);
                }
            });
            _scene.Draw(_queue, look, {.sky = !camera->Lens().background});
        }
        _overlay.Draw(list, viewport);
    }

    // Must stay above the passes, which are built with a reference to it and destroyed before it.
    Gl::Device device;

private:
    RenderQueue _queue;
    Gl::ScenePass _scene{device};
    Gl::OverlayPass _overlay{device, _scene};
    Gl::CaptureTarget _capture;
};

Renderer::Renderer() : _passes(std::make_unique<Passes>()) {
    glReleaseShaderCompiler();
}

// Defined here, where `Passes` is complete, as `unique_ptr` needs in order to delete it.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& overlay, const Rect& viewport) {
    // Keeps the aspect in `DrawView` from being divided by zero, as with a minimised window.
    if (viewport.Size().x < 1 || viewport.Size().y < 1) {
        return;
    }
    _passes->BeginFrame();
    // Must follow `BeginFrame`, since photographing a camera's target leaves the capture
    // framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    _passes->DrawView(Camera::Main().Get(), overlay, viewport);
}

void Renderer::Draw(const DrawList& overlay) {
    Draw(overlay, {{}, Screen::Size()});
}

void Renderer::Finish() {
    glFinish();
}

Bitmap Renderer::Capture(const DrawList& overlay) {
    Bitmap picture(RoundToInt(Screen::Size().x), RoundToInt(Screen::Size().y));
    _passes->BeginFrame();
    _passes->Photograph(Camera::Main().Get(), overlay, picture);
    return picture;
}

Bitmap Renderer::Capture(const Camera& camera, int width, int height) {
    Bitmap picture(width, height);
    _passes->BeginFrame();
    _passes->Photograph(&camera, {}, picture);
    return picture;
}

Renderer::Statistics Renderer::LastStatistics() const {
    return _passes->device.Statistics();
}
