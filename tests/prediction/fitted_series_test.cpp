#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "prediction/fitted_series.h"
#include "prediction/gm11.h"
#include "core/display_round.h"

namespace grey {
namespace {

// The evaluation as the descriptions state it: one k after the other, each value rounded by
// display_round right after it is formed.
FittedSeries evaluate_step_by_step(double a, double b, const Series& x, std::size_t n, std::size_t N, bool rounded) {
    const auto R = [rounded](double v) { return rounded ? display_round(v, 6) : v; };
    FittedSeries fit;
    fit.accumulated.assign(N + 1, 0.0);
    fit.simulated.assign(N + 1, 0.0);
    fit.residual.assign(n + 1, 0.0);
    fit.relative_error.assign(n + 1, 0.0);
    double before = 0;
    for (std::size_t k = 1; k <= N; ++k) {
        const double current = R(gm11_accumulated(a, b, x[1], static_cast<double>(k)));
        fit.accumulated[k] = current;
        if (k >= 2) {
            const double difference = current - before;
            fit.simulated[k] = std::isnan(difference) && std::isinf(current) ? current : R(difference);
            if (k <= n) {
                fit.residual[k] = R(fit.simulated[k] - x[k]);
                fit.relative_error[k] = R(100 * (fit.residual[k] / x[k]));
            }
        }
        before = current;
    }
    double sum = 0;
    for (std::size_t k = 2; k <= n; ++k) sum = sum + std::fabs(fit.relative_error[k]);
    fit.mean_relative_error = R(sum / static_cast<double>(n - 1));
    return fit;
}

void expect_same_bits(const Series& got, const Series& expected, const char* what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t k = 0; k < got.size(); ++k) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(got[k]), std::bit_cast<std::uint64_t>(expected[k]))
            << what << "(" << k << "): " << std::hexfloat << got[k] << " against " << expected[k];
    }
}

struct EvaluationCase {
    const char* name;
    std::size_t n, N;
    double a_low, a_high;  // the development coefficient, drawn from this range
    double scale;          // the size of the data
};

TEST(EvaluateFittedSeries, SameBitsAsTheStepByStepEvaluation) {
    const EvaluationCase cases[] = {
        {"two data", 2, 2, -0.3, 0.3, 10},
        {"a block and one more, with forecasts", 257, 600, -0.01, 0.01, 1e3},
        {"forecasts only beyond the data", 5, 3000, -0.2, 0.05, 1},
        {"tiny values", 300, 300, -0.5, 0.5, 1e-5},
        {"large accumulated values, many halfway products", 1000, 1000, -1e-4, 1e-4, 1e8},
        {"curve overflowing into infinity", 4, 1200, -5, -0.9, 1},
        {"several pieces", 250'001, 250'100, -1e-6, 1e-6, 1e2},
    };
    std::mt19937_64 random(2024);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::uniform_real_distribution<double> a_range(c.a_low, c.a_high), spread(-1, 1);
        for (int draw = 0; draw < 4; ++draw) {
            Series x(c.n + 1, 0.0);
            // Data with 7 decimals, so that residuals fall on and around halfway points.
            for (std::size_t k = 1; k <= c.n; ++k) x[k] = std::round(c.scale * (1.5 + spread(random)) * 1e7) / 1e7;
            if (draw == 3 && c.n > 2) x[c.n] = 0;  // a zero datum: its relative error is not a number
            const double a = a_range(random);
            const double b = c.scale * spread(random);
            for (const bool rounded : {true, false}) {
                const FittedSeries got = evaluate_fitted_series(
                    [&](double k) { return gm11_accumulated(a, b, x[1], k); }, x, c.n, c.N, rounded);
                const FittedSeries expected = evaluate_step_by_step(a, b, x, c.n, c.N, rounded);
                expect_same_bits(got.accumulated, expected.accumulated, "accumulated");
                expect_same_bits(got.simulated, expected.simulated, "simulated");
                expect_same_bits(got.residual, expected.residual, "residual");
                expect_same_bits(got.relative_error, expected.relative_error, "relative error");
                expect_same_bits({0, got.mean_relative_error}, {0, expected.mean_relative_error}, "mean");
            }
        }
    }
}

// A search's score of a candidate: the mean of the unrounded evaluation where that fit is
// finite throughout, none where it is not, with the same bits.
TEST(FittedMeanRelativeError, TheMeanOfTheUnroundedFitOrNoneWhereItIsNotFinite) {
    const EvaluationCase cases[] = {
        {"two data", 2, 2, -0.3, 0.3, 10},
        {"one block and one more", 257, 257, -0.01, 0.01, 1e3},
        {"tiny values", 300, 300, -0.5, 0.5, 1e-5},
        {"curve overflowing into infinity", 800, 800, -5, -0.9, 1},
        {"huge values whose residuals overflow", 6, 6, -0.01, 0.01, 1e308},
    };
    std::mt19937_64 random(77);
    std::size_t finite = 0, refused = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::uniform_real_distribution<double> a_range(c.a_low, c.a_high), spread(-1, 1);
        for (int draw = 0; draw < 4; ++draw) {
            Series x(c.n + 1, 0.0);
            for (std::size_t k = 1; k <= c.n; ++k) x[k] = c.scale * (1.5 + 0.4 * spread(random));
            if (draw == 3 && c.n > 2) x[c.n] = 0;
            const double a = a_range(random), b = c.scale * spread(random);
            const auto curve = [&](double k) { return gm11_accumulated(a, b, x[1], k); };
            const FittedSeries fit = evaluate_fitted_series(curve, x, c.n, c.n, false);
            const auto error = fitted_mean_relative_error(curve, x, c.n);
            ASSERT_EQ(error.has_value(), fit_is_finite(fit, c.n, c.n)) << "draw " << draw;
            if (error) expect_same_bits({0, *error}, {0, fit.mean_relative_error}, "mean");
            ++(error ? finite : refused);
        }
    }
    EXPECT_GT(finite, 0u);
    EXPECT_GT(refused, 0u);
}

}  // namespace
}  // namespace grey
