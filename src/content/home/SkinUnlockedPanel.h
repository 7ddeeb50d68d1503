#pragma once

class Entity;

/// Whether the rays make room for a native ad by themselves (`PanelUnlockSkinFull`), or as a part of the skin's view
/// (`PanelUnlock`).
enum class SkinLight { Apart, WithSkin };

/// Adds the hidden `PanelUnlockSkin` to a screen. It opens the settings panel, which must be added after it.
void AddSkinUnlockedPanel(Entity& screens, SkinLight layout);
