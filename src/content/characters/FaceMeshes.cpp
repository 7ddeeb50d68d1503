/*
 * Models the eyes and beak of every mood on first use and afterwards hands out references to the
 * stored results. BuildFace starts a new Clay for each fineness and adds the eyes, the beak and,
 * for a dazed face, one more feather. Positions on the face are angles from the head's centre, x
 * outwards from the beak and y upwards.
 */
#include "content/characters/FaceMeshes.h"

#include "content/characters/ChickenShape.h"
#include "content/characters/Figure.h"

namespace Chicken {

namespace {

constexpr Vec2 kEye{27, 5};
constexpr float kLine = 0.021f;
constexpr Paint kLash = Glow(kInk);
constexpr Paint kShine = Glow(kWhite);
constexpr Paint kIris = Glow(Gradient(Color::Hex(0x8A4A3A), Color::Hex(0x1A1028)));

void AddEyeWhite(Clay& face, Vec2 size) {
    if (face.ShowsTrim()) {
        // The rim is larger than the white and shifted up and outwards, so it looks thickest along
        // the upper lid.
        face.Dab({kEye + Vec2{0.2f, 0.8f}, size + Vec2{1.2f, 1.7f}, 2}, kLash);
    }
    face.Dab({kEye, size, 3}, kShine);
}

void AddOpenEyes(Clay& face) {
    const Vec2 pupil = kEye + Vec2{-2.2f, -0.3f};
    face.Mirrored([&] {
        AddEyeWhite(face, {15, 18});
        face.Dab({pupil, {11.6f, 14.6f}, 4}, kIris);
        if (face.ShowsTrim()) {
            face.Dab({pupil + Vec2{0, 1.5f}, {7.5f, 8.9f}, 5}, Glow(kIris.top));
        }
    });
    // The light comes from one side, so these are not mirrored.
    for (const float side : {-1.0f, 1.0f}) {
        // Mirrors the position but not the offsets below, so both lights sit towards +x: the large
        // ones at 24.8 + 3.8 = 28.6 and -24.8 + 3.8 = -21.
        const Vec2 center{pupil.x * side, pupil.y};
        face.Dab({center + Vec2{3.8f, 6}, {4.6f, 5.2f}, 6}, kShine);
        if (face.ShowsTrim()) {
            face.Dab({center + Vec2{-4.5f, -6.5f}, {2.1f, 2.3f}, 6}, kShine);
        }
    }
}

/// A closed eye, arched upwards by `arch` degrees.
void AddEyeArcs(Clay& face, float arch) {
    const int steps = face.ShowsTrim() ? 8 : 2;
    MeshBuilder::Outline arc;
    for (int step = 0; step <= steps; ++step) {
        const float angle = kPi * static_cast<float>(step) / static_cast<float>(steps);
        // Subtracting 0.5 centres the arc's height, so an arch of 13 puts the ends at -2.5 and the
        // middle at 10.5. A negative arch sags instead: -7 gives 7.5 at the ends and 0.5 in the
        // middle. Two steps are the fewest that still reach the middle.
        arc.push_back(kEye + Vec2{12 * std::cos(angle), arch * (std::sin(angle) - 0.5f) - 1});
    }
    face.Mirrored([&] { face.Stroke(arc, kLine, kLash); });
}

void AddEyeLine(Clay& face, Vec2 from, Vec2 to, float radius = kLine) {
    face.Mirrored([&] { face.Stroke({kEye + from, kEye + (from + to) / 2.0f, kEye + to}, radius, kLash); });
}

/// `gape` is in degrees.
void AddBeak(Clay& face, float gape) {
    const Vec3 hinge{0, -0.095f, 0.31f};
    face.Feather({0.23f, 0.28f, 0.125f}, Glow(Gradient(kOrange, kGold), 0.35f),
                 {.position = hinge + Vec3{0, 0.02f, 0}, .euler = {94 - gape * 0.4f, 0, 0}}, -0.45f);
    // The bills part by 4 + 1.1 * gape degrees: at 32 the upper is at 81.2 and the lower at 120.4,
    // with the mouth's fixed 104 between them. Closed, the lower bill counts as trim; open, the
    // beak needs it at every fineness.
    if (face.ShowsTrim() || gape > 0) {
        face.Feather({0.18f, 0.23f, 0.085f}, Glow(Color::Hex(0xF5821F), 0.35f),
                     {.position = hinge - Vec3{0, 0.035f, 0}, .euler = {98 + gape * 0.7f, 0, 0}}, -0.3f);
    }
    if (gape > 0) {
        face.Feather({0.15f, 0.17f, 0.13f}, Glow(Color::Hex(0x9C2038)),
                     {.position = hinge - Vec3{0, 0.025f, 0}, .euler = {104, 0, 0}}, 0);
    }
}

void AddEyes(Clay& face, Mood mood) {
    // There is no default, so a new mood without a case here gets a beak but no eyes.
    switch (mood) {
    case Mood::Calm: AddOpenEyes(face); break;
    case Mood::Shut: AddEyeArcs(face, -7); break;
    case Mood::Happy: AddEyeArcs(face, 13); break;
    case Mood::Strained:
        AddEyeLine(face, {11, 10}, {-11, -1});
        AddEyeLine(face, {12, -9}, {-11, 0});
        break;
    case Mood::Shocked:
        face.Mirrored([&] {
            AddEyeWhite(face, {17, 20.5f});
            face.Dab({kEye - Vec2{3, 0}, {5, 6}, 4}, kLash);
        });
        break;
    case Mood::Fierce:
        AddOpenEyes(face);
        AddEyeLine(face, {-17, 11}, {13, 23}, 0.036f);
        break;
    case Mood::Dazed:
        AddEyeLine(face, {-11, -11}, {11, 11}, 0.025f);
        AddEyeLine(face, {-11, 11}, {11, -11}, 0.025f);
        break;
    }
}

Part BuildFace(Mood mood) {
    Part part;
    for (const Fineness fineness : kFinenesses) {
        // Uses the radii that Figure gives its head, so that the features lie on its surface.
        Clay face(fineness, kHeadRadii);
        AddEyes(face, mood);
        AddBeak(face, mood == Mood::Shocked ? 50 : mood == Mood::Happy || mood == Mood::Dazed ? 32 : 0);
        if (mood == Mood::Dazed) {
            face.Feather({0.1f, 0.17f, 0.05f}, Glow(Color::Hex(0xFF7F96), 0.5f),
                         {.position = {0.02f, -0.12f, 0.45f}, .euler = {138, 28, 0}});
        }
        part[fineness] = face.Build();
    }
    return part;
}

}

const Part& FaceMesh(Mood mood) {
    // Filled by the first call, whatever mood it asks for, and kept until the program ends, so the
    // returned references stay valid. The index is the mood's value, which must therefore run from
    // 0 to kMoodCount - 1.
    static const auto kFaces = [] {
        std::array<Part, kMoodCount> all;
        for (std::size_t i = 0; i < kMoodCount; ++i) {
            all[i] = BuildFace(static_cast<Mood>(i));
        }
        return all;
    }();
    return kFaces[static_cast<std::size_t>(mood)];
}

}
