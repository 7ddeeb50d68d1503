/*
 * Draws a row of long, round-ended stripes that hang from the top of a panel, in two passes: the
 * shadows first, then the plates over them.
 */
#include "content/home/Awning.h"

#include "content/home/TopBar.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr int kStripes = 9;
constexpr float kStripeWidth = Canvas::kWidth / kStripes;
/// Long enough to reach up past any notch.
constexpr float kLength = 700;
constexpr float kHem = TopBar::kHeight + 52;

// The centre lies half a length above the hem, so the lower end is at kHem + drop whatever kLength
// is.
Place StripePlace(int index, float drop, float width) {
    return At::TopLeft((static_cast<float>(index) + 0.5f) * kStripeWidth, kLength / 2 - kHem - drop)
        .Sized(width, kLength);
}

}

void AddAwning(Entity& panel, Color stripe) {
    Entity& awning = Kit::AddGroup(panel, "awning");
    for (int i = 0; i < kStripes; ++i) {
        Kit::AddShape(awning, StripePlace(i, 16, kStripeWidth), Palette::kInk.WithAlpha(0.22f), Kit::kFullyRound);
    }
    for (int i = 0; i < kStripes; ++i) {
        Kit::AddPlate(awning, StripePlace(i, 0, kStripeWidth + Kit::kLineWidth), i % 2 == 0 ? stripe : Palette::kPaper,
                      (kStripeWidth + Kit::kLineWidth) / 2);
    }
}
