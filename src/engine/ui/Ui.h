#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>
#include <vector>

class DrawList;
class Entity;

/// All canvases together, for hosts and tools.
namespace Ui {

/// Empties `list` and fills it with what the canvases show now.
void BuildDrawList(DrawList& list);

struct Receiver {
    std::string name;
    /// Its visible part, in pixels from the bottom left.
    Rect screenRect;
    Ref<Entity> entity;
};

/// The widgets that a touch at the centre of their `screenRect` would reach now, in drawing order.
std::vector<Receiver> ReachableReceivers();
/// The topmost of those with that name.
std::optional<Receiver> FindReceiver(std::string_view name);
/// The texts of the labels that are on the screen and not transparent, in drawing order.
std::vector<std::string> VisibleTexts();

}
