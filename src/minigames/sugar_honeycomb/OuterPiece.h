#pragma once

#include "engine/scene/Entity.h"

namespace MiniGame::SugarHoneycomb {

/// A piece of the candy outside its shape.
class OuterPiece final : public Component {
public:
    /// `breakDir` is the way that it leaves, in the world; of any length.
    explicit OuterPiece(Vec3 breakDir) : _breakDir(breakDir) {}

    /// Slides a little way out.
    void BreakPiece();
    /// Flies out of sight, and hides.
    void RemovePiece();
    void ResetPosition();

    /// For its look.
    Signal<> onBreak;

private:
    void OnStart() override;
    Vec3 Outwards(float distance) const;

    Vec3 _breakDir;
    Vec3 _orgPos;
};

}
