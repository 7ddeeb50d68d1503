#pragma once

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <functional>

class Button;
class Entity;
class Image;
class Label;

namespace Desktop {

enum class AdFormat { Interstitial, Rewarded, AppOpen, Banner, MRec, NativeBanner };

struct FullScreenCard {
    Ref<Button> callToAction, close;
    /// A rewarded video's: its early exit, the line that says how long is left, and its progress.
    Ref<Button> abort;
    Ref<Label> status;
    Ref<Image> progress;
};

struct InlineCard {
    Ref<Button> body;
    /// A banner's: shown while it is opened larger, with the picture that fills the extra room.
    Ref<Button> collapse;
    Ref<Entity> opened;
};

enum class ConsentForm { Consent, PrivacyOptions };

struct ConsentCard {
    Ref<Button> accept, decline;
};

/// What the stand-ins show, which the game's content supplies. Each builder fills the rectangle of `root`, which for
/// all but an inline ad is the safe area.
struct Looks {
    std::function<FullScreenCard(Entity& root, AdFormat format)> fullScreenAd;
    std::function<InlineCard(Entity& root, AdFormat format)> inlineAd;
    std::function<ConsentCard(Entity& root, ConsentForm form)> consentForm;
    Sprite nativeAdIcon, adChoicesLogo;
};

}
