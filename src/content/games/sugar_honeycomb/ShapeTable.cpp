/*
 * Turns each row of the table into the data of one shape, in the order of the file, with a
 * function that builds its candy on demand.
 */
#include "content/games/sugar_honeycomb/ShapeTable.h"

#include "content/games/sugar_honeycomb/Candy.h"
#include "content/games/sugar_honeycomb/Sugar.h"
#include "content/tables/Rows.h"

namespace MiniGame::SugarHoneycomb {

namespace {

HoneycombData ReadShape(const Json& row, std::set<int>& ids) {
    const Design* design = Rows::Resolve(row["design"], "design", FindDesign);
    // The builder below keeps this pointer, so the design must outlive the shape's data.
    HoneycombData::Setup shape{
        .id = Rows::UniqueId(row, ids),
        .honeycombPrefab = [design](Entity& root) -> Honeycomb& { return BuildCandy(root, *design); },
        .unlockPrice = row["unlockPrice"].As<int>(),
        .previewSpr = PreviewOf(*design),
    };
    // Optional: without the entry, the default from `Setup` stays.
    shape.completeCoinReward = row.Get("completeCoinReward", shape.completeCoinReward);
    return HoneycombData(std::move(shape));
}

}

ShapeInfoSO ReadShapeTable(const Json& table) {
    const Json& rows = table["shapes"];
    // Shared by the rows, so that ids are compared across the whole table.
    std::set<int> ids;
    std::vector<HoneycombData> shapes;
    for (const Json& row : rows.Items()) {
        shapes.push_back(ReadShape(row, ids));
    }
    if (shapes.empty()) {
        rows.Fail("there is no shape");
    }
    return ShapeInfoSO(std::move(shapes));
}

}
