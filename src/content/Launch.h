#pragma once

/// Starts the game in the `App` that a host has just constructed: checks the tables, registers the scenes, runs the
/// start-up hooks and loads the entry scene. Throws, with one line that names the file and the entry, when a table
/// is faulty.
void LaunchGame();
