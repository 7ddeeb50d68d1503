#pragma once

class Entity;

/// Adds `Home::PanelMain`, with its reel, to a screen.
void AddMainPanel(Entity& screens);
