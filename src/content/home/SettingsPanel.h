#pragma once

class Entity;

/// Adds the hidden `PanelSetting` to a screen. Add it last: it opens over every other panel.
void AddSettingsPanel(Entity& screens);
