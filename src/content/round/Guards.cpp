/*
 * Builds a squad of guards, one at each given pose, and puts the two managers that run them on
 * their common parent. Each guard gets a model, a cork as its bullet with a trail behind it, and a
 * muzzle flash, all handed to its `ChickenPolice`. The guards are built first, because their
 * manager takes the finished list.
 */
#include "content/round/Guards.h"

#include "content/characters/GuardModel.h"
#include "content/effects/Effects.h"
#include "content/ui/Palette.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "minigame/guards/ChickenPolice.h"
#include "minigame/guards/ChickenPoliceManager.h"
#include "minigame/guards/EliminateManager.h"

namespace RoundKit {
namespace {

MiniGame::ChickenPolice& BuildGuard(Entity& guard) {
    const GuardModel model = BuildGuardModel(guard);
    // The cork is a child of the guard, not of the muzzle, so it starts at the muzzle only as long
    // as the muzzle's local position is measured from the guard too.
    Entity& cork = guard.AddChild("cork", {.position = model.muzzle->LocalPosition()});
    cork.Add<MeshRenderer>({.mesh = CorkMesh()});
    auto& tracer = cork.Add<TrailRenderer>(
        {.seconds = 0.2f, .width = 0.35f, .color = Palette::kCoin, .endColor = Palette::kDanger.WithAlpha(0.7f)});
    return guard.Add<MiniGame::ChickenPolice>({.anim = model.animator,
                                               .bullet = cork,
                                               .shootFX = Effects::AddMuzzleFlash(*model.muzzle),
                                               .tracerFX = tracer});
}

}

void AddGuards(Entity& parent, const std::vector<Pose>& posts) {
    Entity& squad = parent.AddChild("guards");
    std::vector<Ref<MiniGame::ChickenPolice>> guards;
    for (const Pose& post : posts) {
        guards.emplace_back(BuildGuard(squad.AddChild("guard", post)));
    }
    // The list is moved out, so `guards` must not be read after this. Without posts the manager
    // gets an empty list.
    squad.Add<MiniGame::ChickenPoliceManager>(std::move(guards));
    squad.Add<MiniGame::EliminateManager>();
}

}
