/*
 * Flips the sweep between running and stopped at each key press.
 */
#include "minigames/sugar_honeycomb/ForceBar.h"

#include "engine/input/Input.h"

namespace MiniGame::SugarHoneycomb {

void ForceBar::OnFrame() {
    if (Input::WasKeyPressed(Key::LeftControl)) {
        SetSweeping(!IsSweeping());
    }
}

}
