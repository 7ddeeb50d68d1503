#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

#include <array>

class ParticleEmitter;

namespace MiniGame::DdakjiOnePaper {

class BluePaper;

/// The tiles in play and the aim that sweeps over them. It sits beside the `ClipPlayer` of the tiles, and is enabled
/// only while the aim sweeps.
class Paper final : public Component {
public:
    struct Setup {
        /// The ends of the sweep.
        Ref<Entity> left, right;
        ClipPtr idleClip;
        std::vector<ClipPtr> loseClips, winClips;
        ClipPtr bounceClip;
        /// The human's tile in the slap clips.
        Ref<Entity> myPaper;
        /// With a `SpriteRenderer`. It is on target while it points at a collider of the default layer.
        Ref<Entity> aim;
        /// Off target, and on target.
        std::array<Sprite, 2> spritesAnim;
        Ref<ParticleEmitter> hitFX;
        Ref<BluePaper> bluePaper;
    };

    explicit Paper(Setup setup) : _setup(std::move(setup)) {}

    /// Sweeps from the left end, to and fro, on game time.
    void MoveAim();
    /// Stops the sweep, and tells whether it is on target.
    bool LockAim();
    void ShowAim(bool shown) const { _setup.aim->SetActive(shown); }

    void ThrowBluePaper() const;
    void PlayPaperSlapAnim(bool isWin) const;
    void PlayBounceAnim() const { _anim->Restart(_setup.bounceClip); }
    void PlayIdleAnim() const;
    /// For the slap clips, at the moment of the hit.
    void PlaySlapSFX() const;

    /// The aim is on target.
    bool isTrue = false;

private:
    void OnCreate() override;
    /// After the sweep has moved, so that a tap is judged by the very picture that the player saw.
    void OnLateFrame() override;

    Setup _setup;
    Ref<ClipPlayer> _anim;
    Ref<SpriteRenderer> _aimRender;
    LayerMask _paperLayerMask{LayerMask::kDefaultLayer};
    Tween _sweep;
};

}
