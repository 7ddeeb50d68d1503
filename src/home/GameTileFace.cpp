/*
 * Copies one game's picture, name and counts into the widgets; a changed count appears only after
 * another call.
 */
#include "home/GameTileFace.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "foundation/data/MiniGameInfo.h"

namespace Home {

void GameTileFace::Show(const MiniGameInfo& game) const {
    gamePreview->SetSprite(game.GamePreviewSprite());
    gameNameTxt->SetText(game.GameName());
    winCountTxt->SetText(std::to_string(game.WinCount()));
    loseCountTxt->SetText(std::to_string(game.LoseCount()));
}

}
