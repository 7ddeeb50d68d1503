#pragma once

class Entity;

/// Adds the hidden `Home::PanelGameSelect` to a screen.
void AddGameListPanel(Entity& screens);
