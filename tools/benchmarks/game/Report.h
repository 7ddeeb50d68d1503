#pragma once

#include "tools/benchmarks/game/FrameMeter.h"

#include <string_view>

/// What was noted of one screen or game.
struct Measurement {
    /// From the touch that opens it until it shows.
    std::vector<FrameCost> opening;
    std::vector<FrameCost> running;
    std::vector<FrameCost> bare;
    /// The same run again, with no drawing.
    std::vector<FrameCost> undrawn;
    double peakMegabytes = 0;
};

void PrintHeading();
void PrintRow(std::string_view name, const Measurement& measurement);
void PrintLegend();
/// For the same, in a window.
void PrintWindowHeading();
void PrintWindowRow(std::string_view name, const Measurement& measurement);
void PrintWindowLegend();
