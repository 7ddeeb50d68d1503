#include "engine/core/FramePacer.h"
#include "engine/core/Screen.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

class FramePacerTest : public testing::Test {
protected:
    FramePacerTest() { Screen::SetTargetFrameRate(50); }
    ~FramePacerTest() override { Screen::SetTargetFrameRate(60); }

    /// Runs frames that take so long to make before their turn, and gives the time from each turn to the next.
    std::vector<double> Gaps(const std::vector<double>& work) {
        std::vector<double> gaps;
        FramePacer::Clock::time_point last;
        for (const double milliseconds : work) {
            pacer.BeginFrame();
            std::this_thread::sleep_for(Milliseconds(milliseconds));
            pacer.WaitForTurn();
            const FramePacer::Clock::time_point shown = FramePacer::Clock::now();
            if (last != FramePacer::Clock::time_point{}) {
                gaps.push_back(Milliseconds(shown - last).count());
            }
            last = shown;
        }
        return gaps;
    }

    FramePacer pacer;
};

// A frame that took longer to make is not shown later, nor a quick one sooner.
TEST_F(FramePacerTest, ShowsFramesEvenlyHoweverLongEachTook) {
    std::vector<double> work;
    for (int frame = 0; frame < 30; ++frame) {
        work.push_back(frame % 2 == 0 ? 1 : 14);
    }
    const std::vector<double> gaps = Gaps(work);
    double sum = 0;
    for (const double gap : gaps) {
        EXPECT_GE(gap, 19.9);
        sum += gap;
    }
    // A machine that is busy may wake the pacer late now and then, but not as a rule: a pacer that waited a whole
    // turn after each frame's work would average 27.5 ms here.
    EXPECT_LT(sum / static_cast<double>(gaps.size()), 22.5);
}

TEST_F(FramePacerTest, ShowsALateFrameAtOnceAndDoesNotHurryTheOnesAfter) {
    const std::vector<double> gaps = Gaps({1, 1, 45, 1, 1});
    EXPECT_GE(gaps[1], 45);
    EXPECT_LT(gaps[1], 55);
    EXPECT_GE(gaps[2], 19.9);
    EXPECT_GE(gaps[3], 19.9);
}

TEST_F(FramePacerTest, TellsTheTimeSinceTheFrameBefore) {
    EXPECT_EQ(pacer.BeginFrame(), 0);
    std::this_thread::sleep_for(Milliseconds(30));
    const double seconds = pacer.BeginFrame();
    EXPECT_GE(seconds, 0.03);
    EXPECT_LT(seconds, 0.1);
}

}
