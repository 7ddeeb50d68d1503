#pragma once

#include "engine/scene/Template.h"
#include "foundation/ui/UIPanelBase.h"

class ScrollView;

namespace Home {

class MiniGameUIItem;

/// The list of games. Its tiles are made when it is first active.
class PanelGameSelect final : public UIPanelBase {
public:
    struct Setup {
        Ref<ScrollView> miniGameScrollView;
        Template<MiniGameUIItem> miniGameUIPrefab;
        /// Stands for a game to come.
        Template<> newGamePrefab;
    };
    explicit PanelGameSelect(Setup setup) : _setup(std::move(setup)) {}

    /// Opens it without its animation.
    void ShowImmediate();
    /// Closes it after an interstitial.
    void OnClickClose() override;
    void OnClickSetting();

private:
    void OnCreate() override;

    Setup _setup;
};

}
