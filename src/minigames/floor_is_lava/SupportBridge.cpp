/*
 * Fades the mesh from transparent to its own tint over one second. The fade belongs to OnCreate(),
 * so calling EnableBridge() on a bridge that already exists does not replay it.
 */
#include "minigames/floor_is_lava/SupportBridge.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Entity.h"
#include "engine/tween/Tween.h"

namespace MiniGame::TheFloorIsLava {
namespace {

constexpr float kFadeTime = 1;
constexpr Color kUnseen = kBlack.WithAlpha(0);

}

void SupportBridge::EnableBridge() {
    GetEntity().SetActive(true);
}

void SupportBridge::OnCreate() {
    auto& renderer = GetEntity().Get<MeshRenderer>();
    // Saves the tint as the target of the fade before overwriting it.
    const Color defaultColor = std::exchange(renderer.GetMaterial().tint, kUnseen);
    Tween::Value(renderer, kUnseen, defaultColor, kFadeTime,
                 [&renderer](Color color) { renderer.GetMaterial().tint = color; });
}

}
