#include "content/home/HomeStage.h"

#include "content/home/HomeCast.h"
#include "content/round/Cameras.h"

void AddHomeStage(Entity& root) {
    Entity& stage = root.AddChild("fairground");
    RoundKit::AddCamera(stage, {.from = {0, 3.9f, -11}, .at = {0, 2.1f, 0}, .fieldOfView = 54});
    AddHomeCast(stage);
}
