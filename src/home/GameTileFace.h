#pragma once

#include "engine/core/Ref.h"

class Image;
class Label;
class MiniGameInfo;

namespace Home {

/// The widgets that show a catalogue entry, on a tile of the reel or of the list.
struct GameTileFace {
    Ref<Image> gamePreview;
    Ref<Label> gameNameTxt, winCountTxt, loseCountTxt;

    /// The counts are those of this moment.
    void Show(const MiniGameInfo& game) const;
};

}
