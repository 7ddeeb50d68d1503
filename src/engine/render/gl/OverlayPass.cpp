/*
 * Draws a list of overlay items in their order: triangles are blended without a depth test, and
 * models go through the scene pass with a view of their own. Draw trims the list, uploads all
 * vertices at once, then sets the clip and draws item by item. The two kinds of item leave
 * different GL state behind, so each sets what it needs, and Draw resets the depth range and the
 * scissor test at the end.
 */
#include "engine/render/gl/OverlayPass.h"

#include "engine/core/Cast.h"
#include "engine/core/Screen.h"
#include "engine/render/Visual.h"
#include "engine/scene/Entity.h"

namespace Gl {
namespace {

/// Lower than in a scene, because a model in the UI is seen from the front and not from above.
constexpr Vec3 kModelSun{-0.4f, 0.62f, -0.68f};

void SetClip(const std::optional<Rect>& clip, const Rect& viewport) {
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        const auto inWindow = [&](Vec2 point) {
            // Maps screen units to window pixels. On a screen 400 wide, with a viewport 800 wide
            // that starts at 100, an x of 100 is a fraction of 0.25 and lands on 300.
            const Vec2 fraction = glm::clamp(point / Screen::Size(), 0.0f, 1.0f);
            return glm::ivec2{glm::round(viewport.min + fraction * viewport.Size())};
        };
        // The corners are rounded, not the size, so clips that share an edge meet on the same
        // pixel. An inverted clip becomes empty, as GL rejects a negative size.
        const glm::ivec2 min = inWindow(clip->min), size = glm::max(inWindow(clip->max) - min, 0);
        glScissor(min.x, min.y, size.x, size.y);
    }
}

void SubmitSubtree(const Entity& entity, RenderQueue& queue) {
    // Leaves out the children as well, so below this only the component's own switch needs a test.
    if (!entity.IsActiveInHierarchy()) {
        return;
    }
    for (const auto& component : entity.Components()) {
        if (const auto* visual = CastTo<const Visual>(component.get()); visual && visual->IsEnabled()) {
            visual->Submit(queue);
        }
    }
    for (const auto& child : entity.Children()) {
        SubmitSubtree(*child, queue);
    }
}

}

OverlayPass::OverlayPass(Device& device, ScenePass& scene) : _device(device), _scene(scene) {
    using Vertex = DrawList::Vertex;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    DescribeAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPass::Draw(const DrawList& list, const Rect& viewport) {
    _trimmer.Trim(list);
    // This replaces the storage but keeps the buffer's name, so the attributes described in the
    // constructor stay valid.
    Fill(GL_ARRAY_BUFFER, _vertices, _trimmer.Vertices(), GL_STREAM_DRAW);
    // Uniforms belong to a program, so both need the screen size.
    for (const Program* program : {&_plain, &_textured}) {
        program->Use();
        Set(program->Find("uScreenSize"), Screen::Size());
    }

    // Each model gets a slice of the depth range nearer than the last one's, so one clearing serves them all.
    const auto models = static_cast<float>(std::ranges::count_if(list.Items(), &DrawList::Item::model));
    // With three models the first gets the depths 2/3 to 1, the second 1/3 to 2/3 and the last 0
    // to 1/3.
    float slice = models;
    if (models > 0) {
        // A clear obeys the scissor test and the depth mask; this method leaves the one off, and
        // ScenePass::Draw leaves the other on.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    for (const DrawList::Item& item : _trimmer.Items()) {
        SetClip(item.clip, viewport);
        if (item.model) {
            --slice;
            glDepthRangef(slice / models, (slice + 1) / models);
            DrawModel(item);
        } else {
            DrawTriangles(item);
        }
    }
    glDepthRangef(0, 1);
    glDisable(GL_SCISSOR_TEST);
}

void OverlayPass::DrawTriangles(const DrawList::Item& item) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source factor of one expects colours already multiplied by their alpha, as Upload makes
    // them.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const Program& program = item.texture ? _textured : _plain;
    program.Use();
    Set(program.Find("uGrey"), item.grey ? 1.0f : 0.0f);
    if (item.texture) {
        _device.Bind(*item.texture);
    }
    glBindVertexArray(_layout);
    _device.DrawArrays(item.firstVertex, item.vertexCount);
}

void OverlayPass::DrawModel(const DrawList::Item& item) {
    if (item.modelScale <= 0 || item.modelAlpha <= 0) {
        return;
    }
    _queue.Begin(View::OfModel(item.model->Position(), item.modelOrigin, item.modelScale));
    SubmitSubtree(*item.model, _queue);
    _scene.Draw(_queue, {.sunDirection = kModelSun}, {.fog = false, .alpha = item.modelAlpha});
}

}
