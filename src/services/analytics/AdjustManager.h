#pragma once

#include "foundation/core/Singleton.h"
#include "platform/AdjustService.h"

/// Starts Adjust, and decides from its first attribution whether the player is organic. Organic players see no native
/// ads in panels.
class AdjustManager final : public Singleton<AdjustManager> {
public:
    AdjustManager() : Singleton(ServiceScope::Kept) {}

    /// Both are stored. Until it has been decided the player counts as paid.
    static bool IsUserOrganic();
    static bool IsCheckedUserOrganic();

    /// Starts Adjust; may be called again.
    void AttribuitionData();

    void AttributionChangedCallback(const AdjustAttribution& attribution);
    /// Makes the player paid, whatever was decided before.
    void DeferredDeeplinkCallback(const std::optional<std::string>& deeplinkURL);
    void HandleGooglePlayId(const std::string& adId);
};
