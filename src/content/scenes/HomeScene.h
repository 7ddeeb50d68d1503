#pragma once

class Entity;

/// The menus: quick play, the game list, the shop and the settings.
void BuildHomeScene(Entity& root);
