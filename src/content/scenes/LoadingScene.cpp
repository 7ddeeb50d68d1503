#include "content/scenes/LoadingScene.h"

#include "foundation/flow/GlobalObject.h"

void BuildLoadingScene(Entity& /*root*/) {
    // The bar takes this request over: the home scene must be asked for only once.
    GlobalObject::Instance->LoadSceneManager()->LoadSceneAsync(SceneEnum::HOME);
}
