#pragma once

class Entity;

// The panels that stand over every round. Each is added to the mini-game scene's screen, hidden unless it says so.

/// The pause and skip buttons. It starts shown.
void AddNavigationBar(Entity& screen);
void AddRevivePanel(Entity& screen);
void AddPausePanel(Entity& screen);
void AddWinPanel(Entity& screen);
void AddLosePanel(Entity& screen);

/// On a canvas of its own that outlives the scene. There is never more than one.
void AddFrameRateDisplay(Entity& root);
