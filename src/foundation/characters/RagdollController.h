#pragma once

#include "engine/scene/Entity.h"

class Collider;
class Rigidbody;

/// One limb of a ragdoll.
struct RagdollData {
    Ref<Rigidbody> rigidbody;
    Ref<Collider> collider;
};

/// Hands a model's limbs to the physics, and takes them back.
class RagdollController final : public Component {
public:
    struct Setup {
        std::vector<RagdollData> ragdollData;
        /// Optional; shown for the first seconds of a fall.
        Ref<Entity> fxEletric;
    };
    explicit RagdollController(Setup setup);

    /// Raised when the limbs have just gone limp (true) or been taken back (false).
    Signal<bool> onSwitched;

    /// Switching it off puts the limbs back where they were when they went limp.
    void SetActiveRagdoll(bool active);
    bool IsRagdollActive() const { return _active; }
    void StopFX();

private:
    struct LimbPlace {
        Vec3 position;
        Quat rotation;
    };

    void RememberLimbs();
    void RestoreLimbs();

    std::vector<RagdollData> _ragdollData;
    Ref<Entity> _fxEletric;
    std::vector<LimbPlace> _placesBeforeFall;
    bool _active = false;
};
