#include <gtest/gtest.h>

#include "prediction/metabolism.h"

namespace grey {
namespace {

TEST(MetabolismRefusingZero, ShiftsAndAppendsOrStopsAtTheFirstZeroMovedIn) {
    struct Case {
        const char* name;
        Series before;
        std::size_t n;
        bool shifted;
        Series after;
    };
    const Case cases[] = {
        {"whole shift", {0, 1, 2, 3, 4}, 4, true, {0, 2, 3, 4, 5.5}},
        {"a 0 moved in stops the shift", {0, 1, 2, 0, 4}, 4, false, {0, 2, 0, 0, 4}},
        {"a 0 shifted out is no refusal", {0, 0, 2, 3, 4}, 4, true, {0, 2, 3, 4, 5.5}},
        {"one datum is the forecast", {0, 7}, 1, true, {0, 5.5}},
        {"no count changes nothing", {0, 7}, 0, true, {0, 7}},
    };
    for (const Case& c : cases) {
        Series x = c.before;
        EXPECT_EQ(metabolism_refusing_zero(x, c.n, 5.5), c.shifted) << c.name;
        EXPECT_EQ(x, c.after) << c.name;
    }
}

}  // namespace
}  // namespace grey
