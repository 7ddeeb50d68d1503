/*
 * Assembles the round on the root: the stage, then the screens, then the controller that takes the
 * shape table.
 */
#include "content/games/sugar_honeycomb/Game.h"

#include "content/games/sugar_honeycomb/Screens.h"
#include "content/games/sugar_honeycomb/ShapeTable.h"
#include "content/games/sugar_honeycomb/Stage.h"
#include "engine/core/Json.h"
#include "minigames/sugar_honeycomb/SugarHoneycombController.h"

namespace MiniGame::SugarHoneycomb {

MiniGameController& BuildGame(Entity& root) {
    ShapeInfoSO shapes = ReadShapeTable(Json::Load(kShapeTableFile));
    AddStage(root);
    // The picker needs the count, so it is read before the table is moved away below.
    AddScreens(root, shapes.Datas().size());
    return root.Add<SugarHoneycombController>({.shapeInfoSO = std::move(shapes)});
}

}
