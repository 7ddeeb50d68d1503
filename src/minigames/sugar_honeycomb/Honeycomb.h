#pragma once

#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

namespace MiniGame::SugarHoneycomb {

class NeedleController;
class OuterPiece;

/// Pieces that break away together.
struct HoneycombOuterPieces {
    std::vector<Ref<OuterPiece>> Pieces;
};

/// One candy, in the world's x-y plane and seen from -z: first its outline is traced, then the pieces around it are
/// broken away. All on game time.
class Honeycomb final : public Component {
public:
    /// Where the needle's entity travels.
    static constexpr float kNeedleZ = -1;

    struct Setup {
        /// What is left at the win.
        Ref<Entity> shape;
        /// The closed path of the needle, in the x and y of `shape`; at least one point.
        std::vector<Vec2> shapeOutline;
        Ref<NeedleController> needle;
        /// Units a second.
        float needleSpeed = 1;
        std::vector<HoneycombOuterPieces> outerPieces;
        /// Inactive until a miss.
        Ref<Entity> cracks;
    };
    explicit Honeycomb(Setup setup);

    /// The needle moves only between these two. Once the outline is closed it does not start again.
    void DrawShape();
    void StopDrawShape();
    /// A hit breaks a random group away, and the last one wins the round; a miss loses it.
    void BreakCandy(bool success);
    /// Makes it whole again; what was traced stays traced.
    void ResetShape();

    /// In the world.
    const std::vector<Vec2>& OutlinePoints() const { return _outlinePoints; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnGameOver() { SetEnabled(false); }

    bool IsDrawing() const;
    Routine IE_DrawShape();
    void BreakGroup();
    void FreeShape();
    static void Virbrate();

    Ref<Entity> _shape;
    std::vector<Vec2> _shapeOutline, _outlinePoints;
    Ref<NeedleController> _needle;
    Tween _tweener;
    bool _isNeedleStartMove = false;
    bool _isOutlineClosed = false;
    float _needleSpeed;
    std::vector<HoneycombOuterPieces> _outerPieces;
    /// The groups not yet broken.
    std::vector<HoneycombOuterPieces> _tempPieces;
    Ref<Entity> _cracks;
};

}
