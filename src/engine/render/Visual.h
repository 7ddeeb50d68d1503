#pragma once

#include "engine/scene/Component.h"

class RenderQueue;

/// A component that is seen while it is active and enabled.
class Visual : public Component {
public:
    /// Adds what it looks like now to one view's queue. It is called only when a picture is drawn, so nothing that
    /// the game can read may change here.
    virtual void Submit(RenderQueue& queue) const = 0;

protected:
    void OnAttach() override;
};
