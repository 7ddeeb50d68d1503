/*
 * Loads the settings and builds one canvas with a safe area for each layer, under a root that
 * outlives scenes and pauses. Open has to run before Screen is used, since the screens are empty
 * references until then.
 */
#include "platform/desktop/Host.h"

#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SafeArea.h"

namespace Desktop {

namespace {

constexpr int kLowestSortingOrder = 10'000;

}

void Host::Open(Looks looks) {
    _settings = Settings::Load();
    _looks = std::move(looks);

    Entity& root = Scenes::Active().AddChild("Stand-ins");
    root.KeepAcrossScenes();
    root.SetRunsWhilePaused(true);
    // The screens are filled in the order of Layer, so inline ads get 10000, full-screen ads 10001
    // and forms 10002.
    int order = kLowestSortingOrder;
    for (Ref<Entity>& screen : _screens) {
        Entity& canvas = root.AddChild("canvas").Add<Canvas>({.sortingOrder = order++}).GetEntity();
        screen = canvas.AddChild("safe area").Add<SafeArea>().GetEntity();
    }
}

void AnswerLater(const Object& owner, std::function<void()> answer) {
    Tween::After(owner, 0, std::move(answer)).OnRealTime();
}

}
