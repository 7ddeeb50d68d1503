#pragma once

#include "services/rating/PanelRating.h"
#include "services/rating/RateManager.h"

// Both are templates, and start hidden. Their stars are the buttons "rate_star_1" to "rate_star_5".

/// With the buttons "rate_close" (the backdrop above the sheet) and "rate_submit".
KV::Rate::RateManager& AddRatingPrompt(Entity& root);
/// With "rate_now", "rate_later" and "rate_never", then "rate_feedback" and "rate_no_thanks".
PanelRating& AddRatingDialog(Entity& root);
