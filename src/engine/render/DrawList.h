#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

class Entity;

/// What is drawn over the scene in one frame, back to front. Positions are screen pixels from the bottom left.
/// It owns neither textures nor entities: fill it just before drawing. Keep one and `Clear` it, and it stops
/// allocating. Neighbours with the same texture and clip are drawn in one call.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// Either a run of triangles or, when `model` is set, what is under that entity.
    struct Item {
        std::optional<Rect> clip;
        /// Drawn in shades of grey; a model is not.
        bool grey = false;
        const Texture* texture = nullptr;
        std::size_t firstVertex = 0, vertexCount = 0;
        const Entity* model = nullptr;
        Vec2 modelOrigin;
        float modelScale = 1;
        float modelAlpha = 1;
    };

    /// Where `AddQuad` put its two triangles.
    struct Quad {
        std::size_t item = 0, firstVertex = 0;
    };

    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    void Clear();
    /// Holds for what is added from now on.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }
    const std::optional<Rect>& Clip() const { return _clip; }
    /// Holds for the triangles added from now on.
    void SetGrey(bool grey) { _grey = grey; }

    /// Three vertices each, in either winding. A null texture is plain white.
    void AddTriangles(const Texture* texture, std::span<const Vertex> vertices);
    /// The corners of a parallelogram go round: bottom left, top left, top right, bottom right.
    void AddQuad(const Texture* texture, const std::array<Vec2, 4>& corners, const Rect& uv, Color color);
    void AddRect(const Texture* texture, const Rect& rect, Color color, const Rect& uv = kWholeTexture);
    /// The meshes, sprites and particles on and under `root`, in daylight and with a depth of their own, seen
    /// orthographically along +z: the world point (x, y) lands on the pixel `origin + (x, y) * scale`.
    void AddModel(const Entity& root, Vec2 origin, float scale, float alpha = 1);

    /// The colour of the last plain rectangle that hides the whole screen. What was added before it has been dropped,
    /// and the scene need not be drawn.
    const std::optional<Color>& Cover() const { return _cover; }
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Item> Items() const { return _items; }
    std::span<const Quad> Quads() const { return _quads; }

private:
    std::vector<Vertex> _vertices;
    std::vector<Item> _items;
    std::vector<Quad> _quads;
    std::optional<Rect> _clip;
    bool _grey = false;
    std::optional<Color> _cover;
};
