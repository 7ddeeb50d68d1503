#pragma once

namespace Nimbo::AutoLoadScence {

struct AutoLoadScene {
    /// The start-up hook: a launch that begins in one of the game's later scenes is sent to the entry scene, which
    /// creates the services that they need. Any other scene is left alone.
    static void RuntimeEditorInitialize();
};

}
