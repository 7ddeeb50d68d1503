/*
 * Measures the text again every late frame, so the pair stays centred when the text changes.
 */
#pragma once

#include "engine/ui/Label.h"

/// Keeps an icon just left of a label's text, and the two centred together.
class IconRow final : public Component {
public:
    struct Setup {
        Ref<RectTransform> icon;
        Ref<Label> label;
        float gap = 0;
    };
    explicit IconRow(Setup setup) : _setup(setup) {}

private:
    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }

    void Arrange() const {
        const float iconRoom = _setup.icon->Width() + _setup.gap;
        RectTransform& text = _setup.label->GetRect();
        text.SetSizeDelta({-iconRoom, 0});
        text.SetAnchoredPosition({iconRoom / 2, 0});
        // With an icon of 60, a gap of 10 and text of 200, the text's centre goes to 35 and the
        // icon's to -105.
        _setup.icon->SetAnchoredPosition({-(_setup.label->TextSize().x + _setup.gap) / 2, 0});
    }

    Setup _setup;
};
