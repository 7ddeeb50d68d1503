#include "content/scenes/LoadingScene.h"

#include "content/characters/SkinModels.h"
#include "content/home/HomeCast.h"
#include "content/services/LoadingScreens.h"

namespace {

/// Builds the home cast's costumes while the bar fills, one a frame, which the home screen would otherwise build
/// all in the frame that it opens.
class CostumeFitting final : public Component {
    void OnStart() override { StartRoutine(Fit()); }

    static Routine Fit() {
        for (const std::string_view model : HomeCastModels()) {
            co_await NextFrame();
            PrepareSkinModel(model);
        }
    }
};

}

void BuildLoadingScene(Entity& root) {
    AddFirstLaunchScreen(root.AddChild("LoadingOpenGame"));
    root.Add<CostumeFitting>();
}
