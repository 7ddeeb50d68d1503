/*
 * Builds each kind of solid and checks its geometry by measurement instead of against stored
 * vertices. Volume turns closedness and facing into one number, which the first test compares with
 * the volume worked out by hand. The other tests cover normals, the precision kept in a stored
 * vertex, the reach of scoped settings, gradients and rejected input.
 */
#include "engine/render/MeshBuilder.h"

#include "tests/support/AppTest.h"

namespace {

/// Positive, and the true volume, only for a closed mesh whose triangles all face out.
float Volume(const Mesh& mesh) {
    float volume = 0;
    const auto corner = [&](std::size_t i) { return mesh.VertexAt(mesh.Indices()[i]).position; };
    for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
        // Each triangle spans a tetrahedron with the origin, whose signed volume is added. Faces
        // turned away from the origin count positive and those turned towards it negative, so what
        // lies outside the solid cancels out.
        volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
    }
    return volume;
}

TEST(MeshBuilderTest, SolidsAreClosedAndFaceOutAlsoWhenMirrored) {
    // The C fills 7 of its 3 by 3 square, so at depth 2 it holds 14. The last point lies on a
    // straight edge, which the triangulation has to cope with.
    const MeshBuilder::Outline letterC{{0, 0}, {0, 3}, {3, 3}, {3, 2}, {1, 2}, {1, 1}, {3, 1}, {3, 0}, {2, 0}};
    struct Case {
        const char* name;
        std::function<void(MeshBuilder&)> build;
        float volume;
    };
    const Case cases[] = {
        {"box",
         [](auto& mesh) {
             mesh.Box({1, 2, 3}, kWhite);
         },
         6},
        {"rounded box",
         [](auto& mesh) {
             // An inner cube of 1, six slabs of 0.5, twelve quarter rods making 0.75 pi and eight
             // corners making pi / 6 add up to 4 + 11 pi / 12.
             mesh.RoundedBox({2, 2, 2}, 0.5f, kWhite);
         },
         4 + kPi * 11 / 12},
        {"ellipsoid",
         [](auto& mesh) {
             mesh.Ellipsoid({1, 2, 3}, kWhite);
         },
         8 * kPi},
        {"dome",
         [](auto& mesh) {
             mesh.Faceted().Dome({1, 3, 1}, kWhite);
         },
         2 * kPi},
        {"cone", [](auto& mesh) { mesh.Cone(1, 3, kWhite); }, kPi},
        {"capsule", [](auto& mesh) { mesh.Capsule(1, 4, kWhite); }, kPi * 10 / 3},
        {"torus", [](auto& mesh) { mesh.Torus(2, 1, kWhite); }, 12 * kPi},
        {"cup",
         [](auto& mesh) {
             // A cylinder of radius 2 and height 2 holds 8 pi, and the hollow of radius 1 and
             // depth 1 takes away pi.
             mesh.Lathe({{0, 0}, {2, 0}, {2, 2}, {1, 2}, {1, 1}, {0, 1}}, kWhite);
         },
         7 * kPi},
        {"extrusion", [&](auto& mesh) { mesh.Extrude(letterC, 2, kWhite); }, 14},
        {"rod",
         [](auto& mesh) {
             mesh.Rod({0, 0, 0}, {0, -2, 0}, 1, kWhite);
         },
         2 * kPi},
        {"tube",
         [](auto& mesh) {
             mesh.Tube({{0, 0, 0}, {0, 5, 0}, {1, 10, 0}}, 1, kWhite);
         },
         10.43f * kPi},
    };
    for (const Case& one : cases) {
        MeshBuilder mesh(4);
        // Mirrored builds the shape and its reflection, hence twice the volume; a reflection whose
        // winding was not turned back would cancel the first to about zero. The offset and turn
        // keep the origin outside the shape, so a missing face shows up in the sum.
        mesh.Mirrored([&] { mesh.At({.position = {7, 8, 9}, .euler = {10, 20, 30}}, [&] { one.build(mesh); }); });
        EXPECT_NEAR(Volume(*mesh.Build()), 2 * one.volume, one.volume * 0.03f) << one.name;
    }
}

TEST(MeshBuilderTest, NormalsStayTrueUnderUnevenScale) {
    // On an ellipsoid the normal runs along position / radii². The sphere's point (0.6, 0.8, 0)
    // moves to (2.4, 0.8, 0), and its normal becomes (0.15, 0.8, 0) before normalizing: divided by
    // the scale, not multiplied.
    const Vec3 radii{4, 1, 2};
    const MeshPtr mesh = MeshBuilder().Append(MeshBuilder().Sphere(1, kWhite).Build(), {.scale = radii}).Build();
    for (const Mesh::Vertex& vertex : mesh->CopyVertices()) {
        // A normal is kept to a byte a component.
        ASSERT_TRUE(Near(vertex.normal, Normalized(vertex.position / (radii * radii)), 0.01f));
    }
}

TEST(MeshBuilderTest, AKeptVertexLosesOnlyTheLastBitsOfItsNormalAndGlow) {
    const Mesh::Vertex vertex{.position = {1.25f, -3, 1e4f},
                              .normal = Normalized(Vec3{0.3f, -0.8f, 0.52f}),
                              .uv = {-7.5f, 0.001f},
                              .color = Pixel(Color::Hex(0x12AB34)),
                              .glow = 0.4f};
    const Mesh mesh({vertex, vertex, vertex}, {0, 1, 2});
    const Mesh::Vertex kept = mesh.VertexAt(1);
    EXPECT_EQ(kept.position, vertex.position);
    EXPECT_EQ(kept.uv, vertex.uv);
    EXPECT_EQ(kept.color, vertex.color);
    // Rounding puts each component off by at most half a step of 1/127; with all three off, the
    // length is √3 times that, just under 1.8.
    EXPECT_TRUE(Near(kept.normal, vertex.normal, 0.5f / 127 * 1.8f));
    EXPECT_NEAR(kept.glow, vertex.glow, 0.5f / 255);
    // Kept again, it is unchanged: appending a mesh to another wears nothing away.
    EXPECT_EQ(Mesh::SentVertex::From(kept).normal, mesh.SentVertices()[1].normal);
}

TEST(MeshBuilderTest, ScopesNestAndEnd) {
    MeshBuilder mesh;
    mesh.At({.position = {10, 0, 0}, .euler = {0, 90, 0}}, [&] {
        // The turn of 90 degrees about y carries the local offset of 5 along z onto x, so the
        // centre lands at 10 + 5.
        mesh.Sides(40).Box({2, 2, 2}, kWhite, {.position = {0, 0, 5}});
    });
    EXPECT_TRUE(Near(mesh.Build()->GetBounds().Center(), {15, 0, 0}));

    mesh.Sphere(1, kWhite);
    EXPECT_TRUE(Near(mesh.Build()->GetBounds().min, {-1, -1, -1}));
    // Building does not reset the count: the box's 12 triangles are still there beside the
    // sphere's 224. The sphere is made outside the scope, so neither the offset nor the 40 sides
    // may reach it.
    EXPECT_EQ(mesh.TriangleCount(), 12 + 224);
}

TEST(MeshBuilderTest, AGradientRunsAlongTheShapesOwnAxis) {
    const MeshPtr mesh = MeshBuilder().Beam({0, 0, 0}, {4, 0, 0}, {1, 1}, Gradient(kBlack, kWhite)).Build();
    for (const Mesh::Vertex& vertex : mesh->CopyVertices()) {
        // The beam has vertices just at its two ends, so each is purely black or purely white.
        EXPECT_EQ(vertex.color, Pixel(vertex.position.x > 2 ? kWhite : kBlack));
    }
}

TEST(MeshBuilderTest, RejectsWhatIsNoShape) {
    // In turn: an outline without area because a point repeats, a path without points, and an
    // index 2 where there are only two vertices.
    EXPECT_THROW(MeshBuilder().Extrude({{0, 0}, {1, 1}, {1, 1}}, 1, kWhite), std::invalid_argument);
    EXPECT_THROW(MeshBuilder().Tube({}, 1, kWhite), std::invalid_argument);
    EXPECT_THROW(Mesh({{}, {}}, {0, 1, 2}), std::invalid_argument);
}

}
