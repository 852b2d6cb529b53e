#include <gtest/gtest.h>

#include <optional>

#include "cluster/whitenization.h"

namespace grey {
namespace {

struct FunctionCase {
    const char* name;
    double code;
    WhitenizationTable::Points points;
    double x;
    std::optional<double> weight;
};

TEST(WhitenizationFunction, FollowsTheStepsOfEachKind) {
    const FunctionCase cases[] = {
        {"upper below A", 1, {2, 5, 5, 5}, 1, 0.0},
        {"upper at A", 1, {2, 5, 5, 5}, 2, 0.0},
        {"upper on slope", 1, {2, 5, 5, 5}, 3.5, 0.5},
        {"upper at B", 1, {2, 5, 5, 5}, 5, 1.0},
        {"upper far above", 1, {2, 5, 5, 5}, 100, 1.0},
        {"upper ignores T3 T4", 1, {2, 5, -9, -9}, 100, 1.0},
        {"moderate at B", 2, {1, 3, 3, 7}, 3, 1.0},
        {"moderate falling", 2, {1, 3, 3, 7}, 5, 0.5},
        {"moderate at D", 2, {1, 3, 3, 7}, 7, 0.0},
        {"moderate beyond D", 2, {1, 3, 3, 7}, 7.5, 0.0},
        {"moderate below A", 2, {1, 3, 3, 7}, 0.5, 0.0},
        {"lower far below", 3, {4, 4, 4, 8}, 0, 1.0},
        {"lower at C", 3, {4, 4, 4, 8}, 4, 1.0},
        {"lower on slope", 3, {4, 4, 4, 8}, 6, 0.5},
        {"lower at D", 3, {4, 4, 4, 8}, 8, 0.0},
        {"lower beyond D", 3, {4, 4, 4, 8}, 9, 0.0},
        {"lower uses T1 to test, T3 in slope", 3, {4, 0, 6, 8}, 5, 1.5},
        {"typical rising", 4, {1, 2, 4, 6}, 1.5, 0.5},
        {"typical plateau", 4, {1, 2, 4, 6}, 3, 1.0},
        {"typical at C", 4, {1, 2, 4, 6}, 4, 1.0},
        {"typical falling", 4, {1, 2, 4, 6}, 5, 0.5},
        {"typical at D", 4, {1, 2, 4, 6}, 6, 0.0},
        // A slope without width weighs its top value, never a division by zero.
        {"upper A = B at A", 1, {3, 3, 3, 3}, 3, 1.0},
        {"moderate A = B at A", 2, {3, 3, 3, 7}, 3, 1.0},
        {"lower C = D inside", 3, {1, 1, 5, 5}, 2, 1.0},
        {"lower C = D at D", 3, {1, 1, 5, 5}, 5, 1.0},
        {"typical A = B at A", 4, {2, 2, 4, 6}, 2, 1.0},
        {"typical all equal", 4, {2, 2, 2, 2}, 2, 1.0},
        // Codes outside 1..4 have no function.
        {"code 0", 0, {1, 2, 3, 4}, 2, std::nullopt},
        {"code 1.5", 1.5, {1, 2, 3, 4}, 2, std::nullopt},
        {"code without slot", 7, {1, 2, 3, 4}, 2, std::nullopt},
        {"negative code", -1, {1, 2, 3, 4}, 2, std::nullopt},
    };
    for (const auto& c : cases) {
        WhitenizationTable table(2, 3);
        table.set_function(2, 3, c.code, c.points);
        EXPECT_EQ(f(table, 2, 3, c.x), c.weight) << c.name;
    }
}

TEST(WhitenizationFunction, StoresPointsOnlyInTheSlotOfTheCode) {
    WhitenizationTable table(1, 1);
    table.set_function(1, 1, 1.5, {1, 2, 3, 4});  // 1.5 goes to slot 2, halves to even
    EXPECT_EQ(table.points(1, 1, 2), (WhitenizationTable::Points{1, 2, 3, 4}));
    EXPECT_EQ(table.points(1, 1, 1), (WhitenizationTable::Points{0, 0, 0, 0}));
    table.set_function(1, 1, 9, {5, 6, 7, 8});  // no slot: the points are dropped
    EXPECT_EQ(table.kind(1, 1), 9);
    for (std::size_t slot = 0; slot <= 4; ++slot) EXPECT_NE(table.points(1, 1, slot)[0], 5) << slot;
}

TEST(TriangularFunction, BuildsTheRowAndEvaluatesEachClass) {
    const TriangleRow row = triangle_row(0, {10, 20, 30, 40}, 50);
    EXPECT_EQ(row, (TriangleRow{0, 0, 10, 15, 20, 25, 30, 35, 40, 50, 50}));

    const TriangleRow example = {0, 0, 10, 15, 20, 25, 30, 35, 40, 50, 50};
    struct Case {
        std::size_t k;
        double x;
        std::optional<double> weight;
    };
    const Case cases[] = {
        {1, 15, 1.0}, {1, 7.5, 0.5}, {1, 30, 0.0}, {2, 10, 0.0}, {2, 25, 1.0},  {2, 32.5, 0.5},
        {3, 50, 0.0}, {3, 51, 0.0},  {3, 42.5, 0.5}, {0, 25, std::nullopt}, {4, 25, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(f1(example, c.k, c.x), c.weight) << "class " << c.k << " x " << c.x;
}

TEST(TriangularFunction, ZeroWidthRisingSideWeighsOneAtItsPeak) {
    // Division points typed all alike: every triangle of the middle collapses.
    const TriangleRow row = triangle_row(5, {5, 5, 5, 5}, 5);
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(f1(row, k, 5), 1.0) << k;
        EXPECT_EQ(f1(row, k, 6), 0.0) << k;
    }
}

}  // namespace
}  // namespace grey
