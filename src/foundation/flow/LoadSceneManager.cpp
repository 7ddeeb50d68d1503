/*
 * Looks up a scene's name by id and asks the engine to load or unload it, turning exceptions into
 * a log line and a null operation. The overloads with a callback pass that operation to a routine
 * which polls it each frame and then calls back. The fade instead starts the load with activation
 * held back, covers the screen, releases the scene, waits for it and uncovers.
 */
#include "foundation/flow/LoadSceneManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace {

constexpr float kFadeSeconds = 0.2f;
// The same black at zero alpha, so the fade changes only the opacity.
constexpr Color kBlackTransparent = kBlack.WithAlpha(0);

Routine IE_CallWhenDone(LoadSceneManager::Operation operation, Action callback) {
    while (!operation->isDone) {
        co_await NextFrame();
    }
    callback();
}

}

LoadSceneManager::LoadSceneManager(Setup setup)
    : _sceneContainerSO(std::move(setup.scenes)), _canvas(setup.canvas), _black(setup.black) {}

void LoadSceneManager::LoadSceneAsync(SceneEnum scene, LoadSceneMode mode) {
    // Passing a bool selects the overload that does the work, rather than calling this one again.
    LoadSceneAsync(scene, true, mode);
}

void LoadSceneManager::LoadSceneAsync(SceneEnum scene, Action callback, LoadSceneMode mode) {
    CallWhenDone(LoadSceneAsync(scene, true, mode), std::move(callback));
}

LoadSceneManager::Operation LoadSceneManager::LoadSceneAsync(SceneEnum scene, bool allowSceneActivation,
                                                             LoadSceneMode mode) {
    _prevLoadedScene = scene;
    try {
        // The name lookup stays inside the try, so an id missing from the table also ends as a
        // null.
        Operation operation = Scenes::LoadAsync(_sceneContainerSO.GetSceneName(scene), mode);
        operation->allowSceneActivation = allowSceneActivation;
        return operation;
    } catch (const std::exception& error) {
        Log::Error("Load scene failed with error\n{}", error.what());
        return nullptr;
    }
}

LoadSceneManager::Operation LoadSceneManager::UnloadSceneAsync(SceneEnum scene) {
    try {
        return Scenes::UnloadAsync(_sceneContainerSO.GetSceneName(scene));
    } catch (const std::exception& error) {
        Log::Error("Unload scene failed with error\n{}", error.what());
        return nullptr;
    }
}

void LoadSceneManager::UnloadSceneAsync(SceneEnum scene, Action callback) {
    CallWhenDone(UnloadSceneAsync(scene), std::move(callback));
}

void LoadSceneManager::LoadSceneAndUnloadPrevSceneAsync(SceneEnum scene, LoadSceneMode mode) {
    try {
        // Must come first, because the load overwrites _prevLoadedScene with the new scene.
        UnloadSceneAsync(_prevLoadedScene);
        LoadSceneAsync(scene, mode);
    } catch (const std::exception& error) {
        Log::Error("Action failed with error\n{}", error.what());
    }
}

void LoadSceneManager::LoadSceneFade(SceneEnum scene) {
    // No cover for a failed load: nothing would ever lift it.
    if (Operation operation = LoadSceneAsync(scene, false)) {
        StartRoutine(IE_Fade(std::move(operation)));
    }
}

void LoadSceneManager::ActiveEnviroment(bool isActive) {
    _canvas->SetEnabled(isActive);
    _black->SetEnabled(isActive);
}

void LoadSceneManager::OnCreate() {
    ActiveEnviroment(false);
}

void LoadSceneManager::CallWhenDone(Operation operation, Action callback) {
    if (operation) {
        StartRoutine(IE_CallWhenDone(std::move(operation), std::move(callback)));
    }
}

Routine LoadSceneManager::IE_Fade(Operation operation) {
    ActiveEnviroment(true);
    _black->SetColor(kBlackTransparent);
    Tween::To(_black, &Image::GetColor, &Image::SetColor, kBlack, kFadeSeconds);
    // Waits out the 0.2-second tween, so the old scene is covered before the new one may appear.
    co_await Seconds(kFadeSeconds);

    // Set before the loop, which could otherwise wait forever on a load that is held back.
    operation->allowSceneActivation = true;
    while (!operation->isDone) {
        co_await NextFrame();
    }

    Tween::To(_black, &Image::GetColor, &Image::SetColor, kBlackTransparent, kFadeSeconds);
    co_await Seconds(kFadeSeconds);
    ActiveEnviroment(false);
}
