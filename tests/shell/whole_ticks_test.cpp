#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/whole_ticks.h"

namespace grey {
namespace {

// Cells of 23 px and labels reaching 4.5 px each side: one-digit labels at 9 points.
TEST(WholeTicks, EveryStepLabelledWhileThereIsRoomElseWholeSteps) {
    struct Case {
        const char* name;
        double first, last, width, cell, half;
        double step, anchor;
        int count;
    };
    const Case cases[] = {
        {"four values, a residual plot", 2, 4, 250, 23, 4.5, 1, 2, 3},
        {"eight values at 280 px: every k", 2, 8, 280, 23, 4.5, 1, 2, 7},
        {"eight values at exactly seven cells", 2, 8, 161, 23, 4.5, 1, 2, 7},
        {"eight values at 100 px: every second", 2, 8, 100, 23, 4.5, 2, 0, 4},
        {"eight values at 60 px: one tick", 2, 8, 60, 23, 4.5, 5, 0, 1},
        {"no multiple of the step within: a tick at the first k", 1, 4, 30, 20, 4.5, 5, 1, 1},
        {"a hundred forecasts", 1, 100, 370, 37, 11, 20, 0, 6},
        {"ten million steps", 1, 1e7, 400, 70, 30, 5e6, 0, 3},
    };
    for (const Case& c : cases) {
        const WholeTicks ticks = whole_ticks(c.first, c.last, c.width, c.cell, c.half);
        EXPECT_EQ(ticks.step, c.step) << c.name;
        EXPECT_EQ(ticks.anchor, c.anchor) << c.name;
        EXPECT_EQ(ticks.count, c.count) << c.name;
    }
}

// Whatever the length and the width: every label has its cell, the outermost labels stay
// inside the axis, and the first and last value keep their margin.
TEST(WholeTicks, LabelsFitAndStayInsideAtEveryWidth) {
    const double cell = 23, half = 4.5;
    for (double last = 2; last <= 60; last += 1) {
        for (double width = 60; width <= 900; width += 7) {
            const WholeTicks ticks = whole_ticks(1, last, width, cell, half);
            const std::string name = "k 1.." + std::to_string(last) + " at " + std::to_string(width) + " px";
            ASSERT_GE(ticks.count, 1) << name;
            EXPECT_LE(ticks.count * cell, width) << name;
            const double span = last - 1;
            EXPECT_LE(ticks.low, 1 - std::max(0.3, span / 40)) << name;
            EXPECT_GE(ticks.high, last + std::max(0.3, span / 40)) << name;
            const double per_unit = width / (ticks.high - ticks.low);
            const double first_tick = ticks.anchor + std::ceil((ticks.low - ticks.anchor) / ticks.step) * ticks.step;
            const double last_tick = first_tick + (ticks.count - 1) * ticks.step;
            EXPECT_LE(last_tick, ticks.high) << name;
            EXPECT_GE((first_tick - ticks.low) * per_unit, half) << name;
            EXPECT_GE((ticks.high - last_tick) * per_unit, half) << name;
        }
    }
}

TEST(WholeTicks, NoRoomOrNoFiniteSpanStillGivesARange) {
    const WholeTicks narrow = whole_ticks(1, 50, 10, 23, 4.5);
    EXPECT_LT(narrow.low, 1);
    EXPECT_GT(narrow.high, 50);
    EXPECT_GE(narrow.step, 1);
    const WholeTicks reversed = whole_ticks(8, 2, 280, 23, 4.5);
    EXPECT_EQ(reversed.step, 1);
    EXPECT_EQ(reversed.count, 7);
    const WholeTicks endless = whole_ticks(1, INFINITY, 280, 23, 4.5);
    EXPECT_GE(endless.step, 1);
}

TEST(WholeTicks, WholeStepIsOneTwoOrFiveTimesAPowerOfTen) {
    const std::pair<double, double> cases[] = {{0, 1}, {1, 1}, {1.2, 2}, {2, 2}, {3, 5}, {7, 10}, {12, 20}, {4e6, 5e6}};
    for (const auto& [wanted, step] : cases) EXPECT_EQ(whole_step(wanted), step) << wanted;
}

}  // namespace
}  // namespace grey
