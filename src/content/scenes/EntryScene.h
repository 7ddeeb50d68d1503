#pragma once

class Entity;
struct GameTables;

/// Creates the services that are kept for the whole run, applies the stored switches and goes on to the loading scene.
void BuildEntryScene(Entity& root, const GameTables& tables);
