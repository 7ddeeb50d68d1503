#pragma once

#include "foundation/ui/UIPanelBase.h"

class CanvasGroup;
class ScrollView;

namespace MiniGame::SugarHoneycomb {

class ItemShapeUI;

/// The picker: a card for each entry of the shape table.
class PanelSelectShape final : public UIPanelBase {
public:
    struct Setup {
        std::vector<Ref<ItemShapeUI>> items;
        /// Its content has a `GridLayout`.
        Ref<ScrollView> scroll;
        Ref<CanvasGroup> canvasGroup;
    };
    explicit PanelSelectShape(Setup setup);

    /// The cards part and the panel fades, on game time. Touches are blocked until it is gone.
    void HideItemsAndPanel();

private:
    void OnStart() override;
    void OnDisable() override;
    Routine IE_Hide();

    std::vector<Ref<ItemShapeUI>> _items;
    Ref<ScrollView> _scroll;
    Ref<CanvasGroup> _canvasGroup;
    bool _isBlockingTouches = false;
};

}
