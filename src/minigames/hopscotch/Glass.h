#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/render/MeshRenderer.h"

#include <array>
#include <vector>

namespace MiniGame::Hopscotch {

/// One panel of the bridge, beside its renderer and collider and under a `BridgeController`.
class Glass final : public Component, public ContactListener {
public:
    struct Parts {
        Material defaultMat, highLightMat;
        /// Its three landing points.
        std::vector<Ref<Entity>> jumpPosition;
    };
    struct JumpPoint {
        int index;
        Vec3 position;
    };

    explicit Glass(Parts parts) : _parts(std::move(parts)) {}

    /// A safe panel becomes walkable; a weak one lets bodies through, and breaks at the first.
    void Setup(bool isWeak);
    bool IsWeak() const { return _isWeak; }
    bool Broken() const { return _broken; }
    /// Somebody has stood on it.
    bool CheckedCorrect() const { return _checkedCorrect; }

    /// For that much game time; with 0 or less, until it is turned off.
    void ShowHighLight(float showTime);
    void DisableHighLight();
    bool IsLit() const { return _isLit; }

    /// Takes the first free landing point of 1, 0 and 2. With none free it shares point 1.
    JumpPoint GetJumpPos();
    /// Both ignore an index that names no point.
    void ReleaseJumpPoint(int index) { SetTaken(index, false); }
    void TickPointJumpToRevive(int index) { SetTaken(index, true); }
    /// Makes its children 1, 0 and 2 the landing points, in that order.
    void GetPointJump();

private:
    void OnCreate() override;
    void OnContactEnter(const Contact&) override { _checkedCorrect = true; }
    void OnTriggerEnter(Collider& other) override;
    void SetTaken(int index, bool taken);

    Parts _parts;
    Ref<MeshRenderer> _renderer;
    std::array<bool, 3> _arrPointJump{};
    bool _isWeak = false;
    bool _broken = false;
    bool _checkedCorrect = false;
    bool _isLit = false;
};

}
