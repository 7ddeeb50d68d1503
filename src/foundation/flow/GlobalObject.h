/*
 * Copies a bundle of references at construction and hands them out through const getters, so one
 * long-lived object leads to services that scenes share. The bundle is not changed afterwards.
 */
#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/flow/LoadSceneManager.h"

// Declared only, as this header does no more than name them inside Ref; code that calls into one
// needs its full header.
class Advertising;
class LoadingController;
class PanelNoInternet;
class SkinRenderer;

namespace KV::Rate {
class RateManager;
}

/// Holds the scene loader, the skin display and the overlays, which must all outlive the scene that uses them.
class GlobalObject final : public Singleton<GlobalObject> {
public:
    struct Setup {
        Ref<::LoadSceneManager> loadSceneManager;
        Ref<::SkinRenderer> skinRenderer;
        Ref<::LoadingController> loadingController;
        Ref<KV::Rate::RateManager> rateManager;
        Ref<::PanelNoInternet> panelNoInternet;
        Ref<::Advertising> advertising;
    };
    explicit GlobalObject(const Setup& setup) : Singleton(ServiceScope::Kept), _held(setup) {}

    // The getter has the same name as the type it returns and hides it inside the class, hence the
    // leading colons.
    Ref<::LoadSceneManager> LoadSceneManager() const { return _held.loadSceneManager; }
    Ref<::SkinRenderer> SkinRenderer() const { return _held.skinRenderer; }
    Ref<::LoadingController> LoadingController() const { return _held.loadingController; }
    Ref<KV::Rate::RateManager> RateManager() const { return _held.rateManager; }
    Ref<::PanelNoInternet> PanelNoInternet() const { return _held.panelNoInternet; }
    Ref<::Advertising> Advertising() const { return _held.advertising; }

private:
    Setup _held;
};
