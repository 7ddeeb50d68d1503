#pragma once

#include "minigame/panels/PanelInfoBase.h"

class BoxCollider;
class RectTransform;

namespace MiniGame::TugOfWar {

/// The clock and the tension bar, whose knob is at the left end of its range when the human reaches the edge. It also
/// makes the rope creak, and groan once the knob leaves the middle half of its range.
class PanelInfo final : public PanelInfoBase {
public:
    /// The share of the knob's range, to either side of its middle, in which the rope is calm.
    static constexpr float kCalmReach = 0.25f;

    struct Setup {
        PanelInfoBase::Setup headsUp;
        /// The knob's range, and the knob that is anchored to its middle.
        Ref<RectTransform> progressBG, progressBar;
        /// Its own x axis lies along the rope, which runs along the world's z.
        Ref<BoxCollider> deadZone;
    };
    explicit PanelInfo(const Setup& setup);

    void StartUpdate();
    bool IsTense() const { return _isTense; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnGameOver();
    void CenterBar();
    void SetTense(bool isTense);

    Ref<RectTransform> _progressBG, _progressBar;
    Ref<BoxCollider> _deadZone;
    Ref<Entity> _player;
    float _startDistance = 0;
    Vec3 _endPos;
    bool _isGameRunning = false;
    bool _isTense = false;
};

}
