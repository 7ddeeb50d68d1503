#pragma once

#include "engine/render/Sprite.h"

/// The square pictures of assets/sprites. All have an ink outline, and read on any background.
enum class Icon {
    None,
    // White, for buttons; they take a tint.
    Play,
    Pause,
    Home,
    Gear,
    Close,
    Check,
    ArrowLeft,
    ArrowRight,
    ArrowDown,
    Sound,
    Music,
    Vibration,
    Retry,
    Jump,
    Video,
    // In colour.
    Coin,
    Coins,
    Shop,
    Games,
    Lock,
    Clock,
    Chicken,
    Trophy,
    Crown,
    BrokenEgg,
    Star,
    StarEmpty,
    WifiOff,
    Shield,
    Eye,
    Lightning,
    EnergyDrink,
    Hand,
    Gift,
    Flag,
    Target,
    Question,
    Sparkle,
    JoystickBase,
    JoystickKnob,
    Bridge,
    Count,
};

/// Empty for `Icon::None`.
Sprite SpriteOf(Icon icon);
