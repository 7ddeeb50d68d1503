/*
 * Turns the frames of a Measurement into one row of a table. Typical figures come from the busiest
 * stretch, the 600 frames in a row with the highest mean cost, so that calm parts of a long run do
 * not hide a heavy one, while the worst figures come from the whole run. Nothing is kept between
 * calls: the caller prints the heading, the rows and the legend in that order. The widths in a
 * heading repeat those of its row, so the two must change together.
 */
#include "tools/benchmarks/game/Report.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <span>

namespace {

using Frames = std::span<const FrameCost>;

constexpr double kFrameMilliseconds = 1000.0 / 60;
constexpr std::size_t kStretchFrames = 600;
/// Whatever the clock's grain, such a gap missed a frame's turn.
constexpr double kLateGap = kFrameMilliseconds + 0.1;

// Sorts a copy of one measure and takes the value at that share of the last position, rounded
// down. Of 600 values, 0.5 takes position 299, 0.99 takes 593 and 1 takes the highest. `measure`
// may point to a field or to a method such as Whole, and `frames` must not be empty.
double Percentile(Frames frames, auto measure, double share) {
    std::vector<double> values(frames.size());
    std::ranges::transform(frames, values.begin(), std::identity{}, measure);
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

// mem_fn lets a pointer to a field and one to a method be called alike. The frames must not be
// empty, as the sum is divided by their number.
double Mean(Frames frames, auto measure) {
    return std::transform_reduce(frames.begin(), frames.end(), 0.0, std::plus{}, std::mem_fn(measure)) /
           static_cast<double>(frames.size());
}

// Three gaps over the limit among 600 frames give 0.5.
double LatePercent(Frames frames) {
    const auto late = std::ranges::count_if(frames, [](const FrameCost& frame) { return frame.gap > kLateGap; });
    return 100.0 * static_cast<double>(late) / static_cast<double>(frames.size());
}

// Moves a window of 600 frames along the run one frame at a time and takes its mean afresh at each
// step; of equal stretches the earliest stays. A shorter run is returned whole: with 300 frames
// the loop's first test, 601 <= 300, fails. The result is a view, so the caller's frames must
// outlive it.
Frames BusiestStretch(Frames frames) {
    Frames busiest = frames.first(std::min(kStretchFrames, frames.size()));
    for (std::size_t first = 1; first + kStretchFrames <= frames.size(); ++first) {
        const Frames stretch = frames.subspan(first, kStretchFrames);
        if (Mean(stretch, &FrameCost::Whole) > Mean(busiest, &FrameCost::Whole)) {
            busiest = stretch;
        }
    }
    return busiest;
}

}

void PrintHeading() {
    fmt::print("{:<22}{:>15}{:>22}{:>15}{:>11}{:>8}{:>6}{:>7}{:>8}\n", "", "simulation", "drawing", "whole frame", "",
               "", "", "open", "memory");
    fmt::print("{:<22}{:>8}{:>7}{:>9}{:>6}{:>7}{:>8}{:>7}{:>11}{:>8}{:>6}{:>7}{:>8}\n", "", "mean", "speed", "median",
               "99%", "ratio", "99%", "worst", "triangles", "allocs", "new", "", "MB");
}

void PrintRow(std::string_view name, const Measurement& measurement) {
    const Frames busiest = BusiestStretch(measurement.running);
    // The undrawn run has a busiest stretch of its own, which need not be the same moment of play.
    // Its drawing cost is 0, so the stretch is chosen by simulation alone. A mean of 0.5 ms is
    // printed as a speed of 33x.
    const double simulation = Mean(BusiestStretch(measurement.undrawn), &FrameCost::simulation);
    const double drawing = Percentile(busiest, &FrameCost::drawing, 0.5);
    // The entities are the last frame's count less the first's, so the figure is negative when
    // more went than came. The opening figure adds the longest simulation to the longest drawing,
    // which may come from different frames.
    fmt::print(
        "{:<22}{:>8.3f}{:>6.0f}x{:>9.1f}{:>6.1f}{:>6.1f}x{:>8.1f}{:>7.1f}{:>11.0f}{:>8.0f}{:>6.0f}{:>7.0f}{:>8.0f}\n",
        name, simulation, kFrameMilliseconds / simulation, drawing, Percentile(busiest, &FrameCost::drawing, 0.99),
        drawing / Percentile(measurement.bare, &FrameCost::drawing, 0.5), Percentile(busiest, &FrameCost::Whole, 0.99),
        Percentile(measurement.running, &FrameCost::Whole, 1),
        Percentile(measurement.running, &FrameCost::triangles, 1), Percentile(busiest, &FrameCost::allocations, 0.5),
        busiest.back().entities - busiest.front().entities,
        Percentile(measurement.opening, &FrameCost::simulation, 1) +
            Percentile(measurement.opening, &FrameCost::drawing, 1),
        measurement.peakMegabytes);
}

void PrintWindowHeading() {
    fmt::print("{:<22}{:>30}{:>14}{:>14}{:>8}{:>7}{:>14}\n", "", "gap between swaps", "drawing", "swap", "late", "",
               "one quad");
    fmt::print("{:<22}{:>8}{:>7}{:>7}{:>8}{:>7}{:>7}{:>7}{:>7}{:>8}{:>7}{:>7}{:>7}\n", "", "median", "90%", "99%",
               "worst", "median", "99%", "median", "99%", "%", "calls", "99%", "late");
}

void PrintWindowRow(std::string_view name, const Measurement& measurement) {
    // The stretch is chosen by simulation and drawing together and not by the gaps, so the worst
    // gap of the run may lie outside it.
    const Frames busiest = BusiestStretch(measurement.running);
    fmt::print(
        "{:<22}{:>8.2f}{:>7.2f}{:>7.2f}{:>8.1f}{:>7.1f}{:>7.1f}{:>7.2f}{:>7.2f}{:>8.1f}{:>7.0f}{:>7.2f}{:>7.1f}\n",
        name, Percentile(busiest, &FrameCost::gap, 0.5), Percentile(busiest, &FrameCost::gap, 0.9),
        Percentile(busiest, &FrameCost::gap, 0.99), Percentile(measurement.running, &FrameCost::gap, 1),
        Percentile(busiest, &FrameCost::drawing, 0.5), Percentile(busiest, &FrameCost::drawing, 0.99),
        Percentile(busiest, &FrameCost::swap, 0.5), Percentile(busiest, &FrameCost::swap, 0.99), LatePercent(busiest),
        Percentile(busiest, &FrameCost::drawCalls, 0.5), Percentile(measurement.bare, &FrameCost::gap, 0.99),
        LatePercent(measurement.bare));
}

void PrintWindowLegend() {
    fmt::print(R"(
In a real window, at the game's own pace and in real time. Times are milliseconds, over the busiest ten seconds.
gap        from one buffer swap to the next, as the player sees the frames; worst is over the whole run
drawing    the scene and overlay, until the last pixel is written
swap       from the frame's turn to the end of the swap
late       gaps over {:.1f} ms, a frame that missed its turn
calls      draw calls in the median frame
one quad   after the row, ten seconds of frames that only clear the window and draw one quad, at the same pace
)",
               kLateGap);
}

void PrintLegend() {
    fmt::print(R"(
Times are milliseconds, over the busiest ten seconds. Each row is a fresh process, with sound.
speed      the same run with no drawing and no sound, as times real time
ratio      the median drawing, to clearing the screen and drawing one quad
worst      the longest frame of the whole run; triangles are its highest count
allocs     heap allocations in the median frame
new        entities that the busiest ten seconds left behind
open       creating the round or screen for the first time, and its first drawing
)");
}
