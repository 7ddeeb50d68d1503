#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

class Image;
class Label;

/// The loading overlay, behind which the app-open ad shows. A request made while it runs is dropped, and its
/// callback with it.
class LoadingController final : public Component {
public:
    struct Setup {
        /// The overlay: a child of this component's entity, which itself stays active.
        Ref<Entity> content;
        /// Seconds, of the first fill of a launch.
        float timeFirstLoading = 0;
        bool isFirstLoading = false;
        Ref<Image> process;
        Curve curveLoading;
        Ref<Label> textPercent;
    };
    explicit LoadingController(Setup setup) : _setup(std::move(setup)) {}

    /// For each start of the home scene, on game time. `callback` runs just before the overlay goes.
    void ShowLoading(Action callback);
    /// For the return to the app. On real time, because the game may have been left paused.
    void ShowLoadingPauseApp(Action callback);
    bool IsLoading() const { return _isLoading; }

    /// Moves the bar and its percentage from `start` to `end`. `curve` may be null, and must outlast the routine.
    Routine AnimateLoadingFill(float duration, float start, float end, bool isUseCurse, const Curve* curve,
                               TimeBase base = TimeBase::Game);

    /// Stored: 0 until the first launch after the install has passed the point of its app-open ad, then 1.
    static int CountOpenApp();
    static void SetCountOpenApp(int count);

private:
    void OnEnable() override;

    Routine IE_ShowLoading(Action callback);
    Routine IE_ShowLoadingPauseApp(Action callback);
    void Open();
    void Close(const Action& callback);
    void ShowProgress(float value);

    Setup _setup;
    bool _isLoading = false;
};
