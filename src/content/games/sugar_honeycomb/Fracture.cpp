#include "content/games/sugar_honeycomb/Fracture.h"

namespace MiniGame::SugarHoneycomb {

namespace {

/// In radians; it keeps the spokes off the corners that designs have on their axes.
constexpr float kFirstSpoke = 0.23f;
constexpr float kJag = 0.035f;
constexpr int kEdgeSteps = 7;

/// From the outline to the candy's edge.
struct Spoke {
    /// It starts between this point of the outline and the next.
    std::size_t segment = 0;
    Line points;
};

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// It starts where the ray leaves the outline for the last time, so it never cuts through the design.
Spoke CutSpoke(const Line& outline, float angle) {
    const Vec2 ray = OnUnitCircle(angle);
    Spoke spoke;
    float reach = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& from = outline[i];
        const Vec2& to = outline[(i + 1) % outline.size()];
        if (Cross(ray, from) <= 0 && Cross(ray, to) > 0) {
            if (const float distance = Cross(from, to) / Cross(ray, to - from); distance > reach) {
                reach = distance;
                spoke.segment = i;
            }
        }
    }
    spoke.points = {ray * reach, ray * kDesignRadius,
                    OnUnitCircle(angle + kJag) * Lerp(kDesignRadius, kCandyRadius, 0.3f),
                    OnUnitCircle(angle - kJag) * Lerp(kDesignRadius, kCandyRadius, 0.65f)};
    return spoke;
}

Fragment CutFragment(const Line& outline, float fromAngle, float toAngle) {
    Fragment fragment{.outwards = OnUnitCircle((fromAngle + toAngle) / 2)};
    for (int step = 0; step <= kEdgeSteps; ++step) {
        fragment.edge.push_back(OnUnitCircle(Lerp(fromAngle, toAngle, static_cast<float>(step) / kEdgeSteps)) *
                                kCandyRadius);
    }
    const Spoke first = CutSpoke(outline, fromAngle);
    const Spoke last = CutSpoke(outline, toAngle);
    Line& points = fragment.outline;
    points = first.points;
    points.insert(points.end(), fragment.edge.begin(), fragment.edge.end());
    points.insert(points.end(), last.points.rbegin(), last.points.rend());
    for (std::size_t i = last.segment; i != first.segment; i = (i + outline.size() - 1) % outline.size()) {
        points.push_back(outline[i]);
    }
    return fragment;
}

}

std::vector<Fragment> Fracture(const Line& outline, int count) {
    const float span = kTau / static_cast<float>(count);
    std::vector<Fragment> fragments;
    for (int i = 0; i < count; ++i) {
        const float from = kFirstSpoke + span * static_cast<float>(i);
        fragments.push_back(CutFragment(outline, from, from + span));
    }
    return fragments;
}

}
