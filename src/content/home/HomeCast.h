#pragma once

class Entity;

/// The chickens of the home screen: winners on a podium at the origin, facing -z, and a chase that runs round them.
void AddHomeCast(Entity& stage);
