#pragma once

#include "minigames/sugar_honeycomb/HoneycombData.h"

#include <optional>

class Image;

namespace MiniGame::SugarHoneycomb {

/// A card of the picker.
class ItemShapeUI final : public Component {
public:
    struct Setup {
        Ref<Image> shapePreview;
        /// Of a shape that is unlocked and not yet completed.
        Ref<Entity> lid;
        /// Of a locked one.
        Ref<Entity> lidGold, bottomUI;
    };
    explicit ItemShapeUI(const Setup& setup);

    void SetupUI(const HoneycombData& data);
    /// A locked shape costs a video each time. A card that was never set up does nothing.
    void OnClickItem();

private:
    void Pick();

    std::optional<HoneycombData> _honeycomb;
    Ref<Image> _shapePreview;
    Ref<Entity> _lid, _lidGold, _bottomUI;
};

}
