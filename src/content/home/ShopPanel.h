#pragma once

class Entity;

/// Adds the hidden `Home::PanelShop` to a screen, and its not-enough-coins popup over it.
void AddShopPanel(Entity& screens);
