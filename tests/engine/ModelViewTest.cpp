/*
 * Draws a model that stands far from the canvas through a ModelView and reads pixels back, to show
 * that the widget alone sets its place and size.
 */
#include "engine/ui/ModelView.h"

#include "engine/render/DrawList.h"
#include "engine/render/GlContext.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Offstage.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Ui.h"
#include "tests/support/AppTest.h"

namespace {

using ModelViewTest = AppTest;

TEST_F(ModelViewTest, AModelThatLivesElsewhereAppearsAtTheWidgetAndAtItsScale) {
    Entity& model = Spawn("model", {.position = {7, 30, 5}});
    model.Add<Offstage>();
    model.Add<MeshRenderer>({.mesh = MeshBuilder().Box(Vec3{25}, Color{1, 0, 0}).Build(), .material = {.unlit = true}});
    Entity& canvas = Spawn("canvas");
    canvas.Add<Canvas>();
    // The box of 25 at scale 8 is 200 units wide, or 100 pixels. An offset of 200 units puts it
    // 100 pixels right of the middle at 270, so its edges fall at 320 and 420.
    canvas.AddChild("view", {.position = {200, 0, 0}, .scale = Vec3{8}}).Add<ModelView>({.model = model});
    RunFrames();

    const OffscreenGl gl;
    DrawList list;
    Ui::BuildDrawList(list);
    const Bitmap picture = Renderer().Capture(list);
    // Two canvas units to a pixel: the box is 100 pixels wide, around x = 370.
    for (const auto& [x, inside] : {std::pair{315, false}, {325, true}, {415, true}, {425, false}}) {
        const Pixel pixel = picture.At(x, 480);
        EXPECT_EQ(pixel.r > 200 && pixel.g < 50, inside) << x;
    }
}

}
