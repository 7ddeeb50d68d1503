#pragma once

class Entity;

/// A screen of its own that hides and blocks all beneath it: the logo in the sky, and chickens on the fairground.
/// Answers its safe area, whose bottom 400 units are plain grass.
Entity& AddTitlePicture(Entity& parent, int sortingOrder);
