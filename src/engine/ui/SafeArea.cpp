/*
 * Turns the safe area's bounds into fractions of the screen, for use as anchors.
 */
#include "engine/ui/SafeArea.h"

#include "engine/core/Screen.h"
#include "engine/ui/RectTransform.h"

void SafeArea::Fit() {
    const Rect safe = Screen::SafeArea();
    RectTransform::Of(GetEntity()).SetAnchors(safe.min / Screen::Size(), safe.max / Screen::Size());
}
