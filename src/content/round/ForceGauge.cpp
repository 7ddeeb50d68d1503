/*
 * Draws an upright force bar and wires up its answers to taps, while the rules stay in the
 * component that the caller's template adds. `AddForceGauge` builds the bar, its zone and its
 * line, and hands the last two on as that component's setup. Once the component exists,
 * `AddForceFeedback` hangs two hidden stamps on its line: a stop shows one of them, a reset hides
 * both.
 */
#include "content/round/ForceGauge.h"

#include "content/ui/Kit.h"

namespace RoundKit {

namespace {

// The zone's size is fixed in the bar's own units, so the bar's height sets the difficulty: the line is on an average
// zone for a quarter of a second. It is then magnified as a whole.
constexpr Vec2 kBarSize{44, 360};
constexpr float kLineThickness = 14;
// Scales bar, zone and line alike: 44 by 360 becomes 77 by 630, and the zone still takes 50 parts
// in 360 of the height.
constexpr float kMagnification = 1.75f;
constexpr int kTicks = 9;

constexpr Color kTrack = Color::Hex(0x5A2F45);

Entity& AddZone(Entity& bar) {
    Entity& zone = Kit::AddGroup(bar, "green zone", At::Bottom().Sized(kBarSize.x, 50));
    Kit::AddShape(zone, At::Fill(), kWhite, 8);
    Kit::AddShape(zone, At::Fill(3), Palette::kGo, 6);
    Kit::AddIcon(zone, At::Center().Sized(32), Icon::Star);
    return zone;
}

Entity& AddLine(Entity& bar) {
    Entity& line = Kit::AddGroup(bar, "line", At::Bottom().Sized(kBarSize.x + 24, kLineThickness));
    Kit::AddShape(line, At::Fill(), Palette::kInk, Kit::kFullyRound);
    Kit::AddShape(line, At::Fill(3), kWhite, Kit::kFullyRound);
    Kit::AddIcon(line, At::Left(-4).Sized(36), Icon::Play, Palette::kCoin);
    Kit::AddIcon(line, At::Right(4).Sized(36), Icon::Play, Palette::kCoin)
        .GetEntity()
        .SetLocalRotation(Euler(0, 0, 180));
    return line;
}

Entity& AddStamp(Entity& line, Icon icon, Color color) {
    Entity& stamp = Kit::AddGroup(line, "stamp", At::Left(-52).Sized(56));
    Kit::AddShape(stamp, At::Fill(), Palette::kInk, Kit::kFullyRound);
    Kit::AddShape(stamp, At::Fill(4), color, Kit::kFullyRound);
    Kit::AddIcon(stamp, At::Center().Sized(38), icon);
    stamp.SetActive(false);
    return stamp;
}

}

ForceGauge AddForceGauge(Entity& parent, const Place& place) {
    Entity& bar = Kit::AddGroup(parent, "force bar", place.Sized(kBarSize.x, kBarSize.y));
    bar.SetLocalScale(kMagnification);
    // Four plates, each smaller than the one before, leave rings around the track: 20 - 16 = 4 of
    // ink, 9 of paper, then 3 of ink. They must be added from the largest to the smallest, or a
    // larger one would cover the rest.
    Kit::AddShape(bar, At::Fill(-20), Palette::kInk, 30);
    Kit::AddShape(bar, At::Fill(-16), Palette::kPaper, 26);
    Kit::AddShape(bar, At::Fill(-7), Palette::kInk, 18);
    Kit::AddShape(bar, At::Fill(-4), kTrack, 15);
    for (int i = 1; i <= kTicks; ++i) {
        // Nine ticks cut the height into ten parts of 36, so they run from 36 to 324 and none
        // falls on an end.
        const float y = kBarSize.y * static_cast<float>(i) / (kTicks + 1);
        Kit::AddShape(bar, At::Bottom(0, y).Sized(i % 2 == 0 ? 28 : 16, 4), Color::Hex(0xFFFFFF, 0.25f), 2);
    }
    Entity& zone = AddZone(bar);
    Entity& line = AddLine(bar);
    return {bar, {.line = RectTransform::Of(line), .greenZone = RectTransform::Of(zone)}};
}

void AddForceFeedback(MiniGame::ForceBarBase& bar) {
    Entity& line = bar.Line().GetEntity();
    const Ref<Entity> tick = AddStamp(line, Icon::Check, Palette::kGo);
    const Ref<Entity> cross = AddStamp(line, Icon::Close, Palette::kDanger);
    bar.onStopped.Subscribe(line, [tick, cross](bool hit) {
        const Ref<Entity> stamp = hit ? tick : cross;
        // The other stamp is not switched off here, so a reset has to come between two stops, or
        // tick and cross could show together.
        stamp->SetActive(true);
        stamp->SetLocalScale(0.3f);
        Tween::Scale(stamp, 1, 0.25f).SetEase(Ease::OutBack);
    });
    bar.onReset.Subscribe(line, [tick, cross] {
        tick->SetActive(false);
        cross->SetActive(false);
    });
}

}
