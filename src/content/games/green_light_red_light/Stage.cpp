#include "content/games/green_light_red_light/Stage.h"

#include "content/ui/Palette.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/core/LayerMaskHelper.h"
#include "foundation/core/TagHelper.h"

namespace MiniGame::GreenLightRedLight {

void AddStage(Entity& root) {
    Entity& ground = root.AddChild("ground", {.position = {0, 0, kFinishZ / 2}});
    ground.SetTag(TagHelper::GROUND);
    ground.SetLayer(LayerMaskHelper::GROUND);
    ground.Add<BoxCollider>({.size = {200, 2, 200}, .center = {0, -1, 0}});
    ground.Add<MeshRenderer>(
        {.mesh = MeshBuilder()
                     .Checker({kLaneWidth, kFinishZ + 24}, 4, 20, Palette::kSand, Palette::kSand.Shaded(0.95f))
                     .Build()});
}

}
