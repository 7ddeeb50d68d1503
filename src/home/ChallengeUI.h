#pragma once

#include "engine/scene/Template.h"
#include "engine/tween/Curve.h"

class SnapList;

namespace Home {

class PreviewGameItem;

/// The reveal reel: it spins through the catalogue, lands on the current game and switches to the mini-game scene.
/// Game time.
class ChallengeUI final : public Component {
public:
    /// For the reel's looks: it has come to rest on the game.
    Signal<> onLanded;

    struct Setup {
        Ref<SnapList> scroll;
        Template<PreviewGameItem> previewItemPrefab;
        float moveTime = 3;
        Curve curve;
    };
    explicit ChallengeUI(Setup setup) : _setup(std::move(setup)) {}

    /// Once in a visit. Touches are blocked until the mini-game scene has loaded.
    void Show();

private:
    Routine IE_Reveal();
    /// Answers the index of the tile to land on.
    int CreateTiles();

    Setup _setup;
};

}
