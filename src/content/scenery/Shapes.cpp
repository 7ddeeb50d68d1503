/*
 * Adds shapes that props share to a caller's MeshBuilder, or returns outlines for it to fill.
 * Lettering takes the longest path: AddLettering scales a line of text to its room, StrokesOf
 * looks up each character's pen strokes, and AddGlyph draws them as discs joined by AddPanel.
 * Sticks, panels and lettering are built in a simple local position, and a pose given to At moves
 * them into place.
 */
#include "content/scenery/Shapes.h"

#include <array>

namespace Scenery {

namespace {

// Pen strokes, parted by spaces, through the points "xy" of a grid 4 wide and 6 high.
constexpr std::array<std::string_view, 26> kLetters{"002640 1131",
                                                    "00063645443303 3342413000",
                                                    "4536160501103041",
                                                    "00062644422000",
                                                    "46060040 0333",
                                                    "460600 0333",
                                                    "45361605011030414323",
                                                    "0006 4046 0343",
                                                    "2026 1030 1636",
                                                    "464130100102",
                                                    "0006 4602 2440",
                                                    "060040",
                                                    "0006234640",
                                                    "00064046",
                                                    "100105163645413010",
                                                    "00063645443303",
                                                    "100105163645413010 2240",
                                                    "00063645443303 2340",
                                                    "453616050413334241301001",
                                                    "0646 2620",
                                                    "060110304146",
                                                    "062046",
                                                    "0610233046",
                                                    "0046 0640",
                                                    "062346 2320",
                                                    "06460040"};
constexpr std::array<std::string_view, 10> kDigits{
    "100105163645413010",          "152620 1030", "05163645440040",
    "05163645443323 334241301001", "30360242",    "460604344341301001",
    "36160501103041433404",        "064610",      "13040516364544331302011030414233",
    "10304145361605031242"};
constexpr Vec2 kGlyph{4, 6};
constexpr float kAdvance = 6.2f, kPen = 1.35f;

std::string_view StrokesOf(char character) {
    if (character >= 'A' && character <= 'Z') {
        return kLetters[character - 'A'];
    }
    return character >= '0' && character <= '9' ? kDigits[character - '0'] : "";
}

void AddGlyph(MeshBuilder& mesh, std::string_view strokes, Vec2 corner, const Paint& paint) {
    const auto point = [&](std::size_t at) { return corner + Vec2{strokes[at] - '0', strokes[at + 1] - '0'}; };
    for (std::size_t at = 0; at + 1 < strokes.size();) {
        const Vec2 from = point(at);
        // A disc at each point rounds the ends and fills the bends. At 0.54 of the pen's width its
        // radius is just over half, so it covers the corners of the panels that meet there.
        mesh.Disc(kPen * 0.54f, paint, {{from, 0}, kStanding});
        at += 2;
        // The next point is read but not passed, so it also starts the following segment: "060040"
        // gives (0, 6) to (0, 0), then (0, 0) to (4, 0). A space is skipped instead, which lifts
        // the pen.
        if (at < strokes.size() && strokes[at] != ' ') {
            const Vec2 way = point(at) - from;
            AddPanel(mesh, {from + way / 2.0f, 0}, {Length(way), kPen}, paint, Degrees(std::atan2(way.y, way.x)));
        } else {
            ++at;
        }
    }
}

}

void AddStriped(MeshBuilder& mesh, const MeshBuilder::Outline& profile, int stripes, Color even, Color odd) {
    const int rows = static_cast<int>(profile.size()) - 1;
    const auto gore = [&](float u, float v) {
        const float along = Clamp01(v) * rows, angle = u * kTau / stripes;
        // At v = 1 the row would be one past the last segment. With 4 points there are 3 rows, so
        // the row is held at 2 and the fraction becomes 1, which gives the last point.
        const int row = std::min(static_cast<int>(along), rows - 1);
        const Vec2 point = Lerp(profile[row], profile[row + 1], along - row);
        return Vec3{std::sin(angle) * point.x, point.y, std::cos(angle) * point.x};
    };
    // Take an even number of stripes: with 7, the first and last gores are neighbours of the same
    // colour.
    mesh.Around(stripes, [&](int index) { mesh.Surface(1, rows, gore, index % 2 == 0 ? even : odd); });
}

void AddStick(MeshBuilder& mesh, Vec3 from, Vec3 to, float radius, const Paint& paint) {
    const Vec3 way = to - from;
    // Tilts the y axis away from upright, then turns it to the heading: a stick along +x gets a
    // tilt of 90 and a yaw of 90.
    const Vec3 euler{Angle(kUp, way), Degrees(std::atan2(way.x, way.z)), 0};
    mesh.At({from, euler}, [&] { mesh.Sides(4).Lathe({{radius, 0}, {radius, Length(way)}}, paint); });
}

void AddPanel(MeshBuilder& mesh, Vec3 center, Vec2 size, const Paint& paint, float roll) {
    mesh.At({center, {0, 0, roll}}, [&] { mesh.Quad(size, paint, {.euler = kStanding}); });
}

void AddLettering(MeshBuilder& mesh, std::string_view text, Vec3 center, Vec2 room, const Paint& paint) {
    // Three characters are 2 * 6.2 + 4 = 16.4 wide. The cast comes before the subtraction, since
    // an unsigned size of 0 would wrap round.
    const Vec2 size{kAdvance * (static_cast<float>(text.size()) - 1) + kGlyph.x, kGlyph.y};
    // Strokes stick out by half a pen on each side, so the pen's width counts towards the size.
    const Vec2 fit = room / (size + kPen);
    mesh.At({.position = center, .scale = Vec3{std::min(fit.x, fit.y)}}, [&] {
        mesh.Sides(6);
        Vec2 corner = -size / 2.0f;
        for (const char character : text) {
            AddGlyph(mesh, StrokesOf(character), corner, paint);
            corner.x += kAdvance;
        }
    });
}

MeshBuilder::Outline StarOutline(int points, float outerRadius, float innerRadius) {
    MeshBuilder::Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        const float angle = kPi * i / points;
        outline.push_back(Vec2{std::sin(angle), std::cos(angle)} * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

MeshBuilder::Outline ScallopOutline(float radius) {
    const float slant = radius * 0.72f;
    return {{-radius, 0}, {-slant, -slant}, {0, -radius}, {slant, -slant}, {radius, 0}};
}

}
