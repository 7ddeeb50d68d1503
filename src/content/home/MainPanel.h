#pragma once

class Entity;
class RectTransform;

/// Adds `Home::PanelMain`, with its reel, to a screen. Answers a mark above its buttons, for the chickens to stand at.
RectTransform& AddMainPanel(Entity& screens);
