/*
 * Models a round drum as a single mesh, with layered discs on top, a rim at either end and a ring
 * of studs, and hangs it below the origin of the stand.
 */
#include "content/home/Podium.h"

#include "content/ui/Palette.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"

namespace {

constexpr float kRadius = 0.66f, kHeight = 0.26f;
constexpr int kStuds = 14;

}

Entity& AddPodium(Entity& stand, Color color) {
    MeshBuilder mesh(2);
    // The cylinder spans -0.28 to -0.02; the discs at -0.015 and -0.005 lie above it but still
    // below the origin, where the chicken's feet go.
    mesh.Cylinder(kRadius, kHeight, Gradient(color.Shaded(0.8f), color), {.position = {0, -kHeight / 2 - 0.02f, 0}})
        .Disc(kRadius, Palette::kPaper, {.position = {0, -0.015f, 0}})
        .Disc(kRadius * 0.62f, Palette::kPaperShade.Shaded(0.9f), {.position = {0, -0.005f, 0}})
        .Torus(kRadius, 0.035f, Palette::kPaper, {.position = {0, -0.035f, 0}})
        .Torus(kRadius, 0.04f, Palette::kPaper, {.position = {0, -kHeight - 0.02f, 0}})
        .Detail(0.7f)
        .Around(kStuds, [&](int) {
            // Centred on the drum's surface, so the outer half of the stud shows.
            mesh.Sphere(0.036f, Glow(Color::Hex(0xFFF4B8)), {.position = {0, -kHeight / 2 - 0.025f, kRadius}});
        });
    return stand.AddChild("podium").Add<MeshRenderer>({.mesh = mesh.Build()}).GetEntity();
}
