#pragma once

#include "engine/scene/Component.h"
#include "foundation/settings/StoredSwitch.h"

/// A widget that shows, flips, stores and applies one of the player's switches.
class ToggleSoundHapticBase : public Component {
public:
    /// For the widget's button. It acts on every tap, without the button guard.
    void ClickMe();
    /// Shows `IsOn`.
    virtual void UpdateUI(bool isAnimate) = 0;

protected:
    explicit ToggleSoundHapticBase(TypeToogle type) : _type(type) {}

    bool IsOn() const { return _isOn; }

private:
    void OnStart() override;

    TypeToogle _type;
    bool _isOn = false;
};
