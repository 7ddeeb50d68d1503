#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Scenes.h"
#include "foundation/flow/SceneContainerSO.h"

class Canvas;
class Image;

/// Switches scenes by id. A failure is logged and otherwise ignored: the answer is null, and no callback is called.
///
/// A callback runs once, in a frame after the switch, if its owner is still there. One that must outlive the old
/// scene takes this loader as its owner.
class LoadSceneManager final : public Component {
public:
    using Operation = std::shared_ptr<SceneOperation>;

    struct Setup {
        SceneContainerSO scenes;
        /// The full-screen cover of the fade.
        Ref<Canvas> canvas;
        Ref<Image> black;
    };
    explicit LoadSceneManager(Setup setup);

    void LoadSceneAsync(SceneEnum scene, LoadSceneMode mode = LoadSceneMode::Single);
    void LoadSceneAsync(SceneEnum scene, Action callback, LoadSceneMode mode = LoadSceneMode::Single);
    Operation LoadSceneAsync(SceneEnum scene, bool allowSceneActivation, LoadSceneMode mode = LoadSceneMode::Single);

    Operation UnloadSceneAsync(SceneEnum scene);
    void UnloadSceneAsync(SceneEnum scene, Action callback);

    /// Unloads the scene asked for last, then loads `scene`.
    void LoadSceneAndUnloadPrevSceneAsync(SceneEnum scene, LoadSceneMode mode = LoadSceneMode::Single);
    /// Switches under a black fade, on game time.
    void LoadSceneFade(SceneEnum scene);
    /// Turns the cover on or off.
    void ActiveEnviroment(bool isActive);

private:
    void OnCreate() override;
    void CallWhenDone(Operation operation, Action callback);
    Routine IE_Fade(Operation operation);

    SceneContainerSO _sceneContainerSO;
    Ref<Canvas> _canvas;
    Ref<Image> _black;
    SceneEnum _prevLoadedScene = SceneEnum::LOADING;
};
