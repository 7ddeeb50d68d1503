/*
 * Models a chicken in two stages and turns it into meshes. The Figure constructor shapes the bare
 * bird, a costume's function then adds to it, and Parts repeats both for each fineness before
 * moving the results onto their joints. A single wing and a single leg are modelled, those of the
 * right side; Parts mirrors them for the left, so a costume dresses both sides at once.
 */
#include "content/characters/Figure.h"

#include "content/characters/ChickenShape.h"

namespace Chicken {

namespace {

constexpr Color kBlush = Color::Hex(0xFF7F96);

/// The warm shade on the underside of a colour.
Color Under(Color color) {
    // Takes most from blue and least from red: white becomes 0.95, 0.88, 0.84.
    return color * Color{0.95f, 0.88f, 0.84f};
}

/// Feathers scatter light, which keeps their colour bright in the shade.
Paint Downy(const Paint& paint) {
    return Glow(paint, 0.2f);
}

void ShapeWing(Clay& wing, const Plumage& plumage) {
    wing.Feather({0.34f, 0.42f, 0.17f}, Downy(plumage.coat), {.position = {0, 0.07f, 0}, .euler = {180, 90, 0}}, 0.15f);
    const Paint paint = Downy(Gradient(plumage.coat, plumage.tips));
    // Three flight feathers fanned 21 degrees apart, the outer two 0.04 shorter than the middle
    // one.
    for (const float spread : {-1.0f, 0.0f, 1.0f}) {
        wing.Feather({0.145f, 0.36f - 0.04f * std::abs(spread), 0.1f}, paint,
                     {.position = {0, -0.1f, 0.035f * spread}, .euler = {0, 90, 180 - 21 * spread}});
    }
}

void ShapeShin(Clay& leg, Color color) {
    // Centred half a leg up plus 0.02, so the shin starts just above the sole and runs 0.02 past
    // the hip, hiding its end in the body.
    leg.Taper(0.04f, 0.05f, kLegLength, Gradient(color, Under(color)), {.position = {0, kLegLength / 2 + 0.02f, 0}});
}

void ShapeToes(Clay& leg, Color color) {
    if (!leg.ShowsTrim()) {
        leg.Feather({0.22f, 0.3f, 0.09f}, color, {.position = {0, 0.04f, -0.07f}, .euler = {90, 0, 0}});
        return;
    }
    // The toes are 36 degrees apart around 6, not 0, so the foot is lopsided and the mirrored left
    // one differs from the right.
    for (const float yaw : {-30.0f, 6.0f, 42.0f}) {
        leg.Feather({0.095f, 0.27f, 0.085f}, color, {.position = {0, 0.042f, -0.06f}, .euler = {90, yaw, 0}});
    }
}

MeshPtr Placed(const Clay& clay, const Pose& pose) {
    // Works the pose into a new mesh and leaves the clay as it was, so one wing or leg can be
    // built twice.
    return MeshBuilder().Append(clay.Build(), pose).Build();
}

}

Figure::Figure(Fineness fineness, const Plumage& colors)
    : plumage(colors), head(fineness, kHeadRadii), body(fineness, kBodyRadii), wing(fineness), leg(fineness),
      tail(fineness) {
    head.Ball(Downy(Gradient(plumage.coat, Lerp(plumage.coat, kWhite, 0.1f))));
    head.Mirrored([&] { head.Dab({{47, -19}, {10, 7}, 2}, Glow(Lerp(plumage.coat, kBlush, 0.75f), 0.4f)); });
    body.Ball(Downy(Gradient(Under(plumage.coat), plumage.coat)));
    body.Dab({{0, -8}, {40, 42}}, Glow(plumage.breast, 0.35f));
    ShapeWing(wing, plumage);
    // Shin and toes are separate so that RemoveToes can shape the shin again without them.
    ShapeShin(leg, plumage.feet);
    ShapeToes(leg, plumage.feet);
}

void Figure::AddComb(Color color) {
    const Paint paint = Gradient(color.Shaded(0.9f), Lerp(color, kWhite, 0.12f));
    head.Feather({0.17f, 0.29f, 0.17f}, paint, {.position = {0, 0.27f, 0.1f}, .euler = {32, 0, 0}})
        .Feather({0.19f, 0.38f, 0.21f}, paint, {.position = {0, 0.28f, 0.03f}, .euler = {-3, 0, -5}})
        .Feather({0.18f, 0.33f, 0.19f}, paint, {.position = {0, 0.27f, -0.05f}, .euler = {-36, 0, 4}});
    if (head.ShowsTrim()) {
        head.Feather({0.14f, 0.24f, 0.15f}, paint, {.position = {0, 0.23f, -0.17f}, .euler = {-62, 0, 0}});
    }
}

void Figure::AddWattle() {
    if (head.ShowsTrim()) {
        head.Mirrored([&] {
            head.Feather({0.085f, 0.17f, 0.08f}, kRed, {.position = {0.01f, -0.15f, 0.385f}, .euler = {-8, 0, 196}});
        });
    }
}

void Figure::AddRuff(Color color) {
    // Far off, a plain band stands in for the ten feathers.
    if (!body.ShowsTrim()) {
        body.Band(24, 50, color, 0.04f);
        return;
    }
    body.Around(10, [&](int) {
        body.Feather({0.23f, 0.27f, 0.09f}, Downy(Gradient(plumage.coat, color)),
                     {.position = {0, 0.33f, 0.26f}, .euler = {137, 0, 0}}, 0.1f);
    });
}

void Figure::AddFanTail() {
    // Upright, to show its face to a camera that follows from above.
    const Paint paint = Downy(Gradient(plumage.breast, plumage.tips));
    const int reach = tail.ShowsTrim() ? 2 : 1;
    for (int place = -reach; place <= reach; ++place) {
        // Goes from -1 to 1 for either reach, so five feathers or three open to the same 54
        // degrees on both sides. Five are rolled by -54, -27, 0, 27 and 54.
        const float side = static_cast<float>(place) / static_cast<float>(reach);
        tail.Feather({0.19f, 0.52f - 0.11f * std::abs(side), 0.13f}, paint,
                     {.position = {0, -0.12f, -0.11f + 0.04f * std::abs(side)}, .euler = {-17, 0, 54 * side}}, 0.5f);
    }
}

void Figure::AddPlumeTail(Color first, Color second) {
    const auto addPlume = [&](float lean, float size, Color color) {
        tail.At({.position = {0, -0.05f, -0.04f}, .euler = {-4, 0, lean}, .scale = Vec3{size}}, [&] {
            tail.Feather({0.16f, 0.5f, 0.17f}, Downy(Gradient(color.Shaded(0.8f), color)), {.euler = {-30, 0, 0}},
                         0.4f);
            // The drooping tip is a second feather set on the end of the first, and it is dropped
            // without trim.
            if (tail.ShowsTrim()) {
                tail.Feather({0.19f, 0.36f, 0.17f}, Downy(color),
                             {.position = {0, 0.37f, -0.16f}, .euler = {-112, 0, 0}}, -0.4f);
            }
        });
    };
    addPlume(0, 1.1f, first);
    // Mirroring the leaning plume makes three in all: one upright in the first colour and one to
    // each side in the second.
    tail.Mirrored([&] { addPlume(42, 0.88f, second); });
}

void Figure::AddScarf(Color color) {
    body.Torus(0.335f, 0.07f, color, {.position = {0, 0.235f, 0.03f}, .euler = {8, 0, 0}});
    body.Feather({0.3f, 0.26f, 0.07f}, color, {.position = {0, 0.24f, 0.39f}, .euler = {158, 0, 0}}, -0.6f);
    body.Mirrored([&] {
        body.Feather({0.11f, 0.24f, 0.06f}, color, {.position = {0, 0.29f, -0.36f}, .euler = {25, 0, -105}});
    });
}

void Figure::AddBelt(Color strap, Color buckle) {
    body.Band(-24, -8, strap, 0.028f);
    if (body.ShowsTrim()) {
        // -16 is the middle of the strap, which runs from -24 to -8.
        body.RoundedBox({0.16f, 0.13f, 0.05f}, 0.02f, Glow(buckle, 0.3f), body.Facing({0, -16}, 0.03f));
    }
}

void Figure::AddCape(Color color) {
    // The pleats make three waves across the cape, so six columns are the fewest that catch both
    // their crests and their troughs.
    const int columns = body.ShowsTrim() ? 12 : 6;
    const int rows = body.ShowsTrim() ? 4 : 2;
    const Paint paint = Gradient(color.Shaded(0.85f), color);
    // Two sheets, the lining with u reversed so that its faces look inwards. Because the pleats
    // are a whole number of waves, they are the same at u and 1 - u, and both sheets follow one
    // shape.
    for (const bool lining : {false, true}) {
        const auto point = [&](float u, float v) {
            // Centred on 180, the middle of the back, and reaching 72 degrees to either side.
            const float round = Lerp(108.0f, 252.0f, lining ? 1 - u : u);
            const float pleat = 0.025f * v * std::cos(u * 3 * kTau);
            const Vec3 onBack = body.OnBall({round, Lerp(55.0f, 0.0f, v)}, 0.04f + 0.09f * v + pleat);
            // The drop grows with the square of v, so the cape hugs the shoulders and then falls:
            // 0.075 halfway down, 0.3 at the hem.
            return onBack - kUp * (0.3f * v * v);
        };
        body.Surface(columns, rows, point, paint);
    }
}

void Figure::RemoveToes() {
    // Starts over with an empty clay of the same fineness. Everything added to the leg so far is
    // lost, so footwear has to come after this.
    leg = Clay(leg.Level());
    ShapeShin(leg, plumage.feet);
}

void Figure::AddBoots(Color color) {
    // Because of this, a costume that adds more to the leg must do so after AddBoots.
    RemoveToes();
    leg.Dome({0.14f, 0.13f, 0.19f}, color, {.position = {0.01f, 0, 0.07f}});
    leg.Taper(0.07f, 0.095f, 0.18f, color, {.position = {0, 0.11f, 0}});
}

Parts::Parts(const Costume& costume) {
    const Vec3 mirror = OnLeft(Vec3{1});
    // Legs are modelled standing on the origin. Lowering them by their length puts the hip there
    // instead, so that they swing from it.
    const Vec3 hipToFoot{0, -kLegLength, 0};
    for (const Fineness fineness : kFinenesses) {
        // A new figure for each fineness, so nothing the costume added to the last one carries
        // over. The costume itself is not kept once the constructor returns.
        Figure figure(fineness, costume.plumage);
        costume.dress(figure);
        head[fineness] = Placed(figure.head, {.position = kHeadCenter});
        body[fineness] = figure.body.Build();
        tail[fineness] = figure.tail.Build();
        rightWing[fineness] = figure.wing.Build();
        leftWing[fineness] = Placed(figure.wing, {.scale = mirror});
        rightLeg[fineness] = Placed(figure.leg, {.position = hipToFoot});
        leftLeg[fineness] = Placed(figure.leg, {.position = hipToFoot, .scale = mirror});
    }
}

}
