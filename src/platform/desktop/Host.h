#pragma once

#include "engine/core/System.h"
#include "platform/desktop/Looks.h"
#include "platform/desktop/Settings.h"

#include <array>

namespace Desktop {

/// The screen is 432 density-independent units wide.
inline constexpr float kUnitsPerDp = 2.5f;

/// What the stand-ins share: the settings, the network, and their place above the game.
class Host final : public System {
public:
    /// From back to front.
    enum class Layer { InlineAds, FullScreenAds, Forms };

    static Host& Get() { return System::Get<Host>(); }

    void Open(Looks looks);

    const Settings& GetSettings() const { return _settings; }
    const Looks& GetLooks() const { return _looks; }
    /// A safe area above everything of the game. It is kept across scenes and runs while the app is paused.
    Entity& Screen(Layer layer) const { return *_screens.at(static_cast<std::size_t>(layer)); }

    bool IsOnline() const { return _isOnline; }
    void SetOnline(bool online) { _isOnline = online; }
    /// Whether an ad that is asked for now would load.
    bool HasFill() const { return _isOnline && _settings.adFill; }

private:
    Settings _settings;
    Looks _looks;
    std::array<Ref<Entity>, 3> _screens;
    bool _isOnline = true;
};

/// Runs `answer` in the next frame in which the app is not paused, whatever the time scale, if `owner` is still there.
void AnswerLater(const Object& owner, std::function<void()> answer);

}
