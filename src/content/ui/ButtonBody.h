#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Greyscale.h"
#include "engine/ui/Image.h"

/// Shows the state of the button on its entity: the face sinks onto the lip under a finger, and all of the button,
/// with whatever is put on it, turns grey while it is not interactable.
class ButtonBody final : public Component {
public:
    struct Colors {
        Color face, lip;
    };
    struct Setup {
        /// Stretched over the button, and holding the rest.
        Ref<RectTransform> body;
        /// Both are missing from a button of bare text.
        Ref<Image> face, lip;
        /// `disabled` is the grey style's own tone: the face is given it, since shading the usual colour grey would
        /// leave a green button darker than a yellow one.
        Colors usual, disabled;
        float sink = 10;
    };
    explicit ButtonBody(const Setup& setup) : _setup(setup) {}

    Entity& Face() const { return _setup.face->GetEntity(); }

private:
    void OnAttach() override;
    void OnLateFrame() override;
    void Lower(float distance) const;

    Setup _setup;
    Ref<Greyscale> _grey;
    float _depth = 0;
};
