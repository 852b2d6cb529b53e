#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "prediction/qr_least_squares.h"

namespace grey {
namespace {

// Random columns, 1-based, with entries uniform in [-1, 1] times the column's scale.
std::vector<Series> random_columns(std::mt19937& random, std::size_t m, const std::vector<double>& scales) {
    std::uniform_real_distribution<double> entry(-1, 1);
    std::vector<Series> columns(scales.size(), Series(m + 1, 0.0));
    for (std::size_t j = 0; j < scales.size(); ++j) {
        for (std::size_t i = 1; i <= m; ++i) columns[j][i] = scales[j] * entry(random);
    }
    return columns;
}

// The normal equations BᵀB·θ = BᵀY in long double by Gaussian elimination with partial
// pivoting: an independent solution, accurate for well-conditioned B.
std::vector<long double> normal_equation_reference(const std::vector<Series>& B, const Series& Y) {
    const std::size_t p = B.size(), m = Y.size() - 1;
    std::vector<std::vector<long double>> M(p, std::vector<long double>(p + 1, 0));
    for (std::size_t r = 0; r < p; ++r) {
        for (std::size_t c = 0; c < p; ++c) {
            for (std::size_t i = 1; i <= m; ++i) M[r][c] += static_cast<long double>(B[r][i]) * B[c][i];
        }
        for (std::size_t i = 1; i <= m; ++i) M[r][p] += static_cast<long double>(B[r][i]) * Y[i];
    }
    for (std::size_t c = 0; c < p; ++c) {
        std::size_t pivot = c;
        for (std::size_t r = c + 1; r < p; ++r) {
            if (std::fabs(M[r][c]) > std::fabs(M[pivot][c])) pivot = r;
        }
        std::swap(M[c], M[pivot]);
        for (std::size_t r = 0; r < p; ++r) {
            if (r == c) continue;
            const long double f = M[r][c] / M[c][c];
            for (std::size_t k = c; k <= p; ++k) M[r][k] -= f * M[c][k];
        }
    }
    std::vector<long double> theta(p);
    for (std::size_t c = 0; c < p; ++c) theta[c] = M[c][p] / M[c][c];
    return theta;
}

TEST(QrLeastSquares, AgreesWithAnIndependentSolutionOnRandomWellConditionedData) {
    std::mt19937 random(20);
    std::normal_distribution<double> noise(0, 0.1);
    struct Case {
        std::size_t m;
        std::vector<double> scales;  // very different column magnitudes, as z, z² and 1 have
    };
    const Case cases[] = {{2, {1, 1}}, {10, {1, 1, 1}}, {50, {1e6, 1, 1e-3, 1}}, {400, {1, 1e12, 5, 1e-6, 1, 2}}};
    for (const Case& c : cases) {
        for (int trial = 0; trial < 20; ++trial) {
            const auto B = random_columns(random, c.m, c.scales);
            Series Y(c.m + 1, 0.0);
            for (std::size_t i = 1; i <= c.m; ++i) Y[i] = noise(random) * 10;
            const auto solution = qr_least_squares(B, Y);
            ASSERT_TRUE(solution) << "m=" << c.m;
            const auto reference = normal_equation_reference(B, Y);
            for (std::size_t j = 0; j < c.scales.size(); ++j) {
                const double expected = static_cast<double>(reference[j]);
                EXPECT_NEAR(solution->theta[j + 1], expected, 1e-9 * (std::fabs(expected) + 1 / c.scales[j]))
                    << "m=" << c.m << " column " << j + 1;
            }
            EXPECT_LT(solution->condition, most_trusted_condition);
        }
    }
}

TEST(QrLeastSquares, RecoversAnExactSolutionAndLeavesAResidualOrthogonalToTheColumns) {
    std::mt19937 random(7);
    const std::vector<double> scales = {1e7, 1, 1e14};
    const Series truth = {0, -0.25, 3, 2e-13};
    const auto B = random_columns(random, 30, scales);
    Series exact(31, 0.0), noisy(31, 0.0);
    std::normal_distribution<double> noise(0, 1);
    for (std::size_t i = 1; i <= 30; ++i) {
        for (std::size_t j = 0; j < 3; ++j) exact[i] += B[j][i] * truth[j + 1];
        noisy[i] = exact[i] + noise(random);
    }
    const auto solved = qr_least_squares(B, exact);
    ASSERT_TRUE(solved);
    // Backward stable: each θj is exact to rounding errors of Y's size over column j's size.
    double largest_Y = 0;
    for (double y : exact) largest_Y = std::max(largest_Y, std::fabs(y));
    for (std::size_t j = 1; j <= 3; ++j) EXPECT_NEAR(solved->theta[j], truth[j], 1e-14 * largest_Y / scales[j - 1]);

    const auto fitted = qr_least_squares(B, noisy);
    ASSERT_TRUE(fitted);
    for (std::size_t j = 0; j < 3; ++j) {
        long double dot = 0, size = 0;
        for (std::size_t i = 1; i <= 30; ++i) {
            long double residual = noisy[i];
            for (std::size_t c = 0; c < 3; ++c) residual -= static_cast<long double>(B[c][i]) * fitted->theta[c + 1];
            dot += residual * B[j][i];
            size += std::fabs(static_cast<long double>(B[j][i]) * noisy[i]);
        }
        EXPECT_LT(std::fabs(static_cast<double>(dot)), 1e-12 * static_cast<double>(size)) << "column " << j + 1;
    }
}

TEST(QrLeastSquares, Refusals) {
    const Series ones = {0, 1, 1, 1, 1}, rising = {0, 1, 2, 3, 4}, zeros = {0, 0, 0, 0, 0};
    const Series twice_rising = {0, 2, 4, 6, 8}, Y = {0, 1, 3, 2, 5};
    Series almost_rising = rising;
    almost_rising[3] += 1e-11;  // dependent but for a last-digit wobble
    struct Case {
        const char* shows;
        std::vector<Series> columns;
        Series Y;
        ModelRefusal refusal;
    };
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    const Case cases[] = {
        {"no column", {}, Y, ModelRefusal::too_few_data},
        {"fewer rows than columns", {Series{0, 1}, Series{0, 2}}, Series{0, 1}, ModelRefusal::too_few_data},
        {"a column of another length", {ones, Series{0, 1, 2}}, Y, ModelRefusal::too_few_data},
        {"a zero column", {ones, zeros}, Y, ModelRefusal::ill_conditioned},
        {"dependent columns", {rising, twice_rising}, Y, ModelRefusal::ill_conditioned},
        {"nearly dependent columns", {rising, almost_rising, ones}, Y, ModelRefusal::ill_conditioned},
        {"an infinite entry", {ones, Series{0, 1, inf, 3, 4}}, Y, ModelRefusal::beyond_range},
        {"an undefined right-hand side", {ones, rising}, Series{0, 1, nan, 2, 5}, ModelRefusal::beyond_range},
        {"a solution beyond the doubles", {Series{0, 1e-300, 0, 0, 0}, Series{0, 0, 1, 0, 0}}, Series{0, 1e300, 0, 0, 0},
         ModelRefusal::beyond_range},
    };
    for (const Case& c : cases) {
        const auto solution = qr_least_squares(c.columns, c.Y);
        ASSERT_FALSE(solution) << c.shows;
        EXPECT_EQ(solution.refusal(), c.refusal) << c.shows;
    }
}

// Each column in turn solved as the varying one, the solution compared to the bit (or the
// refusal) with qr_least_squares's on the same columns; the solver is reused for each.
void expect_varying_column_solutions_as_whole(const std::vector<Series>& columns, const Series& Y, const std::string& shows) {
    const auto whole = qr_least_squares(columns, Y);
    for (std::size_t varying = 0; varying < columns.size(); ++varying) {
        std::vector<Series> others = columns;
        std::fill(others[varying].begin(), others[varying].end(), 7.0);  // not read
        QrWithVaryingColumn solver(others, varying, Y);
        LeastSquaresSolution solution;
        for (int again = 0; again < 2; ++again) {
            const auto refusal = solver.solve(columns[varying], solution);
            ASSERT_EQ(refusal.has_value(), !whole) << shows << ", column " << varying + 1;
            if (refusal) {
                EXPECT_EQ(*refusal, whole.refusal()) << shows << ", column " << varying + 1;
                continue;
            }
            ASSERT_EQ(solution.theta.size(), whole->theta.size());
            for (std::size_t j = 1; j < solution.theta.size(); ++j) {
                EXPECT_EQ(std::bit_cast<std::uint64_t>(solution.theta[j]), std::bit_cast<std::uint64_t>(whole->theta[j]))
                    << shows << ", column " << varying + 1 << ", θ" << j;
            }
            EXPECT_EQ(std::bit_cast<std::uint64_t>(solution.condition), std::bit_cast<std::uint64_t>(whole->condition)) << shows;
        }
        // Side by side with every other column of the set as a lane (refused or not), each
        // lane as solved alone.
        for (std::size_t count = 1; count <= QrWithVaryingColumn::most_side_by_side; ++count) {
            std::vector<std::span<const double>> lanes;
            for (std::size_t l = 0; l < count; ++l) lanes.emplace_back(columns[(varying + l) % columns.size()]);
            LeastSquaresSolution solutions[QrWithVaryingColumn::most_side_by_side];
            std::optional<ModelRefusal> refusals[QrWithVaryingColumn::most_side_by_side];
            solver.solve_side_by_side(lanes.data(), count, solutions, refusals);
            for (std::size_t l = 0; l < count; ++l) {
                const std::string lane = shows + ", column " + std::to_string(varying + 1) + ", lane " + std::to_string(l + 1) +
                                         " of " + std::to_string(count);
                const auto alone = solver.solve(lanes[l], solution);
                ASSERT_EQ(refusals[l], alone) << lane;
                if (alone) continue;
                ASSERT_EQ(solutions[l].theta.size(), solution.theta.size()) << lane;
                for (std::size_t j = 1; j < solution.theta.size(); ++j) {
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(solutions[l].theta[j]), std::bit_cast<std::uint64_t>(solution.theta[j]))
                        << lane << ", θ" << j;
                }
                EXPECT_EQ(std::bit_cast<std::uint64_t>(solutions[l].condition), std::bit_cast<std::uint64_t>(solution.condition)) << lane;
            }
        }
    }
}

TEST(QrLeastSquares, AVaryingColumnSolvesAsTheWholeSystem) {
    std::mt19937 random(3);
    for (const std::vector<double>& scales : {std::vector<double>{1, 1}, {1e6, 1, 1e-3}, {1, 1e12, 5, 1e-6, 1}}) {
        for (std::size_t m : {scales.size(), std::size_t{30}}) {
            const auto B = random_columns(random, m, scales);
            Series Y(m + 1, 0.0);
            for (std::size_t i = 1; i <= m; ++i) Y[i] = std::uniform_real_distribution<double>(-10, 10)(random);
            expect_varying_column_solutions_as_whole(B, Y, "random, m=" + std::to_string(m));
        }
    }
    const Series ones = {0, 1, 1, 1, 1}, rising = {0, 1, 2, 3, 4}, zeros = {0, 0, 0, 0, 0};
    const Series Y = {0, 1, 3, 2, 5};
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    // Refusals of different stages, with the refusing column before, at and after the varying one.
    const std::pair<const char*, std::vector<Series>> refused[] = {
        {"a zero column", {ones, zeros, rising}},
        {"dependent columns", {rising, ones, Series{0, 2, 4, 6, 8}}},
        {"an infinite entry and a zero column", {Series{0, 1, inf, 3, 4}, zeros, ones}},
        {"a zero column and an infinite entry", {zeros, rising, Series{0, 1, inf, 3, 4}}},
        {"fewer rows than columns", {ones, rising, ones, rising, ones}},
    };
    for (const auto& [shows, columns] : refused) expect_varying_column_solutions_as_whole(columns, Y, shows);
    expect_varying_column_solutions_as_whole({ones, rising}, Series{0, 1, nan, 2, 5}, "an undefined right-hand side");
    expect_varying_column_solutions_as_whole({Series{0, 1e-300, 0, 0, 0}, Series{0, 0, 1, 0, 0}}, Series{0, 1e300, 0, 0, 0},
                                             "a solution beyond the doubles");
}

TEST(QrLeastSquares, ASquareSystemIsSolvedExactly) {
    // 2x + y = 5, x + 3y = 10: x = 1, y = 3.
    const auto solution = qr_least_squares({Series{0, 2, 1}, Series{0, 1, 3}}, Series{0, 5, 10});
    ASSERT_TRUE(solution);
    EXPECT_NEAR(solution->theta[1], 1, 1e-14);
    EXPECT_NEAR(solution->theta[2], 3, 1e-14);
}

}  // namespace
}  // namespace grey
