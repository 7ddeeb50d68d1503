#pragma once

#include "minigames/sugar_honeycomb/ShapeInfoSO.h"

class Json;

namespace MiniGame::SugarHoneycomb {

inline constexpr const char* kShapeTableFile = "config/honeycomb_shapes.json";

/// Throws `JsonError`, with one line that names the entry. The pictures are drawn at the first reading.
ShapeInfoSO ReadShapeTable(const Json& table);

}
