#pragma once

#include "minigame/panels/PanelInfoBase.h"

class BoxCollider;
class RectTransform;

namespace MiniGame::TugOfWar {

/// The clock and the tension bar, whose knob is at the left end when the human reaches the edge. It also makes the
/// rope creak, and groan once the knob leaves the middle half.
class PanelInfo final : public PanelInfoBase {
public:
    struct Setup {
        PanelInfoBase::Setup headsUp;
        /// The track, and the knob that is anchored to its middle.
        Ref<RectTransform> progressBG, progressBar;
        /// Its own x axis lies along the rope, which runs along the world's z.
        Ref<BoxCollider> deadZone;
    };
    explicit PanelInfo(const Setup& setup);

    void StartUpdate();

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
