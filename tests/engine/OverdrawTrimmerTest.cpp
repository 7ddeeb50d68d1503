/*
 * Measures how much area is still drawn after the trimmer has cut away what later opaque shapes
 * hide. Each test fills the shared list, and PixelsDrawn trims it and sums the triangles that
 * remain. Overlap counts twice in that sum, so a smaller total means that something was cut.
 */
#include "engine/render/OverdrawTrimmer.h"

#include "tests/support/AppTest.h"

namespace {

class Overdraw : public AppTest {
protected:
    static constexpr Rect kCard{{0, 0}, {200, 200}}, kPlate{{50, 50}, {150, 150}};

    float PixelsDrawn() {
        trimmer.Trim(list);
        const auto vertices = trimmer.Vertices();
        float area = 0;
        for (std::size_t i = 0; i < vertices.size(); i += 3) {
            const Vec2 from = vertices[i].position;
            // The determinant is twice the triangle's area, halved at the end; its sign depends on
            // the winding and is dropped.
            area +=
                std::abs(glm::determinant(glm::mat2{vertices[i + 1].position - from, vertices[i + 2].position - from}));
        }
        return area / 2;
    }

    DrawList list;
    OverdrawTrimmer trimmer;
};

TEST_F(Overdraw, OnlyWhatIsOpaqueAndLaterHidesAnything) {
    const Texture solid(Bitmap(8, 8, kWhite)), clear(Bitmap(8, 8));
    Bitmap chipped(8, 8, kWhite);
    chipped.At(0, 0) = kClear;
    const Texture rounded(chipped);
    const struct {
        const char* name;
        const Texture* texture;
        float alpha;
        std::optional<Rect> clip;
        float pixels;
    } plates[]{
        {"plain", nullptr, 1, {}, 40000},        {"solid picture", &solid, 1, {}, 40000},
        {"clear picture", &clear, 1, {}, 40000}, {"translucent", nullptr, 0.9f, {}, 50000},
        {"rounded", &rounded, 1, {}, 50000},     {"half clipped", nullptr, 1, Rect{{0, 0}, {100, 200}}, 45000},
    };
    for (const auto& plate : plates) {
        list.Clear();
        list.AddRect(&solid, kCard, kWhite);
        list.SetClip(plate.clip);
        list.AddRect(plate.texture, kPlate, kBlack.WithAlpha(plate.alpha));
        EXPECT_NEAR(PixelsDrawn(), plate.pixels, 1) << plate.name;
    }
}

TEST_F(Overdraw, ATurnedQuadKeepsItsTextureInPlace) {
    // A square standing on its corner, with sides of 200√2 and so an area of 80000. The plate lies
    // wholly inside it.
    list.AddQuad(nullptr, {Vec2{100, -100}, {-100, 100}, {100, 300}, {300, 100}}, DrawList::kWholeTexture, kWhite);
    list.AddRect(nullptr, kPlate, kBlack);
    EXPECT_NEAR(PixelsDrawn(), 80000, 1);
    // The last six vertices are the plate's. In the pieces of the quad, each uv must still lead
    // back to its position through the quad's two edges.
    for (const auto& [position, uv, color] : trimmer.Vertices().first(trimmer.Vertices().size() - 6)) {
        EXPECT_LT(Length(position - (Vec2{100, -100} + uv.x * Vec2{200, 200} + uv.y * Vec2{-200, 200})), 0.01f);
    }
}

TEST_F(Overdraw, AnOpaqueWallDropsAllBehindIt) {
    const Rect wall{{-10, -10}, {600, 1000}};
    list.AddRect(nullptr, kCard, kWhite);
    list.AddRect(nullptr, wall, kWhite.WithAlpha(0.9f));
    list.SetClip(kCard);
    list.AddRect(nullptr, wall, kWhite);
    // Neither wall will do: the first is translucent, and the second is clipped to the card.
    EXPECT_FALSE(list.Cover());

    list.SetClip(Rect{{0, 0}, {540, 960}});
    list.AddRect(nullptr, wall, kBlack);
    EXPECT_TRUE(list.Cover());
    // Zero includes the wall itself: after a successful Cover, neither it nor anything behind it
    // is left as triangles.
    EXPECT_EQ(PixelsDrawn(), 0);
}

}
