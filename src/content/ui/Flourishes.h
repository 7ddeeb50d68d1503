#pragma once

#include "content/ui/Widgets.h"

namespace Kit {

/// Endless motions, on real time. Each owns the entity's scale, rotation or height, and answers the entity.
Entity& Pulse(Entity& entity, float amount = 0.05f, float period = 1.1f);
Entity& Spin(Entity& entity, float degreesPerSecond = -20);
Entity& Sway(Entity& entity, float degrees = 6, float period = 1.6f);
Entity& Bob(Entity& entity, float height = 12, float period = 1.6f);

/// Slowly turning light, to put behind a prize (1000).
Entity& AddRays(Entity& parent, const Place& place, Color color = Color::Hex(0xFFE9A0, 0.8f));
/// A few stars that twinkle around its place (600).
Entity& AddSparkles(Entity& parent, const Place& place);
/// A string of fairground flags, as wide as the screen and 150 tall.
Image& AddBunting(Entity& parent, const Place& place = At::Top(0, -70));

enum class Gesture {
    Tap,
    Hold,
    Drag,   ///< from side to side
    Circle, ///< a drag round and round, as on a joystick
};

/// A hand that shows a gesture, with its fingertip on the place.
Entity& AddHand(Entity& parent, const Place& place, Gesture gesture);
/// One line in a dark pill that is centred on the place (116 tall). It takes no touches.
Entity& AddHintLine(Entity& parent, const Place& place, std::string text);
/// The same with a hand above it (420 tall in all).
Entity& AddHint(Entity& parent, const Place& place, std::string text, Gesture gesture);

}
