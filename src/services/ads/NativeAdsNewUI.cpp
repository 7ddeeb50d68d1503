/*
 * Keeps `listNative` in step with the component's life: the entity is added on creation and erased
 * on destruction.
 */
#include "services/ads/NativeAdsNewUI.h"

#include "engine/core/Log.h"
#include "services/ads/NativeAdsManager.h"

void NativeAdsNewUI::OnCreate() {
    NativeAdsManager::Instance->listNative.emplace_back(GetEntity());
}

void NativeAdsNewUI::OnDestroy() {
    std::erase(NativeAdsManager::Instance->listNative, Ref<Entity>(GetEntity()));
}

void NativeAdsNewUI::OnImpression() {
    Log::Info("Native_Ad_Impression");
}
