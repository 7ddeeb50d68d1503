/*
 * Fades a screen image in and out as a single sequence.
 */
#include "minigames/shooting_and_knife/PanelInfo.h"

namespace MiniGame::ShootingAndKnife {

namespace {

constexpr float kFadeSeconds = 1;

}

void PanelInfo::ShowWarning() {
    if (_flash.IsActive()) {
        return;
    }
    const auto fadeTo = [this](Color color) {
        return Tween::To(_waring, &Image::GetColor, &Image::SetColor, color, kFadeSeconds);
    };
    // One second to white and one back to clear, so further hits in that time do not restart it.
    _flash = Tween::Sequence(this).Append(fadeTo(kWhite)).Append(fadeTo(kClear));
}

}
