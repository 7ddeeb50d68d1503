#pragma once

class Entity;

/// Adds the hidden `PanelUnlockSkin` to a screen. It opens the settings panel, which must be added after it.
void AddSkinUnlockedPanel(Entity& screens);
