#include <gtest/gtest.h>

#include <cmath>

#include "prediction/gm11.h"
#include "prediction/least_squares.h"
#include "shell/display_round.h"

namespace grey {
namespace {

const Series one_to_four = {0, 1, 2, 3, 4};

TEST(Gm11Estimate, BothSchemesOnOneToFour) {
    const auto sums = gm11_estimate_sums(one_to_four, 4);
    const auto matrix = gm11_estimate_matrix(one_to_four, 4);
    ASSERT_TRUE(sums && matrix);
    EXPECT_LT(sums->a, 0);
    EXPECT_GT(sums->b, 0);
    EXPECT_EQ(round6(sums->b / sums->a), -4.25);
    EXPECT_EQ(round6(sums->a), -0.330275);  // a = -36/109
    EXPECT_NEAR(matrix->a, sums->a, 1e-13);
    EXPECT_NEAR(matrix->b, sums->b, 1e-12);
    EXPECT_EQ(round6(matrix->a), round6(sums->a));
    EXPECT_EQ(round6(matrix->b), round6(sums->b));
}

TEST(Gm11Estimate, ConstantSeries) {
    const Series fives = {0, 5, 5, 5, 5};
    const auto sums = gm11_estimate_sums(fives, 4);
    ASSERT_TRUE(sums);
    EXPECT_EQ(sums->a, 0.0);
    // The matrix scheme may leave a tiny a of rounding errors; either way it is tiny.
    const auto matrix = gm11_estimate_matrix(fives, 4);
    if (matrix) {
        EXPECT_EQ(round6(matrix->a), 0.0);
    }
}

TEST(Gm11Estimate, SingularNormalEquations) {
    // A single equation (n = 2) gives a rank-one normal matrix.
    EXPECT_FALSE(gm11_estimate_sums(Series{0, 1, 2}, 2));
    EXPECT_FALSE(gm11_estimate_matrix(Series{0, 0, 0, 0}, 3));
}

TEST(NormalEquationSolve, ExchangesRowsOnAZeroPivot) {
    // B = [0 1; 1 0; 1 1] -> M = [2 1; 1 2] has no zero pivot; B = [0 1; 0 1] is singular.
    const Series c1 = {0, 0, 1, 1}, c2 = {0, 1, 0, 1}, Y = {0, 2, 3, 5};
    const auto theta = normal_equation_solve(c1, c2, Y);
    ASSERT_TRUE(theta);
    EXPECT_NEAR(theta->theta1, 3, 1e-15);
    EXPECT_NEAR(theta->theta2, 2, 1e-15);
    EXPECT_FALSE(normal_equation_solve(Series{0, 0, 0}, Series{0, 1, 1}, Series{0, 1, 2}));
    // M(1,1) = 0 with M(2,1) = 0 too: the exchange finds nothing and the solve refuses.
    EXPECT_FALSE(normal_equation_solve(Series{0, 0}, Series{0, 1}, Series{0, 1}));
}

TEST(Gm11ResponseText, SignedPiecesOfTheCurve) {
    const auto p = gm11_estimate_sums(one_to_four, 4);
    EXPECT_EQ(gm11_response_text(p->a, p->b, 1), "时间响应函数x(k+1)= 5.25exp( .330275*k)- 4.25");
    // b/a > 0 takes the plus row.
    EXPECT_EQ(gm11_response_text(0.05, 1, 30), "时间响应函数x(k+1)= 10exp(-.05*k)+ 20");
}

TEST(Gm11Evaluate, RoundedAgainstPlainScheme) {
    const auto p = gm11_estimate_matrix(one_to_four, 4);
    const Gm11Fit rounded = gm11_evaluate_rounded(p->a, p->b, one_to_four, 4, 9);
    const Gm11Fit plain = gm11_evaluate_plain(p->a, p->b, one_to_four, 4, 9);
    for (std::size_t k = 2; k <= 4; ++k) {
        EXPECT_EQ(rounded.simulated[k], round6(rounded.simulated[k]));
        EXPECT_NEAR(rounded.simulated[k], plain.simulated[k], 2e-6);
        EXPECT_EQ(rounded.residual[k], round6(rounded.simulated[k] - one_to_four[k]));
        EXPECT_EQ(rounded.relative_error[k], round6(100 * (rounded.residual[k] / one_to_four[k])));
    }
    for (std::size_t k = 5; k <= 9; ++k) EXPECT_GT(plain.simulated[k], plain.simulated[k - 1]) << "forecasts grow";
    double sum = 0;
    for (std::size_t k = 2; k <= 4; ++k) sum += std::fabs(rounded.relative_error[k]);
    EXPECT_EQ(rounded.mean_relative_error, round6(sum / 3));
}

TEST(Gm11Accumulated, OverflowGivesInfinityNotACrash) {
    const double value = gm11_accumulated(-5, 1, 1, 1000);
    EXPECT_TRUE(std::isinf(value));
}

TEST(Gm11Metabolism, DropsTheOldestAndAppendsTheForecast) {
    Series x = one_to_four;
    gm11_metabolism(x, 4, 5.5);
    EXPECT_EQ(x, (Series{0, 2, 3, 4, 5.5}));
}

TEST(Gm11Admissible, RefusesZeroAndNegativeData) {
    EXPECT_TRUE(gm11_admissible(one_to_four, 4));
    EXPECT_FALSE(gm11_admissible(Series{0, 1, 0, 3, 4}, 4));
    EXPECT_FALSE(gm11_admissible(Series{0, 1, 2, -3, 4}, 4));
    EXPECT_FALSE(gm11_admissible(Series{0, 1, 2, std::nan(""), 4}, 4));
}

}  // namespace
}  // namespace grey
