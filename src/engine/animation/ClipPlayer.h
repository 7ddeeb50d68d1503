#pragma once

#include "engine/animation/ClipMixer.h"

/// Plays clips on its entity and those under it, as code tells it to. A fade's seconds are what a fade from nothing
/// to full weight takes. Playing anything drops the end callback of what played before.
class ClipPlayer final : public ClipMixer {
public:
    struct Setup {
        /// Restarted whenever the player is enabled.
        ClipPtr autoPlay;
        TimeBase timeBase = TimeBase::Game;
        float speed = 1;
    };
    ClipPlayer() : ClipPlayer(Setup{}) {}
    explicit ClipPlayer(Setup setup);

    /// A clip that is playing goes on from where it stands, and so does a loop that is fading out; any other starts
    /// over. Throws when `clip` is empty.
    ClipState& Play(const ClipPtr& clip, float fadeSeconds = 0);
    /// From time 0, whatever it was doing.
    ClipState& Restart(const ClipPtr& clip, float fadeSeconds = 0);

    /// The clip last played; null before the first.
    ClipState* Current() const { return CurrentClipState(); }
    /// Whether `clip` is current and has not ended.
    bool IsPlaying(const ClipPtr& clip) const;

private:
    void OnEnable() override;

    ClipPtr _autoPlay;
};
