#pragma once

#include "engine/render/DrawList.h"

/// Cuts out of a draw list's large quads what later opaque ones hide. A card is a stack of half a dozen plates, and a
/// software renderer pays for every pixel of each. Reused, it stops allocating.
class OverdrawTrimmer {
public:
    /// The result shows the same picture, and is good until the next call.
    void Trim(const DrawList& list);

    std::span<const DrawList::Vertex> Vertices() const { return _vertices; }
    std::span<const DrawList::Item> Items() const { return _items; }

private:
    struct Blocker {
        Rect pixels;
        /// It hides what comes before this vertex.
        std::size_t firstVertex;
    };
    struct Polygon;

    void FindBlockers(const DrawList& list);
    void AddUnblocked(Polygon polygon, std::span<const Blocker> blockers);

    /// Front to back.
    std::vector<Blocker> _blockers;
    std::vector<DrawList::Vertex> _vertices;
    std::vector<DrawList::Item> _items;
};
